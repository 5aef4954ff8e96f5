#pragma once

#include <string>

#include "excel/format/format_code.h"

namespace excel::format {

// The magnitude of a number as a section shows it.
struct Shown {
  std::string text;
  // Rounded to nothing, so that it takes no minus sign.
  bool zero = false;
};

// Under a section with places for digits, or of literals alone.
Shown ShowNumber(double magnitude, Section section);

// Under "General": in at most 11 characters.
std::string GeneralText(double magnitude);

}  // namespace excel::format
