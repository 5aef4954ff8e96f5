#pragma once

#include "checks/charts_sheets/chart_reference.h"

// Checks of one property of a chart. None of them throws: a chart or a part that is missing answers no, also when it is
// missing on both sides. A mixed value agrees with any other.
namespace checks {

// Series 0 stands for all the series of the key's chart.
bool CheckChartSeriesType(WorkbookPair& books, ChartReference chart, int series);
bool CheckChartSeriesName(WorkbookPair& books, ChartReference chart, int series);

bool CheckChartTitleText(WorkbookPair& books, ChartReference chart);
bool CheckChartTitleFontName(WorkbookPair& books, ChartReference chart);
bool CheckChartTitleFontSize(WorkbookPair& books, ChartReference chart);
bool CheckChartTitleBold(WorkbookPair& books, ChartReference chart);
bool CheckChartTitleItalic(WorkbookPair& books, ChartReference chart);
bool CheckChartTitleUnderline(WorkbookPair& books, ChartReference chart);
bool CheckChartTitleShadow(WorkbookPair& books, ChartReference chart);

bool CheckChartCategoryAxisTitle(WorkbookPair& books, ChartReference chart);
bool CheckChartCategoryAxisTitleOrientation(WorkbookPair& books, ChartReference chart);
bool CheckChartCategoryAxisTitleFontName(WorkbookPair& books, ChartReference chart);
bool CheckChartCategoryAxisTitleFontSize(WorkbookPair& books, ChartReference chart);
bool CheckChartCategoryTickOrientation(WorkbookPair& books, ChartReference chart);

bool CheckChartValueAxisMax(WorkbookPair& books, ChartReference chart);
bool CheckChartValueAxisMin(WorkbookPair& books, ChartReference chart);
bool CheckChartValueAxisMajorUnit(WorkbookPair& books, ChartReference chart);
bool CheckChartValueAxisTitle(WorkbookPair& books, ChartReference chart);
bool CheckChartValueAxisTitleOrientation(WorkbookPair& books, ChartReference chart);
bool CheckChartValueTickFontName(WorkbookPair& books, ChartReference chart);
bool CheckChartValueTickFontSize(WorkbookPair& books, ChartReference chart);
bool CheckChartSecondaryValueAxisTitle(WorkbookPair& books, ChartReference chart);
bool CheckChartSecondaryValueAxisTitleOrientation(WorkbookPair& books, ChartReference chart);

bool CheckChartPlotAreaColor(WorkbookPair& books, ChartReference chart);
bool CheckChartWallsColor(WorkbookPair& books, ChartReference chart);
bool CheckChartFloorColor(WorkbookPair& books, ChartReference chart);
bool CheckChartAreaGradientStyle(WorkbookPair& books, ChartReference chart);
bool CheckChartAutoScaleFont(WorkbookPair& books, ChartReference chart);

bool CheckChartHasLegend(WorkbookPair& books, ChartReference chart);
bool CheckChartLegendFontName(WorkbookPair& books, ChartReference chart);
bool CheckChartLegendFontSize(WorkbookPair& books, ChartReference chart);
bool CheckChartLegendBorderStyle(WorkbookPair& books, ChartReference chart);
bool CheckChartLegendShadow(WorkbookPair& books, ChartReference chart);

// The one exception: yes when both charts lack a legend.
bool CheckChartLegendPosition(WorkbookPair& books, ChartReference chart);
// Whether the candidate's active chart has no legend, or there is no such chart.
bool IsUserLegendMissing(const WorkbookPair& books);

// The preset and its variant.
bool CheckChartAreaGradientPreset(WorkbookPair& books, ChartReference chart);
bool CheckChartShadow(WorkbookPair& books, ChartReference chart);
bool CheckChartRoundedCorners(WorkbookPair& books, int chart_index);

}  // namespace checks
