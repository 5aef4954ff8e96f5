#pragma once

#include <map>
#include <optional>
#include <vector>

#include "excel/model/sheet.h"
#include "excel/xls/formula_reader.h"
#include "excel/xls/formula_writer.h"
#include "excel/xls/memory_budget.h"

namespace excel::xls {

// Collects the conditional formats of a sheet, also those that only Excel 2007 and later can show.
class ConditionalFormatReader {
 public:
  // All must outlive the reader.
  ConditionalFormatReader(FormulaReader& formulas, MemoryBudget& budget, std::vector<model::ConditionalFormat>& formats)
      : formulas_(formulas), budget_(budget), formats_(formats) {}

  // Takes the CONDFMT, CF, CONDFMT12, CF12 and CFEX records in their order, and ignores any other.
  void Read(Record record);

 private:
  void ReadCells(Record& record);
  void ReadRule(Record& record);
  void ReadExtension(Record& record);

  FormulaReader& formulas_;
  MemoryBudget& budget_;
  std::vector<model::ConditionalFormat>& formats_;
  // Places in `formats_`: by the number that the file gives them, and the one that the next rule belongs to.
  std::map<uint16_t, size_t> places_;
  std::optional<size_t> open_;
};

// Throws for a format of more than three rules.
void WriteConditionalFormats(const model::Sheet& sheet, const FormulaWriter& formulas, RecordWriter& out);

}  // namespace excel::xls
