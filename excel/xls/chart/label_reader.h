#pragma once

#include <map>

#include "excel/model/chart.h"
#include "excel/xls/chart/block.h"
#include "excel/xls/chart_reader.h"

namespace excel::xls::chart {

// A label may be set for a group, a series or a point, and each may be told twice: by the AttachedLabel of its
// DataFormat and, more fully, by a Text.
struct LabelRecords {
  const Block& group;
  const Block& series;
  // By the index of their point, or kWholeSeries.
  const std::map<uint16_t, const Block*>& texts;
};

// Sets the labels of a series whose type is known.
void ReadLabels(const LabelRecords& records, const ChartLookups& lookups, model::Series& series);

}  // namespace excel::xls::chart
