#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/constants.h"
#include "excel/document.h"
#include "excel/font.h"
#include "excel/model/grid.h"
#include "excel/plot/axis_scale.h"
#include "excel/plot/texts.h"

// Asking a chart for a part or a member that it lacks throws; it never gives a default.
namespace excel {

// How the parts of a chart reach it. Internal to the object model.
class ChartLink {
 public:
  ChartLink(SheetLink sheet, std::optional<size_t> object) : sheet_(std::move(sheet)), object_(object) {}

  const model::Chart& chart() const;
  plot::ChartSite site() const { return {sheet_.book(), chart()}; }
  const model::Palette& palette() const { return sheet_.book().palette; }

 private:
  SheetLink sheet_;
  std::optional<size_t> object_;
};

// The title of a chart or of an axis, as it was when it was asked for.
class Title {
 public:
  Title(const ChartLink& link, const std::optional<model::Title>& title, plot::TitlePlace place);

  std::string Text() const { return text_; }
  excel::Font Font() const { return font_; }
  int Orientation() const { return orientation_; }
  bool Shadow() const { return shadow_; }

 private:
  Title(const plot::ChartSite& site, const model::Title& title, plot::TitlePlace place);

  std::string text_;
  excel::Font font_;
  int orientation_;
  bool shadow_;
};

class TickLabels {
 public:
  TickLabels(const model::Axis& axis, const model::Palette& palette);

  excel::Font Font() const { return font_; }
  int Orientation() const { return orientation_; }

 private:
  excel::Font font_;
  int orientation_;
};

class Axis {
 public:
  Axis(ChartLink link, AxisType type, AxisGroup group);

  // Of a value axis only.
  double MaximumScale() const;
  double MinimumScale() const;
  double MajorUnit() const;
  Title AxisTitle() const;
  excel::TickLabels TickLabels() const;

 private:
  const model::Axis& axis() const;
  plot::Scale Scale() const;

  ChartLink link_;
  AxisType type_;
  bool secondary_;
};

class Legend {
 public:
  Legend(const model::Legend& legend, const model::Palette& palette)
      : position_(legend.position), font_(legend.font, palette), frame_(legend.frame) {}

  int Position() const;
  excel::Font Font() const { return font_; }
  int BorderLineStyle() const;
  bool Shadow() const { return frame_.shadow; }

 private:
  model::LegendPosition position_;
  excel::Font font_;
  model::Frame frame_;
};

// The plot area, the walls or the floor.
class Surface {
 public:
  Surface(const model::Frame& frame, const model::Palette& palette);

  // Of a colour that the palette holds twice, the first index.
  int InteriorColorIndex() const { return color_index_; }

 private:
  int color_index_;
};

class ChartArea {
 public:
  explicit ChartArea(const model::Chart& chart) : frame_(chart.chart_area), auto_scale_(chart.auto_scale_fonts) {}

  int PresetGradientType() const { return static_cast<int>(gradient().preset); }
  int GradientVariant() const { return gradient().variant; }
  int GradientStyle() const { return static_cast<int>(gradient().style); }
  bool Shadow() const { return frame_.shadow; }
  // Empty where some of the chart's texts scale and others do not.
  std::optional<bool> AutoScaleFont() const { return auto_scale_; }

 private:
  const model::Gradient& gradient() const;

  model::Frame frame_;
  std::optional<bool> auto_scale_;
};

class Point {
 public:
  // `series` is a place in the model's chart; it and `point` count from 0.
  Point(ChartLink link, size_t series, int point) : link_(std::move(link)), series_(series), point_(point) {}

  bool HasDataLabel() const;
  std::string DataLabelText() const;

 private:
  ChartLink link_;
  size_t series_;
  int point_;
};

class Series {
 public:
  // `series` must be one of the chart's own.
  Series(ChartLink link, const model::Series& series);

  std::string Name() const;
  int ChartType() const;
  std::string FormulaR1C1() const;
  // The categories as they are shown.
  std::vector<std::string> XValues() const;
  // Empty where a point has no number.
  std::vector<std::optional<double>> Values() const;
  // The upper bounds of XValues and of Values.
  int CategoryCount() const { return static_cast<int>(XValues().size()); }
  int PointCount() const { return static_cast<int>(Values().size()); }
  Point Points(int position) const;

 private:
  const model::Series& series() const { return link_.chart().series[index_]; }

  ChartLink link_;
  size_t index_;
};

class Chart {
 public:
  // `object` is the chart object's place on its sheet, from 0; empty for the chart of a chart sheet.
  Chart(SheetLink link, std::optional<size_t> object) : link_(std::move(link), object) {}

  int SeriesCount() const;
  Series SeriesCollection(int position) const;
  Series SeriesCollection(std::string_view name) const;
  Title ChartTitle() const { return {link_, link_.chart().title, plot::TitlePlace::kChart}; }
  Axis Axes(AxisType type, AxisGroup group = AxisGroup::kPrimary) const { return {link_, type, group}; }
  bool HasLegend() const { return link_.chart().legend.has_value(); }
  excel::Legend Legend() const;
  excel::ChartArea ChartArea() const { return excel::ChartArea(link_.chart()); }
  Surface PlotArea() const { return {link_.chart().plot_area, link_.palette()}; }
  Surface Walls() const { return {WalledChart().walls, link_.palette()}; }
  Surface Floor() const { return {WalledChart().floor, link_.palette()}; }

 private:
  const model::Chart& WalledChart() const;

  ChartLink link_;
};

// The frame of a chart that is embedded in a worksheet. Its measures are in points.
class ChartObject {
 public:
  // `object` is its place on the sheet, from 0.
  ChartObject(SheetLink link, size_t object) : link_(std::move(link)), object_(object) {}

  // Makes its sheet the active sheet and its chart the active chart. A hidden sheet refuses.
  void Activate() const;
  excel::Chart Chart() const { return {link_, object_}; }
  double Left() const { return Box().left; }
  double Top() const { return Box().top; }
  double Width() const { return Box().width; }
  double Height() const { return Box().height; }
  bool Shadow() const { return object().chart.chart_area.shadow; }
  bool RoundedCorners() const { return object().chart.rounded_corners; }

 private:
  const model::ChartObject& object() const;
  model::Box Box() const;

  SheetLink link_;
  size_t object_;
};

}  // namespace excel
