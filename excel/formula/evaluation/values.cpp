/*
 * Converts single values to numbers, texts and truth values, orders them, and does the arithmetic
 * that has to agree with 15 shown digits instead of the raw bits of a double. The conversions and
 * Compare throw the code of an error value, so they never return one. Compare gives an empty value
 * the kind of its partner, then goes by kind, and last by content.
 */
#include "excel/formula/evaluation/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "excel/format/decimal.h"
#include "excel/format/number_format.h"
#include "excel/format/typed_number.h"
#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;

constexpr int kDigitCount = 15;
constexpr int kMaxDecimals = std::numeric_limits<double>::max_exponent10;
// Numbers that differ by more than this share differ within 15 digits.
constexpr double kClearDifference = 1e-13;
constexpr double kNoise = 4 * std::numeric_limits<double>::epsilon();

// `fallback` stands in for a number beyond the range of a double.
double ReadNumber(std::string_view text, double fallback) {
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

int KindOrder(const Value& value) { return value.IsNumber() ? 0 : value.IsText() ? 1 : value.IsBoolean() ? 2 : 3; }

Value NothingLike(const Value& other) {
  return other.IsText() ? Value("") : other.IsBoolean() ? Value(false) : Value(0.0);
}

// Punctuation sorts before the digits and the letters. The bytes of UTF-8 keep Hangul in its order.
int SortKey(unsigned char byte) {
  // '-' keeps 45, '1' becomes 305, and 'a' and 'A' both become 321. The parameter is unsigned
  // because a signed char above 0x7F would be negative and sort first.
  constexpr int kAfterPunctuation = 0x100;
  if (byte >= 'a' && byte <= 'z') byte -= 'a' - 'A';
  const bool is_punctuation = byte < 0x80 && !(byte >= '0' && byte <= '9') && !(byte >= 'A' && byte <= 'Z');
  return is_punctuation ? byte : byte + kAfterPunctuation;
}

std::weak_ordering CompareTexts(const std::string& a, const std::string& b) {
  return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                [](char x, char y) { return SortKey(x) <=> SortKey(y); });
}

std::weak_ordering CompareNumbers(double a, double b) {
  // Spares clearly different numbers the costly trip through text. 0.1+0.2 and 0.3 are close, and
  // both read 0.3 with 15 digits, so they are equal.
  const bool is_close = std::abs(a - b) <= std::abs(a) * kClearDifference;
  if (a == b || (is_close && To15Digits(a) == To15Digits(b))) return std::weak_ordering::equivalent;
  return a < b ? std::weak_ordering::less : std::weak_ordering::greater;
}

}  // namespace

double ToNumber(const Value& value, DateSystem dates) {
  if (value.IsNumber()) return value.number();
  if (value.IsError()) throw value.error();
  if (!value.IsText()) return value.IsBoolean() && value.boolean() ? 1 : 0;
  const std::optional<double> number = format::ReadTypedNumber(Trimmed(value.text()), dates);
  if (!number || !std::isfinite(*number)) throw ErrorCode::kValue;
  return *number;
}

std::string ToText(const Value& value) {
  if (value.IsError()) throw value.error();
  if (value.IsNumber()) return format::NumberText(value.number());
  if (value.IsBoolean()) return value.boolean() ? "TRUE" : "FALSE";
  return value.IsText() ? value.text() : "";
}

bool ToBoolean(const Value& value) {
  // No text gets as far as ToNumber here, so the date system has no effect.
  if (!value.IsText()) return ToNumber(value, DateSystem::k1900) != 0;
  const std::string text = UpperCase(value.text());
  if (text != "TRUE" && text != "FALSE") throw ErrorCode::kValue;
  return text == "TRUE";
}

std::weak_ordering Compare(const Value& a, const Value& b) {
  if (a.IsError()) throw a.error();
  if (b.IsError()) throw b.error();
  // Two empty values end up equal: the first becomes 0, and then the second does too.
  if (a.IsEmpty()) return Compare(NothingLike(b), b);
  if (b.IsEmpty()) return Compare(a, NothingLike(a));
  if (!AreOfOneKind(a, b)) return KindOrder(a) <=> KindOrder(b);
  if (a.IsNumber()) return CompareNumbers(a.number(), b.number());
  if (a.IsText()) return CompareTexts(a.text(), b.text());
  return a.boolean() <=> b.boolean();
}

// KindOrder gives empty values and errors the same rank, so emptiness has to be compared as well.
bool AreOfOneKind(const Value& a, const Value& b) { return KindOrder(a) == KindOrder(b) && a.IsEmpty() == b.IsEmpty(); }

double RoundDecimal(double number, int decimals, Rounding rounding) {
  decimals = std::clamp(decimals, -kMaxDecimals, kMaxDecimals);
  const format::Decimal units = format::Decimal(number).Shifted(decimals);
  // Without this exit, kAwayFromZero would turn an exact 3 into 4.
  if (units.FractionDigits().empty()) return To15Digits(number);
  const format::Decimal kept = rounding == Rounding::kNearest ? units.Rounded(0) : units;
  // Counts units without the sign, which copysign puts back. 2.675 at 2 decimals is 267.5 units:
  // kNearest makes it 268, kAwayFromZero 267 + 1 and kTowardZero 267, and "268e-2" then reads as
  // 2.68. The leading "0" gives stoll a digit even where the integer part has none.
  const int64_t count = std::stoll("0" + kept.IntegerDigits()) + (rounding == Rounding::kAwayFromZero ? 1 : 0);
  return std::copysign(ReadNumber(std::to_string(count) + "e" + std::to_string(-decimals), number), number);
}

// The largest double rounds up past the range at 15 digits, so the fallback returns it unchanged.
double To15Digits(double number) {
  char text[2 * kDigitCount];
  return ReadNumber({text, std::to_chars(text, std::end(text), number, std::chars_format::general, kDigitCount).ptr},
                    number);
}

// 0.1+0.2 and -0.3 add up to about 5.6e-17, less than 0.3 * kNoise (about 2.7e-16), and so give 0.
double AddCancelling(double a, double b) { return std::abs(a + b) <= std::abs(a) * kNoise ? 0 : a + b; }

double Divide(double dividend, double divisor) {
  if (divisor == 0) throw ErrorCode::kDivisionByZero;
  return dividend / divisor;
}

// -8 to the power of 1/3 gives -2, because 1 / exponent is the odd number 3.
double Power(double base, double exponent) {
  if (base == 0 && exponent <= 0) throw exponent == 0 ? ErrorCode::kNumber : ErrorCode::kDivisionByZero;
  // Excel takes the odd roots of negative numbers.
  if (base < 0 && std::abs(exponent) < 1 && std::abs(std::fmod(1 / exponent, 2)) == 1)
    return -std::pow(-base, exponent);
  return std::pow(base, exponent);
}

}  // namespace excel::formula
