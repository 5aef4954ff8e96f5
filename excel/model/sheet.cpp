/*
 * Looks up and creates cells, and settles which style a place has. The lookups are binary
 * searches, so they rely on each row's cells being sorted by column without duplicates, an order
 * that CellAt keeps when it inserts.
 */
#include "excel/model/sheet.h"

#include <algorithm>

namespace excel::model {

const Cell* Sheet::FindCell(CellAddress address) const {
  const auto row = rows.find(address.row);
  if (row == rows.end()) return nullptr;
  const auto& cells = row->second.cells;
  const auto cell = std::ranges::lower_bound(cells, address.column, {}, &Cell::column);
  return cell != cells.end() && cell->column == address.column ? &*cell : nullptr;
}

Cell& Sheet::CellAt(CellAddress address) {
  auto& cells = rows[address.row].cells;
  const auto cell = std::ranges::lower_bound(cells, address.column, {}, &Cell::column);
  if (cell != cells.end() && cell->column == address.column) return *cell;
  // The style is worked out before the insertion, while the place is still without a cell, so the
  // new cell takes over what its row or column gave it, or 0.
  return *cells.insert(cell, Cell{.column = static_cast<uint16_t>(address.column), .style = StyleAt(address)});
}

StyleIndex Sheet::StyleAt(CellAddress address) const {
  if (const Cell* cell = FindCell(address)) return cell->style;
  if (const auto row = rows.find(address.row); row != rows.end() && row->second.style) return *row->second.style;
  const auto column = columns.find(address.column);
  return column == columns.end() ? 0 : column->second.style;
}

const Area* Sheet::FindMerge(CellAddress address) const {
  const auto merge = std::ranges::find_if(merges, [&](const Area& area) { return area.Contains(address); });
  return merge == merges.end() ? nullptr : &*merge;
}

}  // namespace excel::model
