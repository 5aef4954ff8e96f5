#pragma once

#include "excel/plot/series_data.h"

namespace excel::plot {

struct Scale {
  double minimum = 0;
  double maximum = 0;
  double major_unit = 0;
};

// The scale of a value axis: what is set by hand, and the rest as Excel chooses it for a chart of the usual size.
// Throws when the chart has too many points to look at.
Scale ValueScale(const ChartSite& site, bool secondary);

}  // namespace excel::plot
