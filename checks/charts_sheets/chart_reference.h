#pragma once

#include <functional>

#include "checks/rules.h"
#include "checks/workbook_pair.h"

namespace checks {

// Names a chart of each workbook: the sheet at the position `chart_sheet_index`, or, where that is 0, the chart
// object `chart_index` of the worksheet under check.
struct ChartReference {
  bool IsEmbedded() const { return chart_sheet_index == 0; }

  int chart_index = 1;
  int chart_sheet_index = 0;
};

template <typename Object>
struct KeyAndUser {
  // Whether `read` gives the same for the two; a mixed value agrees with any other.
  template <typename Read>
  bool AgreeIn(Read read) const {
    return !Differ(std::invoke(read, key), std::invoke(read, user));
  }

  Object key;
  Object user;
};

// These activate embedded charts, the key's first, and throw when a chart is missing.
KeyAndUser<excel::ChartObject> ActivateChartObjects(WorkbookPair& books, int chart_index);
KeyAndUser<excel::Chart> ReachCharts(WorkbookPair& books, ChartReference chart);

}  // namespace checks
