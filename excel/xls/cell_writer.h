#pragma once

#include <vector>

#include "excel/model/sheet.h"
#include "excel/xls/formula_writer.h"
#include "excel/xls/string_writer.h"

namespace excel::xls {

// Writes the rows and cells of a worksheet, in blocks of rows, and the index by which Excel finds the blocks.
class CellWriter {
 public:
  // All must outlive the writer.
  CellWriter(const model::Sheet& sheet, const FormulaWriter& formulas, SharedStringWriter& strings, RecordWriter& out);

  // The INDEX record, which follows the BOF. WriteCells fills it in.
  void WriteIndex();
  // From the DIMENSIONS record on. `columns_position` is that of the DEFCOLWIDTH record.
  void WriteCells(size_t columns_position);

 private:
  using Block = std::vector<const std::pair<const int, model::Row>*>;

  // Gives the position of the DBCELL record that ends it.
  size_t WriteBlock(const Block& block);
  void WriteRow(int index, const model::Row& row);
  void WriteCell(int row, const model::Cell& cell);
  void WriteFormula(CellAddress address, Fields head, const model::Cell& cell);

  const model::Sheet& sheet_;
  const FormulaWriter& formulas_;
  SharedStringWriter& strings_;
  RecordWriter& out_;
  // Where the rows and cells lie; empty for a sheet without any.
  Area used_ = {{}, {-1, -1}};
  std::vector<Block> blocks_;
  size_t index_offsets_position_ = 0;
};

}  // namespace excel::xls
