#include "excel/format/fraction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "excel/format/decimal.h"

namespace excel::format {
namespace {

using Kind = Symbol::Kind;

constexpr int kMostDenominatorPlaces = 7;
// Keeps the products of the numbers below finite.
constexpr double kLargestValue = 1e290;

struct Ratio {
  double numerator;
  double denominator;
};

// The symbols of a fraction in their order, but for the slash.
struct Layout {
  Symbols whole;
  Symbols numerator;
  Symbols denominator;
  Symbols tail;
};

bool IsPlace(const Symbol& symbol) { return symbol.kind == Kind::kDigit; }

bool IsNumeral(const Symbol& symbol) {
  return symbol.text.size() == 1 && symbol.text[0] >= '0' && symbol.text[0] <= '9';
}

std::optional<Layout> LayoutOf(Symbols symbols) {
  const auto slash = std::ranges::find(symbols, Kind::kSlash, &Symbol::kind);
  if (slash == symbols.end()) return std::nullopt;
  const auto numerator = std::find_if_not(std::reverse_iterator(slash), symbols.rend(), IsPlace).base();
  const auto tail = std::find_if_not(slash + 1, symbols.end(),
                                     [](const Symbol& symbol) { return IsPlace(symbol) || IsNumeral(symbol); });
  if (numerator == slash || tail == slash + 1) return std::nullopt;
  return Layout{{symbols.begin(), numerator}, {numerator, slash}, {slash + 1, tail}, {tail, symbols.end()}};
}

// The last convergent of the number's continued fraction whose denominator stays below the limit.
Ratio Approximate(double number, double limit) {
  Ratio older = {1, 0};
  Ratio ratio = {std::floor(number), 1};
  for (double rest = number - ratio.numerator; rest > 0;) {
    // A term may fall just short of the whole number that it stands for. So it does in Excel, which shows 0.3 as 2/7.
    const double term = std::floor(1 / rest);
    const Ratio next = {term * ratio.numerator + older.numerator, term * ratio.denominator + older.denominator};
    if (next.denominator >= limit) break;
    older = std::exchange(ratio, next);
    rest = 1 / rest - term;
  }
  return ratio;
}

Ratio RatioFor(double number, Symbols denominator) {
  const int places = std::min(static_cast<int>(denominator.size()), kMostDenominatorPlaces);
  if (IsPlace(denominator.front())) return Approximate(number, std::pow(10, places));
  double fixed = 0;
  for (const Symbol& symbol : denominator.first(places))
    fixed = fixed * 10 + (IsNumeral(symbol) ? symbol.text[0] - '0' : 0);
  fixed = std::max(fixed, 1.0);
  return {std::round(number * fixed), fixed};
}

std::string Digits(double whole) { return Decimal(whole).IntegerDigits(); }

std::string DenominatorText(Symbols symbols, double denominator) {
  if (!IsPlace(symbols.front())) return Digits(denominator);
  // Its blanks go to the right, so that the slashes of a column line up.
  std::string text = FillFromRight(symbols, Digits(denominator));
  std::rotate(text.begin(), text.begin() + text.find_first_not_of(' '), text.end());
  return text;
}

}  // namespace

std::optional<Shown> ShowFraction(double magnitude, Symbols symbols, Scaling scaling) {
  const std::optional<Layout> layout = LayoutOf(symbols);
  if (!layout) return std::nullopt;
  const double number = std::fmin(magnitude * std::pow(10, scaling.power_of_ten), kLargestValue);
  const bool mixed = CountPlaces(layout->whole) > 0;
  double whole = mixed ? std::floor(number) : 0;
  Ratio ratio = RatioFor(number - whole, layout->denominator);
  if (mixed && ratio.numerator == ratio.denominator) {
    ++whole;
    ratio.numerator = 0;
  }
  const bool zero = whole == 0 && ratio.numerator == 0;
  std::string fraction = FillFromRight(layout->numerator, ratio.numerator == 0 ? "0" : Digits(ratio.numerator)) + "/" +
                         DenominatorText(layout->denominator, ratio.denominator);
  if (mixed && ratio.numerator == 0 && layout->numerator.back().text != "0") std::ranges::fill(fraction, ' ');
  const std::string whole_text = FillFromRight(layout->whole, mixed && zero ? "0" : Digits(whole), scaling.grouped);
  return Shown{whole_text + fraction + FillFromLeft(layout->tail, ""), zero};
}

}  // namespace excel::format
