/*
 * Turns a set's description into five named worksheets of one form, so that the workbooks and the
 * task page can go through them alike. The entry sheet and the chart sheet are converted by the
 * two AsTaskSheet overloads, while the other three go in unchanged.
 */
#include "resources/practice/practice_set.h"

#include <algorithm>

#include "resources/practice/wording.h"

namespace practice {
namespace {

TaskSheet AsTaskSheet(const EntrySheet& entry) {
  return {{Caption("A1", entry.caption)},
          {{{"다음 자료를 " + Place(entry.first_cell) + "부터 보이는 대로 입력하시오."},
            {Rows(entry.first_cell, entry.table)}}}};
}

TaskSheet AsTaskSheet(const ChartSheet& chart) {
  TaskSheet sheet = {chart.start,
                     {ChooseType(chart.plan).Affecting(chart.type_affects),
                      ChooseData(chart.plan).Affecting(chart.data_affects), chart.options, ChoosePlace(chart.plan)}};
  sheet.tasks.insert(sheet.tasks.end(), chart.looks.begin(), chart.looks.end());
  // The data range is compared series by series, so the order that a later task gives them is the one that counts.
  constexpr int kDataTask = 2;
  for (int number = kDataTask + 1; number <= std::ssize(sheet.tasks); ++number) {
    // Tasks are numbered from 1, so number 5 is tasks[4]; if that one lists 2 in its affects, the
    // data task gains a line naming 5번.
    if (std::ranges::count(sheet.tasks[number - 1].affects, kDataTask)) {
      sheet.tasks[kDataTask - 1].wording.push_back("▶ 단, 계열의 순서는 " + std::to_string(number) +
                                                   "번에서 바꾸므로, 완성한 차트의 계열은 " + std::to_string(number) +
                                                   "번에서 정한 순서를 따름");
    }
  }
  return sheet;
}

}  // namespace

std::vector<NamedSheet> SheetsOf(const PracticeSet& set) {
  // The order counts: the page numbers its placeholders by it, and the last sheet is the one that
  // gets the chart.
  return {{"기본작업-1", AsTaskSheet(set.entry)},
          {"기본작업-2", set.formats},
          {"기본작업-3", set.list},
          {"계산작업", set.calculations},
          {"기타작업", AsTaskSheet(set.chart)}};
}

}  // namespace practice
