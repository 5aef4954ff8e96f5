#pragma once

#include <string>
#include <string_view>

#include "excel/application.h"

namespace tools {

struct Question {
  // The position among all sheets; 0 for the workbook.
  int sheet = 0;
  // A cell, a defined name, "chart 1", or nothing for the sheet or the workbook itself.
  std::string_view target;
  // As Excel's object model spells it: "Axes(2).TickLabels.Font.Size".
  std::string_view member;
};

// "!mixed" where there is no single value. Throws where the read fails or the member is unknown.
std::string Answer(const excel::Application& application, const Question& question);

}  // namespace tools
