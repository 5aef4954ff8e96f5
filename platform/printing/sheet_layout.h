#pragma once

#include <QPageSize>
#include <QRectF>
#include <vector>

#include "excel/sheet.h"

namespace platform {

// Where the cells of a sheet come to lie on paper, in points. A row grows when a wrapped text needs more lines.
class SheetLayout {
 public:
  static constexpr QPageSize::PageSizeId kPaper = QPageSize::A4;

  explicit SheetLayout(const excel::Worksheet& sheet);

  // The paper within its margins.
  const QRectF& body() const { return body_; }
  // The cells of each page.
  std::vector<excel::Area> Pages() const;

  // On the paper of that page.
  QRectF BoxOf(const excel::Area& area, const excel::Area& page) const;
  QRectF BoxOf(const excel::model::Anchor& anchor, const excel::Area& page) const;

 private:
  void PlaceColumns(const excel::Worksheet& sheet);
  void PlaceRows(const excel::Worksheet& sheet);
  // Of a row, with the room that its wrapped texts need.
  double HeightOf(const excel::Worksheet& sheet, int row) const;
  QPointF PointOf(const excel::model::GridPoint& point, const excel::Area& page) const;

  QRectF body_;
  // From A1 to the last cell that holds a format or an entry, or lies under a chart.
  excel::Area printed_;
  // Distances from the corner of A1, with one more for the end of the last column and row.
  std::vector<double> lefts_ = {0};
  std::vector<double> tops_ = {0};
  // The rows that may begin a page: those with an entry, so that no page holds only the end of a frame.
  std::vector<int> openers_;
};

}  // namespace platform
