/*
 * Turns the magnitude of a number into text, under a section of a format code, under General, or
 * in plain form. ShowNumber first takes the commas out of the symbols and then picks one of four
 * ways: literals alone, a fraction, scientific or fixed. ShowScientific ends in ShowFixed for its
 * mantissa, and both fill digits that are already rounded into the places. GeneralText and
 * NumberText use no symbols; they write the number out and turn to the scientific form when that
 * gets too wide.
 */
#include "excel/format/numbers.h"

#include <algorithm>
#include <cmath>

#include "excel/format/decimal.h"
#include "excel/format/fraction.h"
#include "excel/format/number_format.h"
#include "excel/format/placeholders.h"

namespace excel::format {
namespace {

using Kind = Symbol::Kind;

// The symbols on both sides of the first one of a kind. Without such a one, all come before.
struct Halves {
  Symbols before;
  const Symbol* divider = nullptr;
  Symbols after;
};

Halves SplitAt(Symbols symbols, Kind kind) {
  const auto divider = std::ranges::find(symbols, kind, &Symbol::kind);
  if (divider == symbols.end()) return {symbols};
  return {{symbols.begin(), divider}, &*divider, {divider + 1, symbols.end()}};
}

Shown ShowFixed(const Decimal& number, const Halves& point, bool grouped) {
  const Decimal rounded = number.Rounded(CountPlaces(point.after));
  std::string text = FillFromRight(point.before, rounded.IntegerDigits(), grouped);
  // Rounding has left no more fraction digits than places, as FillFromLeft needs. The point is
  // written even if no digit follows.
  if (point.divider) text += point.divider->text + FillFromLeft(point.after, rounded.FractionDigits());
  return {std::move(text), rounded.IsZero()};
}

// With several places before the point, the exponent is a multiple of their number.
int ExponentFor(const Decimal& number, int integer_places) {
  if (number.IsZero()) return 0;
  if (integer_places == 0) return number.Exponent() + 1;
  // The floor keeps negative exponents right: with three places 0.5 has exponent -1, which becomes
  // -3 and shows 500E-3; 12345 has 4, which becomes 3.
  return static_cast<int>(std::floor(static_cast<double>(number.Exponent()) / integer_places)) * integer_places;
}

Shown ShowScientific(const Decimal& number, const Halves& halves, bool grouped) {
  const Halves point = SplitAt(halves.before, Kind::kPoint);
  const int integer_places = CountPlaces(point.before);
  const Decimal rounded = number.Rounded(CountPlaces(point.after) - ExponentFor(number, integer_places));
  // Rounding can carry into a new digit, so the exponent is taken anew: 9.99 under "0.0E+00"
  // rounds to 10, whose exponent 1 gives "1.0E+01".
  const int exponent = ExponentFor(rounded, integer_places);
  Shown shown = ShowFixed(rounded.Shifted(-exponent), point, grouped);
  const std::string& marker = halves.divider->text;
  shown.text += marker.front();
  if (exponent < 0 || marker.back() == '+') shown.text += exponent < 0 ? '-' : '+';
  shown.text += FillFromRight(halves.after, std::to_string(std::abs(exponent)));
  return shown;
}

std::string PlainText(const Decimal& number) {
  const std::string integer = number.IntegerDigits();
  const std::string fraction = number.FractionDigits();
  return (integer.empty() ? "0" : integer) + (fraction.empty() ? "" : "." + fraction);
}

std::string ScientificText(const Decimal& number) {
  const int exponent = number.Exponent();
  return PlainText(number.Shifted(-exponent)) + (exponent < 0 ? "E-" : "E+") + ZeroPadded(std::abs(exponent), 2);
}

}  // namespace

Shown ShowNumber(double magnitude, Section section) {
  // This must come before the splits below, since it erases from the vector that the halves point
  // into.
  const Scaling scaling = TakeScaling(section.symbols);
  if (!section.Has(Kind::kDigit) && !section.Has(Kind::kPoint)) return {FillFromLeft(section.symbols, "")};
  if (std::optional<Shown> fraction = ShowFraction(magnitude, section.symbols, scaling)) return *std::move(fraction);
  const Decimal number = Decimal(magnitude).Shifted(scaling.power_of_ten);
  const Halves exponent = SplitAt(section.symbols, Kind::kExponent);
  if (exponent.divider) return ShowScientific(number, exponent, scaling.grouped);
  return ShowFixed(number, SplitAt(section.symbols, Kind::kPoint), scaling.grouped);
}

std::string GeneralText(double magnitude) {
  constexpr int kWidth = 11;
  constexpr int kSmallestRoundedExponent = -4;
  constexpr int kMantissaDecimals = 5;
  const Decimal number(magnitude);
  const int exponent = number.Exponent();
  // A smaller number is written out only if none of the digits that its scientific form has is lost.
  const Decimal scientific = number.Rounded(kMantissaDecimals - exponent);
  // One character goes to the point and one to the digit that exponent 0 stands for: 123.456789123
  // has exponent 2 and keeps 7 decimals, 11 characters in all.
  const int decimals = std::max(0, kWidth - 2 - std::max(0, exponent));
  std::string plain = PlainText(exponent < kSmallestRoundedExponent ? scientific : number.Rounded(decimals));
  return plain.size() <= kWidth ? plain : ScientificText(scientific);
}

std::string NumberText(double number) {
  constexpr size_t kWidth = 20;
  if (!std::isfinite(number)) return std::string(model::ErrorText(model::ErrorCode::kNumber));
  const Decimal magnitude(number);
  const std::string plain = PlainText(magnitude);
  // The minus sign does not count towards the width.
  return (number < 0 ? "-" : "") + (plain.size() <= kWidth ? plain : ScientificText(magnitude));
}

}  // namespace excel::format
