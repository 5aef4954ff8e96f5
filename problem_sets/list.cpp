/*
 * Keeps the problem-set list in one constant table, from which both the display rows and the
 * dispatch entries come, so their order and indexes agree. A separator is a row without a function
 * pointer.
 */
#include "problem_sets/list.h"

#include "problem_sets/driver.h"
#include "problem_sets/sets.h"

namespace problem_sets {
namespace {

constexpr ListRow kSeparator = {"--------------------------------"};

constexpr ListRow kRows[] = {
    {"유형분석 1회(2006년 2회 시행 기출문제)", 컴퓨터활용능력기출유형01회A형},
    kSeparator,
    {"기초다지기 1회", 컴퓨터활용능력기초01회},
    {"기초다지기 2회", 컴퓨터활용능력기초02회},
    {"기초다지기 3회", 컴퓨터활용능력기초03회},
    {"기초다지기 4회", 컴퓨터활용능력기초04회},
    {"기초다지기 5회", 컴퓨터활용능력기초05회},
    kSeparator,
    {"실력다지기 1회", 컴퓨터활용능력실력01회},
    {"실력다지기 2회", 컴퓨터활용능력실력02회},
    {"실력다지기 3회", 컴퓨터활용능력실력03회},
    {"실력다지기 4회", 컴퓨터활용능력실력04회},
    {"실력다지기 5회", 컴퓨터활용능력실력05회},
    kSeparator,
    {"합격다지기 1회", 컴퓨터활용능력합격01회},
    {"합격다지기 2회", 컴퓨터활용능력합격02회},
    {"합격다지기 3회", 컴퓨터활용능력합격03회},
    {"합격다지기 4회", 컴퓨터활용능력합격04회},
    {"합격다지기 5회", 컴퓨터활용능력합격05회},
    kSeparator,
    {"기출문제 1회(2005년 1회 시행)", 컴퓨터활용능력기출01회A형},
    {"기출문제 2회(2005년 2회 시행)", 컴퓨터활용능력기출02회A형},
    {"기출문제 3회(2005년 3회 시행)", 컴퓨터활용능력기출03회A형},
    {"기출문제 4회(2005년 4회 시행)", 컴퓨터활용능력기출04회A형},
    {"기출문제 5회(2006년 1회 시행)", 컴퓨터활용능력기출05회A형},
};

}  // namespace

std::span<const ListRow> ListRows() { return kRows; }

std::vector<grading::ProblemSet> ProblemSets() {
  std::vector<grading::ProblemSet> sets;
  for (const ListRow& row : kRows) {
    grading::ProblemSet& set = sets.emplace_back(grading::ProblemSet{std::string(row.text)});
    // The captured reference names an element of kRows, not a loop copy, and kRows lives as long
    // as the program. The set is built anew at each grading, and the temporary lasts until
    // GradeExamSet returns. Separators get no function.
    if (row.exam_set) set.GradeExamSet = [&row](grading::Run& run) { GradeExamSet(row.exam_set(), run); };
  }
  return sets;
}

}  // namespace problem_sets
