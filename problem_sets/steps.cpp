/*
 * Turns check functions of differing signatures into one uniform callable, the Step, which returns
 * a message on failure and no value on success. The overloads of Cells, Check and Chart choose the
 * adaptation by the type of the check, parse range or cell texts at once and bind the results by
 * value. They rest on two builders, one for checks that list cells and one for checks that answer
 * yes or no, and Together chains steps into one.
 */
#include "problem_sets/steps.h"

#include "checks/charts_sheets/chart_data.h"
#include "checks/charts_sheets/chart_layout.h"

namespace problem_sets {
namespace {

using excel::ParseArea;
using excel::ParseCellAddress;
using Outcome = std::optional<std::string>;

// The extra arguments come last so that their types can be deduced as a pack; the public overloads
// therefore reorder their own parameters when they call this.
template <typename List, typename... Arguments>
Step ListStep(List list, Literal range, Literal message, Arguments... arguments) {
  // The area is parsed once, when the step is built. The message is captured as a view, so its
  // text must outlive the step.
  return [=, area = ParseArea(range)](WorkbookPair& books, ChartReference) -> Outcome {
    const MismatchList listed = list(books, area, arguments...);
    if (listed.empty()) return std::nullopt;
    return excel::ToA1(listed.cells.front()).append(message);
  };
}

// A failure with an empty message still yields a value, an empty string. Together depends on this,
// as it tests for the presence of a value and not for its text.
Step YesOrNoStep(std::function<bool(WorkbookPair&, ChartReference)> passes, Literal message) {
  return [passes = std::move(passes), message](WorkbookPair& books, ChartReference chart) {
    return passes(books, chart) ? Outcome() : Outcome(message);
  };
}

template <typename Passes, typename... Arguments>
Step SheetStep(Passes passes, Literal message, Arguments... arguments) {
  return YesOrNoStep([=](WorkbookPair& books, ChartReference) { return passes(books, arguments...); }, message);
}

}  // namespace

Step Together(std::vector<Step> steps, Literal message) {
  return [steps = std::move(steps), message](WorkbookPair& books, ChartReference chart) -> Outcome {
    // The first failure ends the loop, and its text stays in front: a step that says "H4" joined
    // with " 셀의 스타일이 틀립니다" gives "H4 셀의 스타일이 틀립니다". An empty list of steps passes.
    for (const Step& step : steps) {
      if (Outcome failed = step(books, chart)) return failed->append(message);
    }
    return std::nullopt;
  };
}

Step Cells(MismatchList (*check)(WorkbookPair&, Area), Literal range, Literal message) {
  return ListStep(check, range, message);
}

Step Cells(decltype(&ListCellEntryMismatches) check, Literal range, Literal message) {
  // Default arguments do not apply in a call through a function pointer, so the flag is passed
  // explicitly.
  return ListStep(check, range, message, /*skipKeyBold=*/false);
}

Step Cells(decltype(&ListCellTextMismatches) check, Literal range, Literal message) {
  return Cells(check, range, TextOptions{}, message);
}

Step Cells(decltype(&ListCellTextMismatches) check, Literal range, TextOptions options, Literal message) {
  return ListStep(check, range, message, options);
}

// Other checks with this same signature, such as those of colour and bold, resolve to this
// overload too.
Step Cells(decltype(&ListConditionalFormatRuleMismatches) check, Literal range, int condition, Literal message) {
  return ListStep(check, range, message, condition);
}

Step Cells(decltype(&ListAllFunctionsMismatches) check, Literal range, Literal functions, Literal message) {
  return ListStep(check, range, message, functions);
}

Step Check(bool (*check)(WorkbookPair&, CellAddress), Literal cell, Literal message) {
  return SheetStep(check, message, ParseCellAddress(cell));
}

Step Check(bool (*check)(WorkbookPair&, Area), Literal range, Literal message) {
  return SheetStep(check, message, ParseArea(range));
}

Step Check(decltype(&ListCellTextMismatches) check, Literal range, Literal message) {
  // Drops the cells from the list, so the message cannot say where the texts differ.
  const auto lists_nothing = [check](WorkbookPair& books, Area area) { return check(books, area, {}).empty(); };
  return SheetStep(lists_nothing, message, ParseArea(range));
}

Step Check(decltype(&CheckDefinedName) check, Literal name, Literal message) { return SheetStep(check, message, name); }

Step Check(decltype(&CheckTextPart) check, Literal cell, int start, int length, Literal message) {
  return SheetStep(check, message, ParseCellAddress(cell), start, length);
}

Step Check(decltype(&CheckAutoFilterResult) check, Literal range, int field, Literal message) {
  return SheetStep(check, message, ParseArea(range), field);
}

Step Chart(ChartCheck check, Literal message) { return YesOrNoStep(check, message); }

// This check wants only the chart's index, so the reference is unpacked here.
Step Chart(decltype(&CheckChartRoundedCorners) check, Literal message) {
  return YesOrNoStep([=](WorkbookPair& books, ChartReference chart) { return check(books, chart.chart_index); },
                     message);
}

Step Chart(decltype(&CheckChartSeriesName) check, int series, Literal message) {
  return YesOrNoStep([=](WorkbookPair& books, ChartReference chart) { return check(books, chart, series); }, message);
}

Step ChartType() { return Chart(CheckChartSeriesType, 0, "차트 종류가 틀립니다"); }

Step ChartDataRanges(int series_count) {
  std::vector<Step> steps;
  // Series are counted from 1: a count of 3 builds steps for 1, 2 and 3, and a count of 0 builds
  // none and so passes.
  for (int series = 1; series <= series_count; ++series) steps.push_back(Chart(CheckChartDataRange, series, {}));
  return Together(std::move(steps), "차트의 데이터 범위가 틀립니다");
}

Step ChartOptions(const std::vector<ChartCheck>& options) {
  std::vector<Step> steps;
  for (const ChartCheck option : options) steps.push_back(Chart(option, {}));
  return Together(std::move(steps), "차트 옵션이 틀립니다");
}

Step ChartSizeAndPosition(Literal target, Literal position_message) {
  const auto size = [area = ParseArea(target)](WorkbookPair& books, ChartReference chart) {
    return CheckChartSize(books, area, chart.chart_index);
  };
  // The position is checked only if the size agrees. Both steps bring full messages, so Together
  // adds nothing.
  return Together({YesOrNoStep(size, "차트의 크기가 틀립니다"), Chart(CheckChartPosition, position_message)});
}

Step ChartSheetName(Literal message) {
  const auto named_alike = [](WorkbookPair& books, ChartReference chart) {
    return books.KeyApp.Sheets(chart.chart_sheet_index).Name() == books.UserApp.Sheets(chart.chart_sheet_index).Name();
  };
  return YesOrNoStep(named_alike, message);
}

Step ChartDataLabels(LabelledPoints counts, Literal message) {
  const auto all_agree = [counts](WorkbookPair& books, ChartReference chart) {
    // For two series and seven points the order is point 1 of both series, then point 2 of both,
    // up to fourteen calls. A zero in either count passes without a call.
    for (int point = 1; point <= counts.points; ++point) {
      for (int series = 1; series <= counts.series; ++series) {
        if (!CheckChartDataLabel(books, chart, series, point)) return false;
      }
    }
    return true;
  };
  return YesOrNoStep(all_agree, message);
}

Step EnterInBoth(Literal cell, Literal entry) {
  // Changes both sheets and never deducts by itself, so it must stand before the steps that
  // compare the outcome.
  return [=](WorkbookPair& books, ChartReference) {
    books.KeySheet.Range(cell).SetFormula(entry);
    books.UserSheet.Range(cell).SetFormula(entry);
    return Outcome();
  };
}

}  // namespace problem_sets
