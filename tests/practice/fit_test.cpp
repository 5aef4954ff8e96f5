// The proof that the practice workbooks and the grading tables fit each other.

#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "resources/practice/workbooks.h"
#include "tests/practice/each_set.h"

namespace test {
namespace {

using practice::TaskNumber;
using testing::IsEmpty;

std::string LabelOf(TaskNumber number) {
  return "sheet " + std::to_string(number.sheet) + " task " + std::to_string(number.task);
}

// Labels every item as its task, since some sets have no labels. Gives the texts, which the set does not own.
std::deque<std::string> LabelByTask(problem_sets::ExamSet& exam) {
  // A deque does not move its elements when it grows at the end, so a label already handed to an
  // item stays valid. In a vector, a reallocation would move the short texts away from under the
  // items.
  std::deque<std::string> labels;
  const auto label_all = [&](std::vector<problem_sets::Item>& items, TaskNumber number) {
    // `number` is a copy that advances with each item: starting from {2, 1}, the items become
    // sheet 2 task 1, task 2 and so on.
    for (problem_sets::Item& item : items) item.label = labels.emplace_back(LabelOf({number.sheet, number.task++}));
  };
  exam.data_entry.label = labels.emplace_back(LabelOf({1, 1}));
  label_all(exam.format_items, {2, 1});
  exam.third_sheet_item.label = labels.emplace_back(LabelOf({3, 1}));
  label_all(exam.calculation_items, {4, 1});
  label_all(exam.chart_items, {5, 1});
  // The chart's items share sheet 5 with their format items, which go on at task 5 and so rely on
  // four chart items before them.
  label_all(exam.chart_format_items, {5, 5});
  return labels;
}

TEST_P(EachSet, SolvedWorkbookScoresFullMarksNowAndInYearsToCome) {
  // 1500 days is a little over four years, so a result that depends on today's date or year can
  // differ between the two times.
  const excel::LocalTime later = now_ + std::chrono::days(1500);
  // The last was solved years after the key was made, so only a recalculated key agrees with it.
  for (const auto& [solved, graded] : {std::pair(now_, now_), {now_, later}, {later, later}}) {
    const grading::GradingState result = Grade(Save(SolvedWorkbook(set_, solved), "solved.xls"), graded);
    EXPECT_THAT(result.rows, IsEmpty());
    EXPECT_EQ(result.boxes.Label4(), "100.00");
    EXPECT_EQ(result.stamp, grading::Stamp::kPass);
  }
}

TEST_P(EachSet, StartingWorkbookScoresNothing) {
  const grading::GradingState result = Grade(Save(StartingWorkbook(set_, now_), "start.xls"), now_);
  // A missing chart sheet is made up under the right name, which earns the points for the chart's place.
  EXPECT_EQ(result.boxes.Label4(), set_.title == "실력다지기 1회" ? "3.00" : "0.00")
      << testing::PrintToString(result.rows);
  EXPECT_EQ(result.boxes.Label1(grading::kBasicBox), "0.00");
  EXPECT_EQ(result.stamp, grading::Stamp::kFail);
}

TEST_P(EachSet, LeavingOutOneTaskCostsItsItemAndOnlyWhatRestsOnIt) {
  // The labels must be set before the first Grade, because the deducted rows are compared by them.
  // `items` also keeps the texts alive for the whole test.
  const std::deque<std::string> items = LabelByTask(exam_);
  std::vector<std::string> tasks;
  for (TaskNumber left_out; const practice::NamedSheet& sheet : SheetsOf(set_)) {
    // `left_out` outlives each round of the outer loop, so the sheet number counts up while the
    // task number starts again. The first task of the second sheet is {2, 1}.
    left_out = {left_out.sheet + 1, 0};
    for (const practice::Task& task : sheet.content.tasks) {
      ++left_out.task;
      std::set<std::string> expected = {tasks.emplace_back(LabelOf(left_out))};
      for (const int other : task.affects) expected.insert(LabelOf({left_out.sheet, other}));

      const auto book = MakeWorkbook(set_, now_, [&](TaskNumber number) { return number != left_out; });
      const grading::GradingState result = Grade(Save(book, "partly.xls"), now_);
      std::set<std::string> deducted;
      // One item may be deducted in several rows, and the set reduces them to one name.
      for (const grading::DeductionRow& row : result.rows) deducted.insert(row.item);
      EXPECT_EQ(deducted, expected) << "without " << tasks.back() << ": " << testing::PrintToString(result.rows);
    }
  }
  // Tasks and items must pair up one to one and in the same order, so a task without an item fails
  // here, as does an item without a task.
  EXPECT_THAT(tasks, testing::ElementsAreArray(items));
}

TEST_P(EachSet, NumericResultsHaveAFormatOfTheirOwnAndNoneIsAnError) {
  const excel::model::Book start = StartingWorkbook(set_, now_);
  const excel::model::Book solved = SolvedWorkbook(set_, now_);
  for (const excel::model::Sheet& sheet : solved.sheets) {
    for (const auto& [row, content] : sheet.rows) {
      for (const excel::model::Cell& cell : content.cells) {
        if (!cell.formula) continue;
        SCOPED_TRACE(sheet.name + " " + excel::ToA1(excel::CellAddress{row, cell.column}));
        EXPECT_TRUE(cell.value.IsNumber() || cell.value.IsText());
        const excel::model::Cell* before = start.FindSheet(sheet.name)->FindCell({row, cell.column});
        // A formula that the starting workbook already has is not the candidate's work. A cell
        // that is absent there, or present without a formula, is, and its numeric result must not
        // be left in the General format.
        const bool typed_by_candidate = !before || !before->formula;
        if (typed_by_candidate && cell.value.IsNumber()) {
          EXPECT_NE(solved.styles[cell.style].number_format, "General");
        }
      }
    }
  }
}

}  // namespace
}  // namespace test
