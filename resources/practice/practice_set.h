#pragma once

#include <string_view>
#include <vector>

#include "resources/practice/cell_tasks.h"
#include "resources/practice/chart_plan.h"
#include "resources/practice/chart_tasks.h"
#include "resources/practice/data.h"
#include "resources/practice/formula_tasks.h"
#include "resources/practice/list_tasks.h"

namespace practice {

// The table that the candidate types in, under a caption that is there already.
struct EntrySheet {
  std::string_view caption;
  std::string_view first_cell;
  std::string_view table;
};

// A worksheet as it starts, and its tasks in the order of the graded items.
struct TaskSheet {
  std::vector<Edit> start;
  std::vector<Task> tasks;
};

struct ChartSheet {
  std::vector<Edit> start;
  ChartPlan plan;
  Task options;
  std::vector<Task> looks;
  // As Task::affects, of the tasks that the plan makes. The chart's tasks count: type, data, options, place, looks.
  std::vector<int> type_affects;
  std::vector<int> data_affects;
};

// One description, from which the starting workbook, the solved one, the answer key and the task page are made.
// Its texts are literals: they are not copied.
struct PracticeSet {
  // The set's text in the problem-set list.
  std::string_view title;
  EntrySheet entry;
  TaskSheet formats;
  TaskSheet list;
  TaskSheet calculations;
  ChartSheet chart;
};

struct NamedSheet {
  std::string_view name;
  TaskSheet content;
};

// The set's five worksheets, all in the same form.
std::vector<NamedSheet> SheetsOf(const PracticeSet& set);

}  // namespace practice
