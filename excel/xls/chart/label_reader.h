#pragma once

#include <map>

#include "excel/model/chart.h"
#include "excel/xls/chart/block.h"
#include "excel/xls/chart_reader.h"

namespace excel::xls::chart {

// A label may be set for a group, a series or a point, and each may be told twice: by the AttachedLabel of its
// DataFormat and, more fully, by a Text. This is one on its way down, with the last AttachedLabel that had a say in it.
struct LabelDraft {
  model::DataLabel label;
  std::optional<uint16_t> attached;
};

// By the index of their point, or kWholeSeries.
using LabelTexts = std::map<uint16_t, const Block*>;

LabelDraft ReadGroupLabel(const Block& group, const ChartLookups& lookups);
// Sets the labels of a series whose type is known. `whole` starts as the label of its group.
void ReadLabels(const Block& block, const LabelTexts& texts, LabelDraft whole, const ChartLookups& lookups,
                model::Series& series);

}  // namespace excel::xls::chart
