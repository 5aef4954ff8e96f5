#include "resources/practice/practice_set.h"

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
  return sheet;
}

}  // namespace

std::vector<NamedSheet> SheetsOf(const PracticeSet& set) {
  return {{"기본작업-1", AsTaskSheet(set.entry)},
          {"기본작업-2", set.formats},
          {"기본작업-3", set.list},
          {"계산작업", set.calculations},
          {"기타작업", AsTaskSheet(set.chart)}};
}

}  // namespace practice
