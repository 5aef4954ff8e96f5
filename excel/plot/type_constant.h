#pragma once

#include "excel/model/chart.h"

namespace excel::plot {

// The number that the object model gives as the series' ChartType: 51 for clustered columns.
int TypeConstant(const model::Series& series);

}  // namespace excel::plot
