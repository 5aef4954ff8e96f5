#pragma once

#include <string_view>

#include "excel/sheet.h"
#include "grading/state.h"

namespace shell {

// Enters the set's name, the four scores and a row for each deduction in the template's sheet. Throws excel::Error.
void FillReport(const excel::Worksheet& sheet, std::string_view set_text, const grading::GradingState& state);

}  // namespace shell
