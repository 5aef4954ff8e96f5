#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "excel/model/sheet.h"
#include "excel/xls/record_type.h"

// What the reader and the writer of sheets both know of their records.
namespace excel::xls {

// The kind of a sheet in its BOUNDSHEET record.
enum class BoundKind : uint8_t { kWorksheet = 0, kMacro = 1, kChart = 2, kModule = 6 };

// The flags of a ROW record, which also hold the row's XF.
inline constexpr uint32_t kRowHidden = 0x0020;
inline constexpr uint32_t kRowCustomHeight = 0x0040;
inline constexpr uint32_t kRowHasStyle = 0x0080;
inline constexpr int kRowXfShift = 16;

inline constexpr uint16_t kColumnHidden = 0x0001;

// A formula's result is a number, unless its last two bytes are this mark. Then its first byte tells what it is.
inline constexpr uint16_t kNoNumber = 0xFFFF;
enum class ResultKind : uint8_t { kText, kBoolean, kError, kEmptyText };

// The only pane of a window that is not split.
inline constexpr uint8_t kTopLeftPane = 3;

inline constexpr std::array<std::pair<RecordType, double model::PageSetup::*>, 4> kMargins = {{
    {RecordType::kLeftMargin, &model::PageSetup::left_margin},
    {RecordType::kRightMargin, &model::PageSetup::right_margin},
    {RecordType::kTopMargin, &model::PageSetup::top_margin},
    {RecordType::kBottomMargin, &model::PageSetup::bottom_margin},
}};

}  // namespace excel::xls
