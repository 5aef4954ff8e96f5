#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "excel/model/drawing.h"
#include "excel/model/formula.h"
#include "excel/model/gradient.h"
#include "excel/model/style.h"
#include "excel/model/value.h"

// What is left unsaid is as a current Excel makes a new chart. Enumerations with explicit values have those of the
// file format.
namespace excel::model {

inline const Font kChartFont = {.name = "맑은 고딕", .size = 10};

// Of an area that lets through what lies behind it.
inline constexpr ColorIndex kNoColor = -1;
inline constexpr ColorIndex kWhite = 2;

enum class Outline : uint8_t {
  kSolid = 0,
  kDash,
  kDot,
  kDashDot,
  kDashDotDot,
  kNone,
  kDarkGray,
  kMediumGray,
  kLightGray,
  kAutomatic
};

// The border and the fill of a part of a chart.
struct Frame {
  Outline border = Outline::kNone;
  ColorIndex color = kNoColor;
  std::optional<Gradient> gradient;
  bool shadow = false;

  bool operator==(const Frame&) const = default;
};

// A text is turned by -90 to 90 degrees, anticlockwise, or its letters stand upright one beneath the other.
inline constexpr int kRightAngle = 90;
inline constexpr int kStackedLetters = 255;

struct Title {
  // A chart's title without a text shows the name of the only series.
  std::string text;
  Font font = kChartFont;
  // Where empty, the title runs along its axis.
  std::optional<int> rotation;
  Frame frame;
  // Where some characters have fonts of their own.
  std::vector<FontRun> runs;
  // The cell that gives the text, if one does.
  FormulaPtr link;
};

struct Axis {
  bool shown = true;
  std::optional<Title> title;
  // Automatic where empty. Of a value axis only.
  std::optional<double> minimum;
  std::optional<double> maximum;
  std::optional<double> major_unit;
  bool logarithmic = false;
  bool gridlines = false;
  Font tick_font = kChartFont;
  // Automatic where empty.
  std::optional<int> tick_rotation;
};

enum class LegendPosition : uint8_t { kBottom = 0, kCorner, kTop, kRight, kLeft, kCustom = 7 };

struct Legend {
  LegendPosition position = LegendPosition::kRight;
  Font font = kChartFont;
  Frame frame;
};

// What stands beside a point. With nothing to show there is no label.
struct DataLabel {
  bool value = false;
  bool percent = false;
  bool category = false;
  bool series_name = false;
  bool bubble_size = false;
  // Typed over all of the above.
  std::optional<std::string> text;
  // That of the cells where empty.
  std::optional<std::string> number_format;
  // Between the things shown; Excel's choice where empty.
  std::optional<std::string> separator;

  bool IsShown() const { return value || percent || category || series_name || bubble_size || text; }
  bool operator==(const DataLabel&) const = default;
};

enum class ChartKind {
  kColumn,
  kBar,
  kLine,
  kArea,
  kPie,
  kDoughnut,
  kPieOfPie,
  kBarOfPie,
  kScatter,
  kBubble,
  kRadar,
  kFilledRadar,
  kSurface,
  kContour
};

// How the series of one kind stand to each other. kInDepth: the 3-D columns of each series in a row of their own.
enum class Grouping { kSideBySide, kStacked, kPercent, kInDepth };

// Series of one type on the same axes are drawn as a group.
struct ChartType {
  ChartKind kind = ChartKind::kColumn;
  Grouping grouping = Grouping::kSideBySide;
  bool three_d = false;

  bool IsRound() const {
    return kind == ChartKind::kPie || kind == ChartKind::kDoughnut || kind == ChartKind::kPieOfPie ||
           kind == ChartKind::kBarOfPie;
  }
  bool HasWalls() const { return three_d && !IsRound() && kind != ChartKind::kBubble; }
  bool operator==(const ChartType&) const = default;
};

enum class BarShape { kBox, kCylinder, kCone, kPyramid };

// Where a series takes its name, its categories or its values from.
struct DataSource {
  // A reference with its sheet, as formula::Parse makes it of "차트!$B$4:$B$9"; several areas stand in parentheses.
  FormulaPtr cells;
  // What counts where there are no cells, or where they are out of reach.
  std::vector<Value> literals;
};

struct Series {
  DataSource name;
  DataSource categories;
  DataSource values;
  ChartType type;
  // Drawn against the secondary axes.
  bool secondary = false;
  DataLabel labels;
  // In the place of `labels`, by the point's position from 0.
  std::map<int, DataLabel> point_labels;

  // Each of these counts only for the kinds that have it.
  bool markers = true;
  bool lines = true;
  bool smooth = false;
  bool exploded = false;
  bool filled = true;
  BarShape shape = BarShape::kBox;
  DataSource bubble_sizes;
};

struct Chart {
  std::vector<Series> series;
  std::optional<Title> title;
  std::optional<Legend> legend = Legend{};

  // A round chart has no axes, and the secondary ones exist only along with a secondary series.
  Axis category_axis;
  Axis value_axis = {.gridlines = true};
  Axis secondary_category_axis = {.shown = false};
  Axis secondary_value_axis;

  Frame chart_area = {.border = Outline::kAutomatic, .color = kWhite};
  Frame plot_area = {.color = kWhite};
  // Of a 3-D chart with axes only.
  Frame walls;
  Frame floor = {.border = Outline::kAutomatic};
  bool rounded_corners = false;
  // Whether the texts grow and shrink with the chart; empty where some do and others do not.
  std::optional<bool> auto_scale_fonts = false;
  // Whether cells in hidden rows and columns are left out.
  bool visible_cells_only = true;
};

struct ChartObject {
  Chart chart;
  Anchor anchor;
  Placement placement = Placement::kMoveAndSize;
};

}  // namespace excel::model
