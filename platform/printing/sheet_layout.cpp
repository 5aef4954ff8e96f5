/*
 * Computes where each column and row ends, splits the rows into pages, and maps cells and chart
 * anchors to boxes on paper. The constructor fills the running distances in `lefts_` and `tops_`,
 * and the other methods only read them. Entry n is the start of column or row n and entry n + 1
 * its end, so cells passed in must lie within the printed area.
 */
#include "platform/printing/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "excel/model/grid.h"
#include "platform/printing/cell_text.h"

namespace platform {
namespace {

using excel::Area;
using excel::CellAddress;

constexpr double kPointsPerInch = 72;
// Columns are measured in digits, which the screen rounds up to whole pixels and a printer does not.
constexpr double kPrintedShareOfWidth = 0.945;

QRectF BodyOf(const excel::model::PageSetup& page) {
  const QMarginsF margins(page.left_margin, page.top_margin, page.right_margin, page.bottom_margin);
  // Margins are held in inches: 0.75 becomes 54 points. The result is measured from the paper's
  // corner.
  return QRectF(QPointF(), QPageSize::size(SheetLayout::kPaper, QPageSize::Point)) - margins * kPointsPerInch;
}

Area PrintedArea(const excel::model::Sheet& sheet) {
  Area area;
  const auto take_in = [&area](CellAddress cell) {
    area.last = {std::max(area.last.row, cell.row), std::max(area.last.column, cell.column)};
  };
  for (const auto& [index, row] : sheet.rows) {
    if (!row.cells.empty()) take_in({index, row.cells.back().column});
  }
  // Merges may reach beyond the last stored cell; HeightOf looks up the right edge of a merged
  // block and needs it to be covered.
  for (const Area& merge : sheet.merges) take_in(merge.last);
  for (const excel::model::ChartObject& object : sheet.chart_objects) take_in(object.anchor.bottom_right.cell);
  return area;
}

std::vector<int> RowsWithEntries(const excel::model::Sheet& sheet) {
  std::vector<int> rows;
  for (const auto& [index, row] : sheet.rows) {
    const auto is_filled = [](const excel::model::Cell& cell) { return !cell.value.IsEmpty(); };
    // Cells with only a format do not count. The rows must come out in ascending order for the
    // search in Pages.
    if (std::ranges::any_of(row.cells, is_filled)) rows.push_back(index);
  }
  return rows;
}

}  // namespace

SheetLayout::SheetLayout(const excel::Worksheet& sheet)
    : body_(BodyOf(sheet.Contents().page)),
      printed_(PrintedArea(sheet.Contents())),
      openers_(RowsWithEntries(sheet.Contents())) {
  // Columns come first, because the height of a wrapped text depends on their widths.
  PlaceColumns(sheet);
  PlaceRows(sheet);
}

std::vector<Area> SheetLayout::Pages() const {
  std::vector<Area> pages = {printed_};
  for (int row = 1; row <= printed_.last.row; ++row) {
    const int first = pages.back().first.row;
    if (tops_[row + 1] - tops_[first] <= body_.height()) continue;
    // Suppose row 14 is the first that does not fit. If row 12 is the last one with an entry, the
    // page ends at row 11 and the next begins at 12. Without such a row after the page's first,
    // the break falls right before row 14. A row taller than the body still gets a page, as a
    // page's first row is not checked.
    const auto later = std::ranges::upper_bound(openers_, row);
    if (later != openers_.begin() && *std::prev(later) > first) row = *std::prev(later);
    pages.back().last.row = row - 1;
    pages.push_back({{row, 0}, printed_.last});
  }
  return pages;
}

QRectF SheetLayout::BoxOf(const Area& area, const Area& page) const {
  // From the start of the first cell, 0, to the far end of the last, 1.
  return BoxOf(excel::model::Anchor{{area.first, 0, 0}, {area.last, 1, 1}}, page);
}

QRectF SheetLayout::BoxOf(const excel::model::Anchor& anchor, const Area& page) const {
  return {PointOf(anchor.top_left, page), PointOf(anchor.bottom_right, page)};
}

void SheetLayout::PlaceColumns(const excel::Worksheet& sheet) {
  const excel::model::Grid grid(sheet.Workbook(), sheet.Contents());
  for (int column = 0; column <= printed_.last.column; ++column) {
    lefts_.push_back(grid.BoxOf(Area{{0, 0}, {0, column}}).width * kPrintedShareOfWidth);
  }
}

void SheetLayout::PlaceRows(const excel::Worksheet& sheet) {
  for (int row = 0; row <= printed_.last.row; ++row) tops_.push_back(tops_.back() + HeightOf(sheet, row));
}

double SheetLayout::HeightOf(const excel::Worksheet& sheet, int row) const {
  double height = excel::model::RowHeight(sheet.Contents(), row);
  for (int column = 0; column <= printed_.last.column; ++column) {
    const Area block = sheet.Range(CellAddress{row, column}).MergeArea().Address();
    // A block over several rows makes none of them grow, and a block within one row is measured
    // once, at its first column.
    if (block.Rows() > 1 || block.first.column != column) continue;
    const Lettering lettering = LetteringOf(sheet, block.first);
    if (!lettering.wraps) continue;
    // The same padding that PaintCells takes off, so the text breaks into the same lines when
    // drawn.
    const double width = lefts_[block.last.column + 1] - lefts_[column] - kCellPadding.left() - kCellPadding.right();
    height = std::max(height, kCellPadding.top() + TextHeight(lettering, width) + kCellPadding.bottom());
  }
  return height;
}

QPointF SheetLayout::PointOf(const excel::model::GridPoint& point, const Area& page) const {
  const auto [row, column] = point.cell;
  // If a page's first row starts at 700, a point halfway down a row from 700 to 750 lies 25 below
  // the top of the body.
  return body_.topLeft() + QPointF(std::lerp(lefts_[column], lefts_[column + 1], point.across),
                                   std::lerp(tops_[row], tops_[row + 1], point.down) - tops_[page.first.row]);
}

}  // namespace platform
