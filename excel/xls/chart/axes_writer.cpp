/*
 * Writes the part of a chart that hangs on its axes: the axes themselves, the plot area, the
 * groups of series with their kind and 3-D view, and the legend. GroupsOf comes first; it gathers
 * the series into groups, puts those on the primary axes in front and refuses mixtures that cannot
 * be drawn together. WriteAxisGroups takes that list and writes a block for the primary axes and,
 * where needed, one for the secondary. A group is known by its index in the list, so the order
 * must not change in between.
 */
#include "excel/xls/chart/axes_writer.h"

#include <algorithm>
#include <cmath>

#include "excel/model/error.h"

namespace excel::xls::chart {
namespace {

using model::ChartKind;
using model::Grouping;

// CatSerRange, AxcExt and ValueRange.
constexpr int kCrossesBetweenCategories = 0x0001;
constexpr int kCrossesAtMaximum = 0x0002;
constexpr int kAutomaticDates = 0x00EF;
constexpr uint16_t kAutomaticMinorUnitAndCrossing = 0x0118;

// Tick.
constexpr uint8_t kTicksOutside = 2;
constexpr uint8_t kLabelsNextToAxis = 3;
constexpr uint16_t kAutomaticTickColor = 0x0001;
constexpr uint16_t kAutomaticTickBackground = 0x0002;
constexpr int kTickOrientationShift = 2;

// ChartFormat and the records of the kinds.
constexpr uint16_t kColorPerPoint = 0x0001;
constexpr int kFullOverlap = -100;
constexpr int kUsualGap = 150;
constexpr int kDoughnutHole = 50;
constexpr int kLeaderLines = 0x0002;
constexpr size_t kCrtLinkSize = 10;

// Chart3d, as Excel makes it.
constexpr int kRotation = 20;
constexpr int kElevation = 15;
constexpr int kPieElevation = 30;
constexpr int kEyeDistance = 30;
constexpr int kFullSize = 100;
constexpr int kAutomaticHeightWithWalls = 0x0014;

// Legend and its Pos.
constexpr uint8_t kMediumSpacing = 1;
constexpr uint16_t kAutomaticLegendPlace = 0x000F;
constexpr uint16_t kEntriesInColumn = 0x0010;
constexpr uint16_t kRelativeToChart = 5;

// The plot area in 1/4000 of the chart. Excel lays it out anew.
constexpr int kPlotBox[] = {400, 700, 2800, 2700};

// Percent is a form of stacking, so code that must tell the two apart looks at the grouping
// itself.
bool IsStacked(const model::ChartType& type) {
  return type.grouping == Grouping::kStacked || type.grouping == Grouping::kPercent;
}

bool HasDepthAxis(const model::ChartType& type) {
  const bool bars = type.kind == ChartKind::kColumn || type.kind == ChartKind::kBar;
  // Columns and bars have a depth axis only when their series stand behind one another. The other
  // kinds with walls have one unless they are stacked.
  return type.HasWalls() && (bars ? type.grouping == Grouping::kInDepth : !IsStacked(type));
}

Fields PlotBox() {
  Fields fields;
  for (const int measure : kPlotBox) fields.U32(measure);
  return fields;
}

Fields ScaleFields(const model::Axis& axis) {
  Fields fields;
  for (const std::optional<double>& number : {axis.minimum, axis.maximum, axis.major_unit}) {
    // A logarithmic axis stores exponents: a maximum of 1000 is written as 3. A missing number is
    // written as 0, and the flags below mark it as automatic.
    fields.Double(number && axis.logarithmic ? std::log10(*number) : number.value_or(0));
  }
  return fields.Double(0).Double(0).U16(
      kAutomaticMinorUnitAndCrossing | (axis.minimum ? 0 : kAutomaticMinimum) | (axis.maximum ? 0 : kAutomaticMaximum) |
      (axis.major_unit ? 0 : kAutomaticMajorUnit) | (axis.logarithmic ? kLogarithmic : 0));
}

void WriteTick(const PartWriter& parts, const model::Axis& axis) {
  const model::ColorIndex color = axis.tick_font.color;
  const int rotation = axis.tick_rotation.value_or(0);
  Fields fields;
  fields.U8(kTicksOutside).U8(0).U8(kLabelsNextToAxis).U8(kTransparent).Append(parts.Rgb(color)).Zeros(kBoxSize);
  // The colour stands in the record twice, as RGB above and as an index at the end; the flag tells
  // that it is automatic.
  fields.U16(kAutomaticTickBackground | (color == model::kAutomaticColor ? kAutomaticTickColor : 0) |
             (axis.tick_rotation ? EncodeOrientation(rotation) << kTickOrientationShift : kAutomaticRotation));
  parts.out().Write(kTick, fields.U16(EncodeColor(color, kChartInk)).U16(EncodeRotation(rotation)));
}

void WriteRange(RecordWriter& out, AxisKind kind, const model::Axis& axis, const Group& group) {
  if (kind == AxisKind::kValue) return out.Write(kValueRange, ScaleFields(axis));
  // An area chart starts right at the value axis, while other kinds leave half a category before
  // the first point. For the secondary group the crossing at the maximum puts its value axis on
  // the opposite side.
  const int crossing =
      (group.type.kind == ChartKind::kArea ? 0 : kCrossesBetweenCategories) | (group.secondary ? kCrossesAtMaximum : 0);
  out.WriteWords(kCatSerRange, {1, 1, 1, crossing});
  if (kind == AxisKind::kCategory) out.WriteWords(kAxcExt, {0, 0, 1, 0, 1, 0, 0, 0, kAutomaticDates});
}

void WriteAxis(const PartWriter& parts, AxisKind kind, const model::Axis& axis, const Group& group) {
  // Names the part of the axis that the formats written next belong to, so it must come directly
  // before them.
  const auto start = [&](AxisPart part) { parts.out().WriteWords(kAxisLine, {static_cast<int>(part)}); };
  parts.WriteBlock(kAxis, Fields().U16(static_cast<uint16_t>(kind)).Zeros(kBoxSize), [&] {
    WriteRange(parts.out(), kind, axis, group);
    if (axis.shown) {
      WriteTick(parts, axis);
      parts.WriteFont(axis.tick_font);
    } else {
      // A hidden axis is still written, with an invisible line, since its gridlines and walls hang
      // on the same block.
      start(AxisPart::kLine);
      parts.WriteLine(model::Outline::kNone);
    }
    if (axis.gridlines) {
      start(AxisPart::kGridlines);
      parts.WriteLine(model::Outline::kAutomatic);
    }
    if (group.type.HasWalls() && kind != AxisKind::kSeries) {
      start(AxisPart::kWallsOrFloor);
      // The category axis carries the format of the walls, the value axis that of the floor. The
      // depth axis carries neither.
      parts.WriteFormats(kind == AxisKind::kCategory ? parts.site().chart.walls : parts.site().chart.floor);
    }
  });
}

void WriteAxes(const PartWriter& parts, const Group& group) {
  const model::Chart& chart = parts.site().chart;
  const model::Axis& categories = group.secondary ? chart.secondary_category_axis : chart.category_axis;
  const model::Axis& values = group.secondary ? chart.secondary_value_axis : chart.value_axis;
  WriteAxis(parts, AxisKind::kCategory, categories, group);
  WriteAxis(parts, AxisKind::kValue, values, group);
  // The model has no settings for the depth axis, so it is written with the defaults.
  if (HasDepthAxis(group.type)) WriteAxis(parts, AxisKind::kSeries, {}, group);
  if (categories.title) parts.WriteTitle(*categories.title, plot::TitlePlace::kCategoryAxis);
  if (values.title) parts.WriteTitle(*values.title, plot::TitlePlace::kValueAxis);
}

void WriteKind(RecordWriter& out, const model::ChartType& type) {
  const int grouping = (IsStacked(type) ? kStacked : 0) | (type.grouping == Grouping::kPercent ? kPercent : 0);
  switch (type.kind) {
    case ChartKind::kColumn:
    case ChartKind::kBar:
      // Stacked bars must overlap fully or they would stand side by side; in this record full
      // overlap is negative. The grouping bits sit one place higher than in the records for lines
      // and areas.
      return out.WriteWords(kBar, {IsStacked(type) ? kFullOverlap : 0, kUsualGap,
                                   grouping << 1 | (type.kind == ChartKind::kBar ? kLyingBars : 0)});
    case ChartKind::kLine:
      return out.WriteWords(kLine, {grouping});
    case ChartKind::kArea:
      return out.WriteWords(kArea, {grouping});
    case ChartKind::kPie:
      return out.WriteWords(kPie, {0, 0, kLeaderLines});
    case ChartKind::kDoughnut:
      // A doughnut is a pie with a hole, here half as wide as the whole.
      return out.WriteWords(kPie, {0, kDoughnutHole, 0});
    default:
      throw Error("저장할 수 없는 차트 종류입니다");
  }
}

void Write3d(RecordWriter& out, const model::ChartType& type) {
  const bool pie = type.IsRound();
  // Clustered means side by side, so it is set only if the series are neither behind one another
  // nor stacked. A plain 3-D column chart gets it, a stacked one does not. Round kinds have no
  // walls and no flags.
  const int flags = pie ? 0 : kAutomaticHeightWithWalls | (HasDepthAxis(type) || IsStacked(type) ? 0 : kClustered);
  out.WriteWords(kChart3d, {pie ? 0 : kRotation, pie ? kPieElevation : kElevation, kEyeDistance, kFullSize, kFullSize,
                            kUsualGap, flags});
}

void WriteLegend(const PartWriter& parts, const model::Legend& legend) {
  // Above or below the chart the entries run side by side; elsewhere they form a column.
  const bool in_row =
      legend.position == model::LegendPosition::kTop || legend.position == model::LegendPosition::kBottom;
  Fields fields;
  fields.Zeros(kBoxSize).U8(static_cast<uint8_t>(legend.position)).U8(kMediumSpacing);
  parts.WriteBlock(kLegend, fields.U16(kAutomaticLegendPlace | (in_row ? 0 : kEntriesInColumn)), [&] {
    parts.WritePosition(kRelativeToChart);
    parts.WriteFontText(legend.font);
    parts.WriteFrame(legend.frame);
  });
}

void WriteGroup(const PartWriter& parts, const model::ChartType& type, size_t number) {
  const std::optional<model::Legend>& legend = parts.site().chart.legend;
  // In round kinds each point has a colour of its own, as slices of one series could not be told
  // apart otherwise.
  parts.WriteBlock(kChartFormat, Fields().Zeros(kBoxSize).U16(type.IsRound() ? kColorPerPoint : 0).U16(number), [&] {
    WriteKind(parts.out(), type);
    parts.out().Write(kCrtLink, Fields().Zeros(kCrtLinkSize));
    if (type.three_d) Write3d(parts.out(), type);
    // The chart has a single legend, which is written inside the first group.
    if (number == 0 && legend) WriteLegend(parts, *legend);
  });
}

void WriteAxisGroup(const PartWriter& parts, const std::vector<Group>& groups, const Group& first) {
  // `first` stands for all groups on the same axes: its type decides whether there are axes and
  // how they look.
  parts.WriteBlock(kAxisParent, Fields().U16(first.secondary).Append(PlotBox()), [&] {
    parts.out().Write(kPos, Fields().U16(kRelativeToParent).U16(kRelativeToParent).Append(PlotBox()));
    if (!first.type.IsRound()) WriteAxes(parts, first);
    if (!first.secondary) {
      parts.out().Write(kPlotArea);
      parts.WriteFrame(parts.site().chart.plot_area);
    }
    // Numbers run through the whole list, not through each pair of axes: with columns on the
    // primary axes and a line on the secondary, the second block writes its group as number 1.
    for (size_t number = 0; number < groups.size(); ++number) {
      if (groups[number].secondary == first.secondary) WriteGroup(parts, groups[number].type, number);
    }
  });
}

}  // namespace

std::vector<Group> GroupsOf(const model::Chart& chart) {
  std::vector<Group> groups;
  for (const model::Series& series : chart.series) {
    const Group group = {series.type, series.secondary};
    // Series with the same type and axes share a group, and groups keep the order of their first
    // series.
    if (std::ranges::count(groups, group) == 0) groups.push_back(group);
  }
  // A chart without series still needs one group to carry its axes and legend.
  if (groups.empty()) groups.emplace_back();
  std::ranges::stable_sort(groups, {}, &Group::secondary);
  const bool stands_alone =
      std::ranges::any_of(groups, [](const Group& one) { return one.type.three_d || one.type.IsRound(); });
  // After sorting, a secondary group in front means that no series uses the primary axes.
  // Three-dimensional and round kinds may not share a chart with another group.
  if (groups.front().secondary || (stands_alone && groups.size() > 1)) throw Error("함께 그릴 수 없는 계열이 있습니다");
  return groups;
}

void WriteAxisGroups(const PartWriter& parts, const std::vector<Group>& groups) {
  const auto secondary = std::ranges::find_if(groups, &Group::secondary);
  parts.out().WriteWords(kAxesUsed, {secondary == groups.end() ? 1 : 2});
  // GroupsOf has made sure that the front group is a primary one.
  WriteAxisGroup(parts, groups, groups.front());
  if (secondary != groups.end()) WriteAxisGroup(parts, groups, *secondary);
}

}  // namespace excel::xls::chart
