#pragma once

#include <span>
#include <vector>

#include "excel/model/address.h"
#include "excel/model/value.h"
#include "excel/xls/memory_budget.h"
#include "excel/xls/record_writer.h"

// Groups of fields that several records have.
namespace excel::xls {

inline constexpr size_t kAreaSize = 8;

// A count and that many areas. They are cut to the sheet, and those of which nothing is left are dropped.
std::vector<Area> ReadAreas(Record& record, MemoryBudget& budget);
Fields EncodeArea(const Area& area);
Fields EncodeAreas(std::span<const Area> areas);

// No cell holds an infinity or a NaN: they give #NUM!.
model::Value NumberValue(double number);
// A number packed into four bytes.
model::Value DecodeRk(uint32_t rk);

// A byte for the truth value or the error, and one that tells which of the two it is.
model::Value ReadBooleanOrError(Record& record);
Fields EncodeBooleanOrError(const model::Value& value);

}  // namespace excel::xls
