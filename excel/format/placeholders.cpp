/*
 * Puts decimal digits into the places of a format section and copies the literals among them.
 * TakeScaling is to run first: it reads what commas and percent signs mean and erases the commas
 * that group or scale, which the fill functions would otherwise copy as literals. Before the point
 * digits are aligned to the right, after it to the left, and a place without a digit shows its
 * padding.
 */
#include "excel/format/placeholders.h"

#include <algorithm>

namespace excel::format {
namespace {

using Kind = Symbol::Kind;

constexpr int kGroupSize = 3;

// What a place shows when there is no digit for it.
std::string_view Padding(const Symbol& place) {
  return place.text.front() == '0' ? "0" : place.text.front() == '?' ? " " : "";
}

}  // namespace

int CountPlaces(Symbols symbols) { return static_cast<int>(std::ranges::count(symbols, Kind::kDigit, &Symbol::kind)); }

std::string FillFromRight(Symbols symbols, std::string_view digits, bool grouped) {
  const int count = static_cast<int>(digits.size());
  int places_left = CountPlaces(symbols);
  // Of the next digit to be written; 0 for the ones.
  int position = std::max(count, places_left) - 1;
  std::string text;
  const auto write_down_to = [&](int last, std::string_view padding) {
    for (; position >= last; --position) {
      const std::string_view shown = position < count ? digits.substr(count - 1 - position, 1) : padding;
      text += shown;
      if (grouped && position > 0 && position % kGroupSize == 0 && !shown.empty()) text += shown == " " ? ' ' : ',';
    }
  };
  for (const Symbol& symbol : symbols) {
    if (symbol.kind == Kind::kDigit) {
      // Too many digits all go to the first place: 12345 in "00-0" gives "1234-5".
      write_down_to(--places_left, Padding(symbol));
    } else {
      text += symbol.text;
    }
  }
  // Without a place, the digits follow the literals: 12.5 under ".00" still shows its 12.
  write_down_to(0, "");
  return text;
}

std::string FillFromLeft(Symbols symbols, std::string_view digits) {
  std::string text;
  for (const Symbol& symbol : symbols) {
    if (symbol.kind != Kind::kDigit) {
      text += symbol.text;
    } else if (digits.empty()) {
      text += Padding(symbol);
    } else {
      text += digits.front();
      digits.remove_prefix(1);
    }
  }
  return text;
}

Scaling TakeScaling(std::vector<Symbol>& symbols) {
  Scaling scaling;
  for (size_t i = 0; i < symbols.size(); ++i) {
    if (symbols[i].kind == Kind::kPercent) scaling.power_of_ten += 2;
    if (symbols[i].kind != Kind::kDigit && symbols[i].kind != Kind::kPoint) continue;
    const auto commas = symbols.begin() + i + 1;
    const auto end = std::find_if(commas, symbols.end(), [](const Symbol& next) { return next.kind != Kind::kComma; });
    if (end == commas) continue;
    // Commas between places group, others divide by a thousand each: "#,##0,," groups and shifts
    // by -6.
    if (end != symbols.end() && end->kind == Kind::kDigit) {
      scaling.grouped = true;
    } else {
      scaling.power_of_ten -= kGroupSize * static_cast<int>(end - commas);
    }
    symbols.erase(commas, end);
  }
  return scaling;
}

}  // namespace excel::format
