#pragma once

#include <string>
#include <utility>
#include <vector>

#include "excel/formula/operand_class.h"
#include "excel/model/book.h"
#include "excel/xls/record_writer.h"

namespace excel::xls {

// A record holds the size of `tokens`, then both.
struct EncodedFormula {
  Fields tokens;
  // The array constants.
  Fields extra;
};

// Turns the formulas of one workbook into token bytes. The NAME records must start with Book::names, in their order.
class FormulaWriter {
 public:
  explicit FormulaWriter(const model::Book& book);

  // The SUPBOOK, EXTERNNAME and EXTERNSHEET records, which stand before the NAME records.
  void WriteLinks(RecordWriter& out) const;

  // `origin` is the cell of a Use::kCell or Use::kArray formula. Throws for a formula that was not understood, and for
  // one that needs another workbook, an undefined name or a function newer than the file format.
  EncodedFormula Encode(const model::Formula& formula, formula::Use use, CellAddress origin = {}) const;

  // The end of a cell's FORMULA record, from the size of its tokens on.
  Fields CellTokens(const model::Formula& formula, CellAddress cell) const;
  // Call it after each FORMULA record, before any STRING: the first cell of an array or a data table is followed by
  // an ARRAY or a TABLE record.
  void WriteGroup(RecordWriter& out, const model::Formula& formula, CellAddress cell) const;

  // Places in the tables that WriteLinks writes; they throw where there is none. Names count from 1.
  size_t LinkOf(const model::SheetSpan& sheets) const;
  size_t AddInLink() const { return spans_.size(); }
  size_t PositionOfAddIn(const model::Name& function) const;
  size_t PositionOfName(const model::Name& name) const;

 private:
  void Collect(const model::FormulaPtr& formula);

  const model::Book& book_;
  // The first and the last sheet of each link.
  std::vector<std::pair<model::SheetId, model::SheetId>> spans_;
  std::vector<std::string> add_ins_;
};

}  // namespace excel::xls
