#pragma once

#include "checks/charts_sheets/chart_reference.h"

// Checks of what a chart's series draw on and show. Neither throws.
namespace checks {

// Whether the charts have the same series in the same order, and the given one draws on the key's cells. In an embedded
// chart the series must have as many points, and one end of each range is enough; on a chart sheet the whole must
// agree.
bool CheckChartDataRange(WorkbookPair& books, ChartReference chart, int series);

// Whether the point's data labels show the same text, or neither chart has one there.
bool CheckChartDataLabel(WorkbookPair& books, ChartReference chart, int series, int point);

}  // namespace checks
