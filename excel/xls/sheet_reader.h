#pragma once

#include "excel/xls/globals_reader.h"

namespace excel::xls {

// Reads a sheet of any kind from its BOF up to and including its EOF.
void ReadSheet(RecordReader& stream, Globals& globals, model::Sheet& sheet);

}  // namespace excel::xls
