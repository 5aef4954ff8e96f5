#pragma once

#include <string_view>
#include <vector>

#include "resources/practice/task.h"

namespace practice {

// The chart of the last section: of what kind it is, what it draws and where it stands.
struct ChartPlan {
  model::ChartType type;
  // Whether the last series is a line with markers against the secondary axis.
  bool line_on_secondary_axis = false;
  // Each of these is one column, or one row, whose first cell is its heading.
  std::string_view categories;
  std::vector<std::string_view> series;
  // Cells of the worksheet, or else the name of a chart sheet in front of it.
  std::string_view target;
  bool own_sheet = false;
};

// The chart of one who has done none of the tasks: of a related kind, with one point too many, and out of place.
void DraftChart(const ChartPlan& plan, Canvas& canvas);

// These put it right.
Task ChooseType(const ChartPlan& plan);
Task ChooseData(const ChartPlan& plan);
Task ChoosePlace(const ChartPlan& plan);

}  // namespace practice
