#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "excel/model/book.h"

namespace excel::xls {

// Reads an Excel 97-2003 file. The password of an unprotected file is ignored. Throws with the reason when the file
// is missing, of another kind, damaged or protected by another password.
model::Book ReadWorkbook(const std::filesystem::path& file, std::string_view password);

// The same from the records alone, as they stand in the file's "Workbook" stream.
model::Book ReadWorkbookStream(std::vector<uint8_t> stream, std::string_view password);

}  // namespace excel::xls
