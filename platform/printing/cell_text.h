#pragma once

#include <QMarginsF>

#include "excel/sheet.h"
#include "platform/printing/canvas.h"

namespace platform {

// Between a cell's edges and its text.
inline constexpr QMarginsF kCellPadding(2, 1.5, 2, 1.5);

// The cell's value in its number format, in the font that its conditional formats give it.
Lettering LetteringOf(const excel::Worksheet& sheet, excel::CellAddress cell);

}  // namespace platform
