#pragma once

#include <filesystem>
#include <string_view>

#include "excel/model/book.h"

namespace excel::xls {

// Writes an Excel 97-2003 file, encrypted unless the password is empty. Throws when that fails.
void WriteWorkbook(const model::Book& book, const std::filesystem::path& file, std::string_view password = {});

}  // namespace excel::xls
