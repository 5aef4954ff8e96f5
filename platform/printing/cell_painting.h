#pragma once

#include "excel/sheet.h"
#include "platform/printing/canvas.h"
#include "platform/printing/sheet_layout.h"

namespace platform {

// The fills, lines and texts of one page. Where a page break cuts a merged area, each part is drawn as a whole one:
// closed above and below, with the text in its middle.
void PaintCells(Canvas& canvas, const excel::Worksheet& sheet, const SheetLayout& layout, const excel::Area& page);

}  // namespace platform
