#pragma once

#include <string>
#include <string_view>

#include "resources/practice/task.h"

// The tasks of the calculation sheet.
namespace practice {

// How the page names the functions and operators of a list such as "RANK;&": all to be used, or one to be chosen.
std::string UseAll(std::string_view functions);
std::string UseOneOf(std::string_view functions);

// For results that are texts.
inline constexpr std::string_view kTextResult = "General";

struct Calculation {
  std::string_view range;
  // That of the range's first cell.
  std::string_view formula;
  // The starting workbook has it: in a cell without a format, Excel would pick one that suits the formula.
  std::string_view number_format;
  // What to work out, as a sentence, and how: one or more lines.
  std::string_view wording;
  std::string_view details;
  std::string functions;
};

Task Calculate(const Calculation& calculation);

}  // namespace practice
