#pragma once

#include "checks/charts_sheets/chart_reference.h"

// Checks of whether and where an embedded chart stands. None of them throws.
namespace checks {

// Whether the candidate's worksheet lacks the chart object, or a step failed. First it gives the candidate's columns A
// to I and rows 1 to 50 the key's widths and heights, so that the two checks below measure on the same grid.
bool IsChartMissing(WorkbookPair& books, int chart_index);

// Within 30 points. `target` is where the exam paper wants the chart; only the key's chart is measured against.
bool CheckChartSize(WorkbookPair& books, excel::Area target, int chart_index);

// Within 30 points across and 10 points down.
bool CheckChartPosition(WorkbookPair& books, int chart_index);

}  // namespace checks
