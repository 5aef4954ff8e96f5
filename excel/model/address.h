#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace excel {

inline constexpr int kRowCount = 65536;
inline constexpr int kColumnCount = 256;

// Rows and columns count from 0: A1 is {0, 0}.
struct CellAddress {
  int row = 0;
  int column = 0;

  auto operator<=>(const CellAddress&) const = default;
};

// A rectangle of cells, both corners included. It is empty when `last` lies above or left of `first`.
struct Area {
  CellAddress first;
  CellAddress last;

  int Rows() const { return last.row - first.row + 1; }
  int Columns() const { return last.column - first.column + 1; }
  bool Contains(CellAddress cell) const {
    return first.row <= cell.row && cell.row <= last.row && first.column <= cell.column && cell.column <= last.column;
  }
  bool Intersects(const Area& other) const {
    return first.row <= other.last.row && other.first.row <= last.row && first.column <= other.last.column &&
           other.first.column <= last.column;
  }
  bool operator==(const Area&) const = default;
};

inline constexpr Area kWholeSheet = {{0, 0}, {kRowCount - 1, kColumnCount - 1}};

// Read "B7", and "B7" or "B7:D9". Any other text, or a cell outside the sheet, throws.
CellAddress ParseCellAddress(std::string_view text);
Area ParseArea(std::string_view text);

std::string ColumnLetters(int column);
std::string ToA1(CellAddress cell);
// "B7:D9", or "B7" for a single cell.
std::string ToA1(const Area& area);

// Calls `visit` with each cell of the area: column by column, top to bottom.
template <typename Visit>
void ForEachCell(const Area& area, Visit visit) {
  for (int column = area.first.column; column <= area.last.column; ++column) {
    for (int row = area.first.row; row <= area.last.row; ++row) visit(CellAddress{row, column});
  }
}

}  // namespace excel
