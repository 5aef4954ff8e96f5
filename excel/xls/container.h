#pragma once

#include <filesystem>

#include "excel/xls/record_reader.h"

// The compound file in which the records travel as the stream "Workbook".
namespace excel::xls {

// Throws with the reason when the file cannot be read, is of another kind or is damaged.
Bytes LoadWorkbookStream(const std::filesystem::path& file);

// Throws when the file cannot be written.
void SaveWorkbookStream(ByteView stream, const std::filesystem::path& file);

// Throws the Error of a file from before Excel 97.
[[noreturn]] void ThrowTooOld();

}  // namespace excel::xls
