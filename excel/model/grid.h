#pragma once

#include <vector>

#include "excel/model/book.h"

// The measures of a sheet, at 96 pixels to the inch. Points are those that Korean Excel gives with its own default
// font (돋움 11), whatever the workbook's is, so that equal column widths are equal points in any two workbooks.
namespace excel::model {

inline constexpr double kPointsPerPixel = 0.75;

// A column's width as the user sees and types it: in digits of the default font, to two decimals. 0 when hidden.
double ColumnWidth(const Book& book, const Sheet& sheet, int column);
// The Column::width that stands for a width as the user types it.
int StoredColumnWidth(const Book& book, double digits);
// In points. 0 when hidden.
double RowHeight(const Sheet& sheet, int row);

// Change the area's columns or rows, and move the charts as their placement says. 0 hides; what Excel refuses throws.
void SetColumnWidth(const Book& book, Sheet& sheet, const Area& area, double digits);
void SetRowHeight(const Book& book, Sheet& sheet, const Area& area, double points);

// In points from the sheet's top left corner.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Box&) const = default;
};

// Where the cells of a sheet lie at the moment when it is made.
class Grid {
 public:
  Grid(const Book& book, const Sheet& sheet);

  Box BoxOf(const Area& area) const;
  Box BoxOf(const Anchor& anchor) const;
  // What lies beyond the sheet is cut off.
  Anchor AnchorOf(const Box& box) const;

 private:
  // The columns or the rows, as runs of equal size.
  class Ruler {
   public:
    struct Place {
      int index;
      double fraction;
    };

    Ruler(int count, double usual_size) : count_(count), usual_size_(usual_size), runs_{{0, 0, usual_size}} {}
    // Indexes must rise from call to call.
    void SetSize(int index, double size);
    double Distance(Place place) const;
    Place PlaceAt(double distance) const;

   private:
    struct Run {
      int first;
      double start;
      double size;
    };

    int count_;
    double usual_size_;
    std::vector<Run> runs_;
  };

  GridPoint PointAt(double left, double top) const;

  Ruler columns_;
  Ruler rows_;
};

// Gives a chart whose anchor has followed its cells what its placement keeps of the box that it had before.
void KeepPlacement(ChartObject& object, const Box& old, const Grid& grid);

}  // namespace excel::model
