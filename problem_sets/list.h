#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "grading/problem_set.h"

namespace problem_sets {

struct ExamSet;

struct ListRow {
  std::string_view text;
  // Nothing in a separator.
  ExamSet (*exam_set)() = nullptr;
};

// The 25 rows of the problem-set list: 21 sets and 4 separators.
std::span<const ListRow> ListRows();

// The same rows as the dispatch takes them.
std::vector<grading::ProblemSet> ProblemSets();

}  // namespace problem_sets
