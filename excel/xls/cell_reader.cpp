/*
 * Turns the row and cell records of a worksheet into model rows and cells. Read picks a handler by
 * record type and returns false for a type it does not know; Finish has to follow the last record.
 * Cell values end up in Store, which with RowAt appends quickly while cells come in order and
 * charges the memory budget for growth. Some state lasts from one record to the next: the row at
 * hand, the formula still waiting for its text, and whether rows are hidden by default.
 */
#include "excel/xls/cell_reader.h"

#include <algorithm>

#include "excel/xls/common_fields.h"
#include "excel/xls/sheet_layout.h"
#include "excel/xls/string_reader.h"

namespace excel::xls {
namespace {

using model::Value;

constexpr uint16_t kDefaultRowsHidden = 0x0002;

// Nothing where the result is a text that follows in a record of its own.
std::optional<Value> ReadResult(Record& record) {
  // The eight bytes have two readings, so a copy keeps the starting point: either they are one
  // double, or a kind in byte 0, a content in byte 2 and a marker in the last two. Either way
  // `record` ends up just past them.
  Record number = record;
  const auto kind = static_cast<ResultKind>(record.U8());
  record.Skip(1);
  const uint8_t content = record.U8();
  record.Skip(3);
  if (record.U16() != kNoNumber) return NumberValue(number.Double());
  if (kind == ResultKind::kBoolean) return Value(content != 0);
  if (kind == ResultKind::kError) return Value(static_cast<model::ErrorCode>(content));
  return kind == ResultKind::kText ? std::nullopt : std::optional(Value(""));
}

}  // namespace

bool CellReader::Read(Record record) {
  using enum RecordType;
  switch (record.type()) {
    case kBlank:
    case kNumber:
    case kRk:
    case kBoolErr:
    case kLabelSst:
    case kLabel:
    case kRString:
      ReadCell(record);
      return true;
    case kMulBlank:
    case kMulRk:
      ReadCellRun(record);
      return true;
    case kFormula:
      ReadFormula(record);
      return true;
    case kSharedFormula:
    case kArray:
    case kTable:
      formulas_.ReadGroup(record);
      return true;
    case kString:
      ReadFormulaText(record);
      return true;
    case kRow:
      ReadRow(record);
      return true;
    case kDefaultRowHeight:
      ReadRowDefaults(record);
      return true;
    default:
      return false;
  }
}

void CellReader::Finish() {
  formulas_.Finish();
  for (int index = 0; rows_hidden_by_default_ && index < kRowCount; ++index) {
    // Rows without an entry take the sheet's default, so each gets one that says hidden. Rows
    // already read keep their own flag.
    if (!sheet_.rows.contains(index)) RowAt(index).hidden = true;
  }
}

// Braced initialisers are evaluated from left to right, so row, column and XF are read in the
// order of the record.
CellReader::CellHead CellReader::ReadHead(Record& record) { return {{record.U16(), record.U16()}, record.U16()}; }

void CellReader::ReadCell(Record& record) {
  const CellHead head = ReadHead(record);
  Store(head, ReadValue(record));
}

Value CellReader::ReadValue(Record& record) {
  using enum RecordType;
  switch (record.type()) {
    case kNumber:
      return NumberValue(record.Double());
    case kRk:
    // ReadCellRun passes its own record here, once per cell. A kMulBlank falls to the default
    // instead, which reads nothing and gives an empty value.
    case kMulRk:
      return DecodeRk(record.U32());
    case kBoolErr:
      return ReadBooleanOrError(record);
    case kLabelSst:
      // The index comes from the file and is checked before use.
      if (const size_t index = record.U32(); index < globals_.strings.size()) return globals_.strings[index];
      ThrowDamaged("셀이 가리키는 문자열이 없습니다");
    case kLabel:
    case kRString:
      return ReadInlineString(record, globals_.fonts, globals_.budget);
    default:
      return {};
  }
}

// Neighbours in a row, each with its XF. The column of the last one ends the record.
void CellReader::ReadCellRun(Record& record) {
  CellAddress address = {record.U16(), record.U16()};
  // The two bytes left at the end are the last column. Three RK cells of six bytes leave 20 bytes
  // after the address, then 14, 8 and 2, where the loop stops.
  for (; record.Remaining() > sizeof(uint16_t) && address.column < kColumnCount; ++address.column) {
    const CellHead head = {address, record.U16()};
    Store(head, ReadValue(record));
  }
}

void CellReader::ReadFormula(Record& record) {
  const CellHead head = ReadHead(record);
  const std::optional<Value> result = ReadResult(record);
  record.Skip(6);  // Flags, and Excel's notes on the order of calculation.
  // A text still awaited by an earlier formula must not land in a later cell, even if this one is
  // passed over.
  awaits_text_.reset();
  if (head.address.column >= kColumnCount) return;
  if (!result) awaits_text_ = head.address;
  // A formula with a text result holds an empty value until ReadFormulaText fills it in.
  Store(head, result.value_or(Value()));
  formulas_.ReadCell(head.address, record);
}

void CellReader::ReadFormulaText(Record& record) {
  if (!awaits_text_) return;
  sheet_.CellAt(*awaits_text_).value = ReadInlineString(record, globals_.fonts, globals_.budget);
  awaits_text_.reset();
}

void CellReader::ReadRow(Record& record) {
  model::Row& row = RowAt(record.U16());
  record.Skip(4);  // The columns in use.
  const int height = static_cast<int>(Bits(record.U16(), 0, 15));
  record.Skip(4);
  const uint32_t flags = record.U32();
  row.custom_height = flags & kRowCustomHeight;
  // A custom height of zero hides a row just as the flag does.
  row.hidden = flags & kRowHidden || (height == 0 && row.custom_height);
  // A height equal to the default is kept only if it is custom. The comparison needs the sheet's
  // default height to have been read before the rows.
  if (height > 0 && (row.custom_height || height != sheet_.default_row_height)) row.height = height;
  if (flags & kRowHasStyle) row.style = globals_.StyleOf(Bits(flags, kRowXfShift, 12));
}

void CellReader::ReadRowDefaults(Record& record) {
  rows_hidden_by_default_ = record.U16() & kDefaultRowsHidden;
  if (const int height = record.I16(); height > 0) sheet_.default_row_height = height;
}

model::Row& CellReader::RowAt(int index) {
  if (!last_row_ || last_row_->first != index) {
    const size_t count = sheet_.rows.size();
    // Map nodes stay in place, so the pointer remains valid while other rows are added. The hint
    // makes appending cheap for ascending rows; for others it is merely no help.
    last_row_ = &*sheet_.rows.try_emplace(sheet_.rows.end(), index);
    if (sheet_.rows.size() > count) globals_.budget.Spend(sizeof(model::Row) + MemoryBudget::kOverhead);
  }
  return last_row_->second;
}

void CellReader::Store(const CellHead& head, Value value) {
  if (head.address.column >= kColumnCount) return;
  std::vector<model::Cell>& cells = RowAt(head.address.row).cells;
  const size_t capacity = cells.capacity();
  // Neighbouring rows tend to be equally long, so the size of the last one saves repeated growth.
  if (cells.empty()) cells.reserve(last_row_size_);
  // A column equal to or before the last one takes the slow path, which keeps the cells sorted by
  // column.
  const bool in_order = cells.empty() || cells.back().column < head.address.column;
  // Finding the place of a cell is slow, and so it counts even where nothing is added.
  if (!in_order) globals_.budget.Spend(MemoryBudget::kOverhead);
  model::Cell& cell = in_order ? cells.emplace_back() : sheet_.CellAt(head.address);
  cell = {static_cast<uint16_t>(head.address.column), globals_.StyleOf(head.xf), std::move(value)};
  // Charges for the growth in capacity, not for each cell: from 8 to 16 places costs 8 cells, and
  // the next 7 appended cost nothing.
  globals_.budget.Spend((cells.capacity() - capacity) * sizeof(model::Cell));
  last_row_size_ = cells.size();
}

}  // namespace excel::xls
