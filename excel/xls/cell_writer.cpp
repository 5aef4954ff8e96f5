/*
 * Writes the rows and cells of a worksheet as records, in blocks of 32 row numbers. The
 * constructor finds the used area and sorts the rows into blocks. WriteIndex then writes an index
 * with zeros for offsets, and WriteCells patches these as the positions become known, so
 * WriteIndex has to be called first. The blocks point into the sheet's rows, which must not change
 * in the meantime.
 */
#include "excel/xls/cell_writer.h"

#include <algorithm>

#include "excel/xls/common_fields.h"
#include "excel/xls/sheet_layout.h"
#include "excel/xls/style_record.h"

namespace excel::xls {
namespace {

constexpr int kRowsPerBlock = 32;
constexpr size_t kRowRecordSize = kRecordHeaderSize + 16;
constexpr uint32_t kRowAlwaysSet = 0x0100;
constexpr uint32_t kRowShowsPhonetics = 1 << 30;
constexpr uint16_t kCalculateOnLoad = 0x0002;

Fields EncodeResult(const model::Value& value) {
  if (value.IsNumber()) return Fields().Double(value.number());
  const auto other = [](ResultKind kind, uint8_t content) {
    // Two, four and two bytes make up the same eight as a double, with the marker at the end to
    // tell them apart.
    return Fields().U16(static_cast<uint8_t>(kind)).U32(content).U16(kNoNumber);
  };
  if (value.IsBoolean()) return other(ResultKind::kBoolean, value.boolean());
  if (value.IsError()) return other(ResultKind::kError, static_cast<uint8_t>(value.error()));
  // kText promises a text record after the formula. An empty text gets none, so the condition must
  // match the one in WriteFormula.
  return other(value.IsText() && !value.text().empty() ? ResultKind::kText : ResultKind::kEmptyText, 0);
}

}  // namespace

CellWriter::CellWriter(const model::Sheet& sheet, const FormulaWriter& formulas, SharedStringWriter& strings,
                       RecordWriter& out)
    : sheet_(sheet), formulas_(formulas), strings_(strings), out_(out) {
  if (sheet.rows.empty()) return;
  // The columns start out inverted, so that the first cell found sets both bounds.
  used_ = {{sheet.rows.begin()->first, kColumnCount}, {sheet.rows.rbegin()->first, -1}};
  // Rounds up: rows 10 to 74 are 65 rows and need 3 blocks, and row 74 falls in block (74 - 10) /
  // 32 = 2. A block without rows stays in the list and keeps its place in the index.
  blocks_.resize((used_.Rows() + kRowsPerBlock - 1) / kRowsPerBlock);
  for (const auto& row : sheet.rows) {
    blocks_[(row.first - used_.first.row) / kRowsPerBlock].push_back(&row);
    if (row.second.cells.empty()) continue;
    used_.first.column = std::min<int>(used_.first.column, row.second.cells.front().column);
    used_.last.column = std::max<int>(used_.last.column, row.second.cells.back().column);
  }
  // There are rows but no cells. Columns 0 to -1 are then written as 0 and 0, an empty span.
  if (used_.Columns() <= 0) used_.first.column = 0;
}

void CellWriter::WriteIndex() {
  Fields fields;
  fields.U32(0).U32(used_.first.row).U32(used_.last.row + 1);
  // The offsets start after the record header and the three numbers so far, so the size must be
  // taken before the zeros are added.
  index_offsets_position_ = out_.position() + kRecordHeaderSize + fields.size();
  out_.Write(RecordType::kIndex, fields.Zeros((1 + blocks_.size()) * sizeof(uint32_t)));
}

void CellWriter::WriteCells(size_t columns_position) {
  Fields dimensions;
  dimensions.U32(used_.first.row).U32(used_.last.row + 1).U16(used_.first.column).U16(used_.last.column + 1).U16(0);
  out_.Write(RecordType::kDimensions, dimensions);
  size_t position = index_offsets_position_;
  out_.PatchOffset(position, columns_position);
  // The first place holds the offset of the columns record; `position` moves on before each block,
  // so block 0 goes into the second.
  for (const Block& block : blocks_) out_.PatchOffset(position += sizeof(uint32_t), WriteBlock(block));
}

size_t CellWriter::WriteBlock(const Block& block) {
  const size_t start = out_.position();
  for (const auto* row : block) WriteRow(row->first, row->second);
  // How far the cells of each row lie from those of the row before; for the first row, from the second ROW record.
  Fields distances;
  // With three ROW records of 20 bytes from 1000 on, the cells start at 1060 and the first
  // distance is 1060 - 1020 = 40. Each later distance is the size of the cells of the row before.
  size_t previous = start + kRowRecordSize;
  for (const auto* row : block) {
    distances.U16(out_.position() - previous);
    previous = out_.position();
    for (const model::Cell& cell : row->second.cells) WriteCell(row->first, cell);
  }
  const size_t end = out_.position();
  out_.Write(RecordType::kDbCell, Fields().U32(end - start).Append(distances));
  return end;
}

void CellWriter::WriteRow(int index, const model::Row& row) {
  const Area whole_row = {{index, 0}, {index, kColumnCount - 1}};
  const auto in_row = [&](const Area& area) { return area.Intersects(whole_row); };
  // A row without a style gets that of index 0; only kRowHasStyle says whether it counts.
  uint32_t flags = kRowAlwaysSet | XfOf(row.style.value_or(0)) << kRowXfShift;
  if (row.hidden) flags |= kRowHidden;
  if (row.custom_height) flags |= kRowCustomHeight;
  if (row.style) flags |= kRowHasStyle;
  if (std::ranges::any_of(sheet_.visible_phonetics, in_row)) flags |= kRowShowsPhonetics;

  Fields fields;
  fields.U16(index);
  // The second column is one past the last cell. Both branches fill four bytes.
  row.cells.empty() ? fields.Zeros(4) : fields.U16(row.cells.front().column).U16(row.cells.back().column + 1);
  out_.Write(RecordType::kRow, fields.U16(row.height.value_or(sheet_.default_row_height)).Zeros(4).U32(flags));
}

void CellWriter::WriteCell(int row, const model::Cell& cell) {
  Fields head;
  head.U16(row).U16(cell.column).U16(XfOf(cell.style));
  const model::Value& value = cell.value;
  // Comes before the tests of the value, which for a formula is only its last result.
  if (cell.formula) return WriteFormula({row, cell.column}, std::move(head), cell);
  if (value.IsEmpty()) return out_.Write(RecordType::kBlank, head);
  if (value.IsNumber()) return out_.Write(RecordType::kNumber, head.Double(value.number()));
  if (value.IsText()) return out_.Write(RecordType::kLabelSst, head.U32(strings_.Add(value.rich_text())));
  out_.Write(RecordType::kBoolErr, head.Append(EncodeBooleanOrError(value)));
}

void CellWriter::WriteFormula(CellAddress address, Fields head, const model::Cell& cell) {
  // An empty value means that there is no result yet, so the formula is marked for calculation on
  // loading.
  head.Append(EncodeResult(cell.value)).U16(cell.value.IsEmpty() ? kCalculateOnLoad : 0).U32(0);
  out_.Write(RecordType::kFormula, head.Append(formulas_.CellTokens(*cell.formula, address)));
  // The order is fixed: the formula, then the record of its group if there is one, then the text
  // of the result.
  formulas_.WriteGroup(out_, *cell.formula, address);
  if (cell.value.IsText() && !cell.value.text().empty()) WriteFormulaText(cell.value.text(), out_);
}

}  // namespace excel::xls
