/*
 * Makes room for a row by raising the row numbers at and below it; one functor, Shift, does so for
 * row keys, cells, areas and anchors alike. Formulas are adjusted before the sheet's rows move.
 * Chart objects come last, since their placement is worked out from the grid both as it was and as
 * it has become.
 */
#include "excel/row_insertion.h"

#include <algorithm>

#include "excel/formula/references.h"
#include "excel/model/error.h"
#include "excel/model/grid.h"

namespace excel {
namespace {

// Moves what lies at or below the new row.
struct Shift {
  int new_row;

  void operator()(int& row) const {
    // With new_row 5, row 4 stays and row 5 becomes 6. The cap keeps an area that reaches the last
    // row within the sheet.
    if (row >= new_row) row = std::min(row + 1, kRowCount - 1);
  }
  void operator()(CellAddress& cell) const { (*this)(cell.row); }
  void operator()(Area& area) const {
    (*this)(area.first);
    (*this)(area.last);
  }
  void operator()(model::Anchor& anchor) const {
    (*this)(anchor.top_left.cell);
    (*this)(anchor.bottom_right.cell);
  }
  template <typename Key, typename Item>
  void operator()(std::map<Key, Item>& items) const {
    std::map<Key, Item> moved;
    while (!items.empty()) {
      // Map keys are const, so each node is taken out, renumbered and put back. Ascending order
      // survives the shift, which makes end() the right hint.
      auto node = items.extract(items.begin());
      (*this)(node.key());
      moved.insert(moved.end(), std::move(node));
    }
    items = std::move(moved);
  }
};

model::Row FormatOf(model::Row row) {
  row.hidden = false;
  for (model::Cell& cell : row.cells) cell = {.column = cell.column, .style = cell.style};
  return row;
}

void ShiftCells(model::Sheet& sheet, Shift shift) {
  shift(sheet.rows);
  if (const auto above = sheet.rows.find(shift.new_row - 1); above != sheet.rows.end()) {
    // The shift has just freed this key. For row 0 there is no row above, and the new row gets no
    // entry.
    sheet.rows[shift.new_row] = FormatOf(above->second);
  }
  std::ranges::for_each(sheet.merges, shift);
  std::ranges::for_each(sheet.visible_phonetics, shift);
  for (model::ConditionalFormat& format : sheet.conditional_formats) std::ranges::for_each(format.areas, shift);
  if (sheet.auto_filter) shift(sheet.auto_filter->area);
  shift(sheet.comments);
  for (auto& [cell, comment] : sheet.comments) shift(comment.anchor);
}

}  // namespace

void InsertRow(model::Book& book, model::Sheet& sheet, int row) {
  // Checked before anything changes, so a refusal leaves the book as it was.
  if (sheet.rows.contains(kRowCount - 1)) throw Error("시트의 마지막 행이 비어 있지 않아 행을 삽입할 수 없습니다");
  formula::AdjustForInsertedRow(book, sheet.id, row);
  const Shift shift = {row};
  const model::Grid before(book, sheet);
  ShiftCells(sheet, shift);
  const model::Grid after(book, sheet);
  for (model::ChartObject& object : sheet.chart_objects) {
    const model::Box old = before.BoxOf(object.anchor);
    shift(object.anchor);
    model::KeepPlacement(object, old, after);
  }
}

}  // namespace excel
