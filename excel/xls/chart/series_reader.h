#pragma once

#include <vector>

#include "excel/model/chart.h"
#include "excel/xls/chart/block.h"
#include "excel/xls/chart_reader.h"

namespace excel::xls::chart {

// The series of the Chart block, without trendlines and error bars. `substream` holds the values that were last shown.
std::vector<model::Series> ReadSeries(const Block& substream, const Block& chart, const ChartLookups& lookups);

}  // namespace excel::xls::chart
