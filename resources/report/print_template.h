#pragma once

#include <filesystem>

namespace resources {

// Writes the report's template workbook, which the program carries, byte for byte. Throws platform::FileError.
void WritePrintTemplate(const std::filesystem::path& file);

}  // namespace resources
