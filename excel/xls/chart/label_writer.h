#pragma once

#include "excel/xls/chart/part_writer.h"

namespace excel::xls::chart {

// Within the DataFormat of a series or a point; nothing for a label that shows nothing.
void WriteAttachedLabel(const model::DataLabel& label, RecordWriter& out);
// The Texts of all labels, which must be the last children of the Chart.
void WriteLabelTexts(const PartWriter& parts);

}  // namespace excel::xls::chart
