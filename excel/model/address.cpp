/*
 * Converts between A1 text and addresses that count from 0. The area functions build on the
 * single-cell ones, so the sheet's bounds are checked in ParseCellAddress alone.
 */
#include "excel/model/address.h"

#include <charconv>

#include "excel/model/error.h"

namespace excel {
namespace {

constexpr int kLetters = 26;

}  // namespace

CellAddress ParseCellAddress(std::string_view text) {
  int column = 0;
  size_t letters = 0;
  // A third letter is left for from_chars, which then reads nothing, so "ABC1" throws. Lower case
  // letters fail too.
  for (; letters < text.size() && letters < 2 && text[letters] >= 'A' && text[letters] <= 'Z'; ++letters) {
    column = column * kLetters + (text[letters] - 'A' + 1);
  }
  int row = 0;
  const char* end = text.data() + text.size();
  const bool read_to_end = std::from_chars(text.data() + letters, end, row).ptr == end;
  if (!read_to_end || row < 1 || row > kRowCount || column < 1 || column > kColumnCount) {
    throw Error("셀 주소가 올바르지 않습니다: " + std::string(text));
  }
  return {row - 1, column - 1};
}

Area ParseArea(std::string_view text) {
  const size_t colon = text.find(':');
  const CellAddress first = ParseCellAddress(text.substr(0, colon));
  // The corners stay as written: "D9:B7" makes an empty area.
  return {first, colon == std::string_view::npos ? first : ParseCellAddress(text.substr(colon + 1))};
}

std::string ColumnLetters(int column) {
  // No letter stands for zero, hence the - 1: column 27 gives 27 / 26 - 1 = 0, "A", and then 27 %
  // 26 = 1, "B".
  const std::string head = column < kLetters ? "" : ColumnLetters(column / kLetters - 1);
  return head + static_cast<char>('A' + column % kLetters);
}

std::string ToA1(CellAddress cell) { return ColumnLetters(cell.column) + std::to_string(cell.row + 1); }

std::string ToA1(const Area& area) {
  return area.first == area.last ? ToA1(area.first) : ToA1(area.first) + ":" + ToA1(area.last);
}

}  // namespace excel
