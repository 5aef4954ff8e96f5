#pragma once

#include <optional>

#include "excel/model/gradient.h"
#include "excel/xls/record_writer.h"

// The data of a GelFrame record.
namespace excel::xls::chart {

// Nothing where the fill is no gradient.
std::optional<model::Gradient> ReadGradient(Record record);
// Throws for a gradient that is no preset.
Fields MakeGradient(const model::Gradient& gradient);

}  // namespace excel::xls::chart
