#pragma once

#include <string>
#include <string_view>

// The numerals of [DBNum1] to [DBNum4]: 한자, 갖은자, full-width digits and 한글. Any other number leaves the text
// alone.
namespace excel::format {

// Digit for digit: "2005" is "이영영오".
std::string SpellDigits(std::string_view text, int numerals);

// Amounts are written "일십이", dates "십이".
enum class LeadingOne { kWritten, kOmitted };

// The whole number that the text begins with by its units, the rest digit for digit: "2005" is "이천오".
std::string SpellNumber(std::string_view text, int numerals, LeadingOne one);

}  // namespace excel::format
