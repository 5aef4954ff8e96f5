#pragma once

#include <filesystem>
#include <string_view>

#include "grading/state.h"

namespace shell {

// Prints the scores and deductions of the set with this list text on the default printer, by way of a fresh print.xls
// in the program's folder. Throws a std::exception with a Korean reason, and leaves nothing open either way.
void PrintDeductionReport(const std::filesystem::path& program_folder, std::string_view set_text,
                          const grading::GradingState& state);

}  // namespace shell
