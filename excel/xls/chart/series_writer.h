#pragma once

#include "excel/xls/chart/part_writer.h"

namespace excel::xls::chart {

// `number` is the series' place in the chart, and `group` that of its ChartFormat, both from 0.
void WriteSeries(const PartWriter& parts, int number, int group);
// The categories and values as they are now, which follow the Chart block.
void WriteCache(const PartWriter& parts);

}  // namespace excel::xls::chart
