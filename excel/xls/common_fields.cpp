/*
 * Reads and writes small groups of fields that several records share, and turns packed or raw
 * numbers into values of the model. Both number paths end in `NumberValue`, so neither lets a
 * non-finite double through.
 */
#include "excel/xls/common_fields.h"

#include <algorithm>
#include <cmath>

namespace excel::xls {

std::vector<Area> ReadAreas(Record& record, MemoryBudget& budget) {
  std::vector<Area> areas;
  // The count is not relied on alone: if it says 5 but 20 bytes remain, two areas are read and the
  // loop ends.
  for (size_t count = record.U16(); count > 0 && record.Remaining() >= kAreaSize; --count) {
    budget.Spend(MemoryBudget::kListEntry);
    Area area;
    area.first.row = record.U16();
    area.last.row = record.U16();
    area.first.column = record.U16();
    area.last.column = std::min<int>(record.U16(), kColumnCount - 1);
    if (area.Rows() > 0 && area.Columns() > 0) areas.push_back(area);
  }
  return areas;
}

Fields EncodeArea(const Area& area) {
  return Fields().U16(area.first.row).U16(area.last.row).U16(area.first.column).U16(area.last.column);
}

Fields EncodeAreas(std::span<const Area> areas) {
  Fields fields;
  fields.U16(areas.size());
  for (const Area& area : areas) fields.Append(EncodeArea(area));
  return fields;
}

model::Value NumberValue(double number) {
  return std::isfinite(number) ? model::Value(number) : model::Value(model::ErrorCode::kNumber);
}

// The two low bits choose the form. 0xC0E7 has both set: shifted right by two it is 12345, and
// divided by 100 it gives 123.45. The signed shift keeps negative integers negative.
model::Value DecodeRk(uint32_t rk) {
  constexpr uint32_t kHundredths = 0x1;
  constexpr uint32_t kInteger = 0x2;
  // The other 30 bits are a signed integer, or the first 30 of a double.
  const double number = rk & kInteger ? static_cast<int32_t>(rk) >> 2 : std::bit_cast<double>(uint64_t{rk >> 2} << 34);
  return NumberValue(rk & kHundredths ? number / 100 : number);
}

model::Value ReadBooleanOrError(Record& record) {
  const uint8_t content = record.U8();
  return record.U8() ? model::Value(static_cast<model::ErrorCode>(content)) : model::Value(content != 0);
}

Fields EncodeBooleanOrError(const model::Value& value) {
  return Fields().U8(value.IsError() ? static_cast<uint8_t>(value.error()) : value.boolean()).U8(value.IsError());
}

}  // namespace excel::xls
