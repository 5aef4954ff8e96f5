#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "excel/constants.h"
#include "excel/document.h"
#include "excel/font.h"

// Asking a chart for a part or a member that it lacks throws; it never gives a default.
namespace excel {

// The title of a chart or of an axis.
class Title {
 public:
  std::string Text() const;
  excel::Font Font() const;
  int Orientation() const;
  bool Shadow() const;
};

class TickLabels {
 public:
  excel::Font Font() const;
  int Orientation() const;
};

class Axis {
 public:
  double MaximumScale() const;
  double MinimumScale() const;
  double MajorUnit() const;
  Title AxisTitle() const;
  excel::TickLabels TickLabels() const;
};

class Legend {
 public:
  int Position() const;
  excel::Font Font() const;
  int BorderLineStyle() const;
  bool Shadow() const;
};

// The plot area, the walls or the floor.
class Surface {
 public:
  int InteriorColorIndex() const;
};

class ChartArea {
 public:
  int PresetGradientType() const;
  int GradientVariant() const;
  int GradientStyle() const;
  bool Shadow() const;
  // Empty where some of the chart's texts scale and others do not.
  std::optional<bool> AutoScaleFont() const;
};

class Point {
 public:
  bool HasDataLabel() const;
  std::string DataLabelText() const;
};

class Series {
 public:
  std::string Name() const;
  int ChartType() const;
  std::string FormulaR1C1() const;
  // The upper bounds of XValues and of Values.
  int CategoryCount() const;
  int PointCount() const;
  Point Points(int position) const;
};

class Chart {
 public:
  // `object` is the chart object's place on its sheet, from 0; empty for the chart of a chart sheet.
  Chart(SheetLink link, std::optional<size_t> object);

  int SeriesCount() const;
  Series SeriesCollection(int position) const;
  Series SeriesCollection(std::string_view name) const;
  Title ChartTitle() const;
  Axis Axes(AxisType type, AxisGroup group = AxisGroup::kPrimary) const;
  bool HasLegend() const;
  excel::Legend Legend() const;
  excel::ChartArea ChartArea() const;
  Surface PlotArea() const;
  Surface Walls() const;
  Surface Floor() const;
};

// The frame of a chart that is embedded in a worksheet. Its measures are in points.
class ChartObject {
 public:
  // `object` is its place on the sheet, from 0.
  ChartObject(SheetLink link, size_t object);

  // Makes its sheet the active sheet and its chart the active chart.
  void Activate() const;
  excel::Chart Chart() const;
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  bool Shadow() const;
  bool RoundedCorners() const;
};

}  // namespace excel
