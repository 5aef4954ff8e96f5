#pragma once

#include <span>
#include <string>
#include <string_view>

#include "excel/format/format_code.h"

// Digits into the places "0", "#" and "?", with the literals that stand among them.
namespace excel::format {

using Symbols = std::span<const Symbol>;

int CountPlaces(Symbols symbols);

// As before the point: the digits end in the last place, and the first takes all that are too many.
std::string FillFromRight(Symbols symbols, std::string_view digits, bool grouped = false);

// As after the point: the digits begin in the first place. There are no more digits than places.
std::string FillFromLeft(Symbols symbols, std::string_view digits);

// What the commas and percent signs of a section do.
struct Scaling {
  bool grouped = false;
  int power_of_ten = 0;
};

// Takes out of the symbols the commas that group thousands or scale by them.
Scaling TakeScaling(std::vector<Symbol>& symbols);

}  // namespace excel::format
