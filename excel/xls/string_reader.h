#pragma once

#include <vector>

#include "excel/model/value.h"
#include "excel/xls/font_record.h"
#include "excel/xls/memory_budget.h"

namespace excel::xls {

// The texts of an SST record, with their font runs and phonetic guides.
std::vector<model::Value> ReadSharedStrings(Record record, const FontTable& fonts, MemoryBudget& budget);

// The text of a LABEL or a STRING record, or that of an RSTRING record with the font runs that follow it.
model::Value ReadInlineString(Record& record, const FontTable& fonts, MemoryBudget& budget);

}  // namespace excel::xls
