#pragma once

#include <span>
#include <vector>

#include "excel/xls/font_record.h"
#include "excel/xls/format_record.h"

// The XF records, which cells name by their place, and the palette.
namespace excel::xls {

// The XF of the cells that the file does not hold.
inline constexpr uint16_t kDefaultCellXf = 15;

model::CellStyle ReadXf(Record record, const FontTable& fonts, const FormatTable& formats);
void ReadPalette(Record record, model::Palette& palette);

// The XF and STYLE records: those that Excel expects of every workbook, and the workbook's own. Their fonts and
// formats go into the tables, of which `fonts` must still be empty. Throws when there are too many.
RecordWriter EncodeStyles(std::span<const model::CellStyle> styles, FontTable& fonts, FormatTable& formats);
// Where EncodeStyles puts a style.
uint16_t XfOf(model::StyleIndex style);
// Writes nothing for the default palette.
void WritePalette(const model::Palette& palette, RecordWriter& out);

}  // namespace excel::xls
