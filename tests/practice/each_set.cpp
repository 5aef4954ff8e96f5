/*
 * Prepares a practice set for grading and grades answers against it. The constructor looks up the
 * set's grading tables by its title and writes the solved workbook as a password-protected key,
 * which Grade then opens with the same password. Save puts a workbook into the same temporary
 * folder and returns the path that Grade takes.
 */
#include "tests/practice/each_set.h"

#include <algorithm>

#include "excel/xls/writer.h"
#include "problem_sets/driver.h"
#include "problem_sets/list.h"
#include "resources/practice/sets.h"
#include "resources/practice/workbooks.h"

namespace grading {

void PrintTo(const DeductionRow& row, std::ostream* out) {
  *out << row.section << ' ' << row.item << ' ' << row.points << ' ' << row.reason;
}

}  // namespace grading

namespace test {
namespace {

// Gives the title's index in the whole list, and throws for an unknown title so that no set is
// graded by another's tables.
int RowOf(std::string_view title) {
  const auto rows = problem_sets::ListRows();
  const auto row = std::ranges::find(rows, title, &problem_sets::ListRow::text);
  if (row == rows.end()) throw std::invalid_argument("no problem set is called " + std::string(title));
  return static_cast<int>(row - rows.begin());
}

}  // namespace

EachSet::EachSet()
    : set_(practice::PracticeSets().at(GetParam())), exam_(problem_sets::ListRows()[RowOf(set_.title)].exam_set()) {
  excel::xls::WriteWorkbook(SolvedWorkbook(set_, now_), key_, kPassword);
}

std::filesystem::path EachSet::Save(const excel::model::Book& book, const std::string& name) const {
  excel::xls::WriteWorkbook(book, folder_ / name);
  return folder_ / name;
}

grading::GradingState EachSet::Grade(const std::filesystem::path& answer, excel::LocalTime when) const {
  grading::GradingState state;
  grading::GradingView no_window;
  grading::Run run = {state, no_window, answer, key_, kPassword, when};
  GradeExamSet(exam_, run);
  return state;
}

INSTANTIATE_TEST_SUITE_P(Practice, EachSet, testing::Range(0, static_cast<int>(practice::PracticeSets().size())),
                         [](const testing::TestParamInfo<int>& info) {
                           // GoogleTest allows only ASCII letters, digits and underscores in these
                           // names, so the row number stands in for the title.
                           return "Row" + std::to_string(RowOf(practice::PracticeSets().at(info.param).title));
                         });

}  // namespace test
