/*
 * Rounds scores by way of their decimal text: a number is written with the digits its type can
 * vouch for and read back, which drops the binary tail before halves are judged.
 */
#include "grading/points.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace grading {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string Write(double number, std::chars_format format, int precision) {
  std::array<char, 320> text;  // The largest double has 309 digits.
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, format, precision).ptr};
}

double WithDigits(double number, int digits) {
  return LeadingNumber(Write(number, std::chars_format::general, digits));
}

}  // namespace

std::string TwoDecimals(double number) {
  // 1.005 * 100 gives 100.49999999999999, which would round to 100; at 15 digits it reads 100.5,
  // so the result is 1.01.
  const double hundredths = std::round(WithDigits(number * 100, kDoubleDigits));
  return Write(hundredths == 0 ? 0 : hundredths / 100, std::chars_format::fixed, 2);
}

std::string TwoDecimals(float number) { return TwoDecimals(WithDigits(number, kFloatDigits)); }

float RoundedPoints(float points) { return static_cast<float>(LeadingNumber(TwoDecimals(points))); }

std::string PlainText(double number) { return Write(number, std::chars_format::general, kDoubleDigits); }

double LeadingNumber(std::string_view text) {
  // std::from_chars skips no spaces itself. For a blank text the search gives npos, which the
  // minimum turns into the whole length.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string InScoreForm(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "5" becomes "5.00", while " 5" and "5점" stay as they are.
  return error == std::errc() && end == text.data() + text.size() ? TwoDecimals(number) : std::string(text);
}

}  // namespace grading
