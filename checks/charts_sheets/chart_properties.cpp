/*
 * Compares one property of a chart at a time between the answer key and the candidate's workbook.
 * Most checks pass a small reader to ChartsAgree, which reaches both charts and applies it to
 * each; properties of the frame around an embedded chart go through ChartObjectsAgree instead.
 * Series types, the legend position and the shadow need more than one read or a choice of path.
 */
#include "checks/charts_sheets/chart_properties.h"

namespace checks {
namespace {

using excel::Chart;
using excel::ChartObject;
using enum excel::AxisGroup;
using enum excel::AxisType;

// Reaching the charts and reading them both happen inside the guard, so a failure in either step
// answers no. `read` takes a Chart and returns the value to compare.
template <typename Read>
bool ChartsAgree(WorkbookPair& books, ChartReference chart, Read read) {
  return HoldsWithoutFailure([&] { return ReachCharts(books, chart).AgreeIn(read); });
}

// The counterpart for readers that take a ChartObject, the frame that holds an embedded chart. It
// needs only an index, as a chart sheet has no such frame.
template <typename Read>
bool ChartObjectsAgree(WorkbookPair& books, int chart_index, Read read) {
  return HoldsWithoutFailure([&] { return ActivateChartObjects(books, chart_index).AgreeIn(read); });
}

}  // namespace

bool CheckChartSeriesType(WorkbookPair& books, ChartReference chart, int series) {
  return HoldsWithoutFailure([&] {
    const auto charts = ReachCharts(books, chart);
    // One loop serves both cases: with three series in the key, 0 walks 1 to 3, while 2 walks 2 to
    // 2. Further series of the candidate are not looked at.
    const int last = series == 0 ? charts.key.SeriesCount() : series;
    for (int each = series == 0 ? 1 : series; each <= last; ++each) {
      // The first type that differs ends the walk. If the candidate has too few series, the failed
      // access answers no.
      if (!charts.AgreeIn([&](const Chart& c) { return c.SeriesCollection(each).ChartType(); })) return false;
    }
    return true;
  });
}

// CheckChartDataRange calls this for each index of the key's chart, so it must stay a comparison
// by position.
bool CheckChartSeriesName(WorkbookPair& books, ChartReference chart, int series) {
  return ChartsAgree(books, chart, [&](const Chart& c) { return c.SeriesCollection(series).Name(); });
}

// The text is compared as it is read, without trimming or joining lines.
bool CheckChartTitleText(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Text(); });
}

// Font checks reach the font through the title, so a chart without a title answers no here as
// well.
bool CheckChartTitleFontName(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Font().Name(); });
}

bool CheckChartTitleFontSize(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Font().Size(); });
}

bool CheckChartTitleBold(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Font().Bold(); });
}

bool CheckChartTitleItalic(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Font().Italic(); });
}

bool CheckChartTitleUnderline(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Font().Underline(); });
}

bool CheckChartTitleShadow(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartTitle().Shadow(); });
}

// An axis without a title has no text to read, so two charts that both lack one do not pass.
bool CheckChartCategoryAxisTitle(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kCategory).AxisTitle().Text(); });
}

bool CheckChartCategoryAxisTitleOrientation(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kCategory).AxisTitle().Orientation(); });
}

bool CheckChartCategoryAxisTitleFontName(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kCategory).AxisTitle().Font().Name(); });
}

bool CheckChartCategoryAxisTitleFontSize(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kCategory).AxisTitle().Font().Size(); });
}

// Concerns the labels along the axis, not the axis title, which has its own orientation check.
bool CheckChartCategoryTickOrientation(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kCategory).TickLabels().Orientation(); });
}

// Compares the number in effect on the axis, not whether it is automatic or was typed in.
bool CheckChartValueAxisMax(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).MaximumScale(); });
}

bool CheckChartValueAxisMin(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).MinimumScale(); });
}

bool CheckChartValueAxisMajorUnit(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).MajorUnit(); });
}

bool CheckChartValueAxisTitle(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).AxisTitle().Text(); });
}

bool CheckChartValueAxisTitleOrientation(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).AxisTitle().Orientation(); });
}

// The font of the numbers along the axis; the font of the axis title is not looked at.
bool CheckChartValueTickFontName(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).TickLabels().Font().Name(); });
}

bool CheckChartValueTickFontSize(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue).TickLabels().Font().Size(); });
}

// The axis group is named here, so the title of the primary value axis cannot stand in for this
// one.
bool CheckChartSecondaryValueAxisTitle(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue, kSecondary).AxisTitle().Text(); });
}

bool CheckChartSecondaryValueAxisTitleOrientation(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Axes(kValue, kSecondary).AxisTitle().Orientation(); });
}

// The fill is compared by its palette index, not by an RGB value.
bool CheckChartPlotAreaColor(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.PlotArea().InteriorColorIndex(); });
}

// Walls and floor belong to 3-D charts, so this and the next check suit no flat chart.
bool CheckChartWallsColor(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Walls().InteriorColorIndex(); });
}

bool CheckChartFloorColor(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Floor().InteriorColorIndex(); });
}

bool CheckChartAreaGradientStyle(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartArea().GradientStyle(); });
}

bool CheckChartAutoScaleFont(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartArea().AutoScaleFont(); });
}

// Reads a plain yes or no, so two charts without a legend agree, unlike in the checks that read a
// part of the legend.
bool CheckChartHasLegend(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.HasLegend(); });
}

bool CheckChartLegendFontName(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Legend().Font().Name(); });
}

bool CheckChartLegendFontSize(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Legend().Font().Size(); });
}

bool CheckChartLegendBorderStyle(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Legend().BorderLineStyle(); });
}

bool CheckChartLegendShadow(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) { return c.Legend().Shadow(); });
}

bool CheckChartLegendPosition(WorkbookPair& books, ChartReference chart) {
  // The key decides the path. If it has a legend, the positions must agree, and a candidate
  // without one gets no. If it has none, the candidate must have none either.
  if (HoldsWithoutFailure([&] { return ReachCharts(books, chart).key.HasLegend(); })) {
    return ChartsAgree(books, chart, [](const Chart& c) { return c.Legend().Position(); });
  }
  // A chart sheet is never the active chart.
  return chart.IsEmbedded() ? IsUserLegendMissing(books) : CheckChartHasLegend(books, chart);
}

// Takes no chart reference: the answer is about whichever chart is active in the candidate's
// application, so the right one has to be activated beforehand.
bool IsUserLegendMissing(const WorkbookPair& books) {
  return HoldsOrFails([&] { return !books.UserApp.ActiveChart().HasLegend(); });
}

bool CheckChartAreaGradientPreset(WorkbookPair& books, ChartReference chart) {
  return ChartsAgree(books, chart, [](const Chart& c) {
    // The pair makes both values count: the same preset with variant 1 on one side and 2 on the
    // other does not agree.
    return std::pair(c.ChartArea().PresetGradientType(), c.ChartArea().GradientVariant());
  });
}

bool CheckChartShadow(WorkbookPair& books, ChartReference chart) {
  // The shadow of an embedded chart is read from its frame; a chart sheet has none, so its chart
  // area is read.
  if (chart.IsEmbedded()) {
    return ChartObjectsAgree(books, chart.chart_index, [](const ChartObject& o) { return o.Shadow(); });
  }
  return ChartsAgree(books, chart, [](const Chart& c) { return c.ChartArea().Shadow(); });
}

// Takes a plain index instead of a ChartReference because the corners are read from the frame of
// an embedded chart.
bool CheckChartRoundedCorners(WorkbookPair& books, int chart_index) {
  return ChartObjectsAgree(books, chart_index, [](const ChartObject& o) { return o.RoundedCorners(); });
}

}  // namespace checks
