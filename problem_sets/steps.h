#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/cells/content.h"
#include "checks/cells/formats.h"
#include "checks/cells/functions.h"
#include "checks/charts_sheets/annotations.h"
#include "checks/charts_sheets/chart_properties.h"
#include "checks/charts_sheets/conditional_formats.h"
#include "checks/charts_sheets/tables.h"

// The words in which a set's items are written. Each step ties a check to its arguments and its message.
namespace problem_sets {

using namespace checks;

// Gives the deduction's message when its check fails. The chart is that of the set.
using Step = std::function<std::optional<std::string>(WorkbookPair& books, ChartReference chart)>;

// The texts that steps are given are literals: they are not copied.
using Literal = std::string_view;

// Runs the steps until one fails, and puts the message that they share after what that step says.
Step Together(std::vector<Step> steps, Literal message = {});

// A range check whose first listed cell stands directly before the message.
Step Cells(MismatchList (*check)(WorkbookPair&, Area), Literal range, Literal message = {});
Step Cells(decltype(&ListCellEntryMismatches) check, Literal range, Literal message = {});
Step Cells(decltype(&ListCellTextMismatches) check, Literal range, Literal message = {});
Step Cells(decltype(&ListCellTextMismatches) check, Literal range, TextOptions options, Literal message = {});
Step Cells(decltype(&ListConditionalFormatRuleMismatches) check, Literal range, int condition, Literal message = {});
Step Cells(decltype(&ListAllFunctionsMismatches) check, Literal range, Literal functions, Literal message);

inline constexpr TextOptions kIgnoreSpaces = {.ignoreSpaces = true};

// A check whose message names no cell.
Step Check(bool (*check)(WorkbookPair&, CellAddress), Literal cell, Literal message = {});
Step Check(bool (*check)(WorkbookPair&, Area), Literal range, Literal message = {});
Step Check(decltype(&ListCellTextMismatches) check, Literal range, Literal message);
Step Check(decltype(&CheckDefinedName) check, Literal name, Literal message);
Step Check(decltype(&CheckTextPart) check, Literal cell, int start, int length, Literal message = {});
Step Check(decltype(&CheckAutoFilterResult) check, Literal range, int field, Literal message);

// A check of the set's chart.
using ChartCheck = bool (*)(WorkbookPair&, ChartReference);
Step Chart(ChartCheck check, Literal message);
Step Chart(decltype(&CheckChartRoundedCorners) check, Literal message);
Step Chart(decltype(&CheckChartSeriesName) check, int series, Literal message);

// The types of all series: "차트 종류가 틀립니다".
Step ChartType();
// The data ranges of the series 1 to `series_count`: "차트의 데이터 범위가 틀립니다".
Step ChartDataRanges(int series_count);
// Checks that share "차트 옵션이 틀립니다".
Step ChartOptions(const std::vector<ChartCheck>& options);
// The size, "차트의 크기가 틀립니다", and then the position.
Step ChartSizeAndPosition(Literal target, Literal position_message);
// Whether the sheet in the place of the set's chart sheet bears that sheet's name.
Step ChartSheetName(Literal message);

struct LabelledPoints {
  int series = 0;
  int points = 0;
};
// The data labels of the first points of the first series.
Step ChartDataLabels(LabelledPoints counts, Literal message);

// Types the entry into the cell of both workbooks, for the steps after it to compare how it shows.
Step EnterInBoth(Literal cell, Literal entry);

}  // namespace problem_sets
