#pragma once

#include <functional>

#include "excel/constants.h"
#include "excel/document.h"

namespace excel {

// The lines of a range at one edge, inside it or across its cells. A line that is stored on either of two neighbouring
// cells is the edge of both. A read answers for the first line; a single cell's inside lines read as none.
class Border {
 public:
  Border(SheetLink link, const Area& area, BorderIndex index) : link_(std::move(link)), area_(area), index_(index) {}

  int LineStyle() const;
  // Thin where there is no line.
  int Weight() const;
  // A line that cannot have both its style and its weight gives up the one that is not being set.
  void SetLineStyle(int style) const;
  // These two draw a line where there was none.
  void SetWeight(int weight) const;
  void SetColorIndex(int color) const;

 private:
  model::Line FirstLine() const;
  void ChangeLines(const std::function<void(model::Line&)>& change) const;

  SheetLink link_;
  Area area_;
  BorderIndex index_;
};

}  // namespace excel
