#pragma once

#include <optional>

#include "excel/xls/globals_reader.h"

namespace excel::xls {

// Gives a worksheet its rows and cells.
class CellReader {
 public:
  // Both must outlive the reader.
  CellReader(Globals& globals, model::Sheet& sheet)
      : globals_(globals), sheet_(sheet), formulas_(globals.formulas, sheet) {}

  // Whether the record was one about rows or cells.
  bool Read(Record record);
  // At the end of the sheet.
  void Finish();

 private:
  struct CellHead {
    CellAddress address;
    uint16_t xf;
  };

  static CellHead ReadHead(Record& record);
  void ReadCell(Record& record);
  model::Value ReadValue(Record& record);
  void ReadCellRun(Record& record);
  void ReadFormula(Record& record);
  void ReadFormulaText(Record& record);
  void ReadRow(Record& record);
  void ReadRowDefaults(Record& record);

  model::Row& RowAt(int index);
  // Passes over a cell that lies beyond the last column.
  void Store(const CellHead& head, model::Value value);

  Globals& globals_;
  model::Sheet& sheet_;
  CellFormulaReader formulas_;
  // Cells come row by row, so the last row is kept at hand. It also tells how many cells to expect of the next.
  std::pair<const int, model::Row>* last_row_ = nullptr;
  size_t last_row_size_ = 0;
  // The formula whose result comes in a STRING record.
  std::optional<CellAddress> awaits_text_;
  bool rows_hidden_by_default_ = false;
};

}  // namespace excel::xls
