#pragma once

#include <functional>

#include "resources/practice/practice_set.h"

namespace practice {

// A worksheet and a task of it, both counted from 1.
struct TaskNumber {
  int sheet = 0;
  int task = 0;

  auto operator<=>(const TaskNumber&) const = default;
};

// The workbook of a candidate who has done the chosen tasks, with the results that its formulas give at `now`.
// A description that does not hold together throws.
model::Book MakeWorkbook(const PracticeSet& set, excel::LocalTime now, const std::function<bool(TaskNumber)>& done);

model::Book StartingWorkbook(const PracticeSet& set, excel::LocalTime now);
model::Book SolvedWorkbook(const PracticeSet& set, excel::LocalTime now);

}  // namespace practice
