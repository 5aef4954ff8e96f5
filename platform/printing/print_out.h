#pragma once

#include "excel/sheet.h"

namespace platform {

// Prints one copy of the sheet on the default printer, on as many A4 pages as its rows need. Needs a QGuiApplication
// for the fonts. Throws PrintError when there is no printer or its queue does not take the job.
void PrintOut(const excel::Worksheet& sheet);

}  // namespace platform
