/*
 * Holds a magnitude as a string of significant digits and the position of its point, so that
 * scaling moves only the point and rounding works on decimal characters. The constructor and
 * Rounded both finish with DropTrailingZeros. It keeps one form for each value: no trailing zeros,
 * and zero as no digits with the point at 0.
 */
#include "excel/format/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace excel::format {
namespace {

constexpr int kSignificantDigits = 15;

}  // namespace

Decimal::Decimal(double number) {
  char text[32] = {};  // "d.dddddddddddddde+dd"
  std::to_chars(text, std::end(text), std::abs(number), std::chars_format::scientific, kSignificantDigits - 1);
  digits_.assign(1, text[0]).append(text + 2, kSignificantDigits - 1);
  point_ = std::atoi(text + kSignificantDigits + 2) + 1;
  DropTrailingZeros();
}

Decimal Decimal::Shifted(int places) const {
  Decimal shifted = *this;
  if (!IsZero()) shifted.point_ += places;
  return shifted;
}

Decimal Decimal::Rounded(int decimals) const {
  const int kept = point_ + decimals;
  if (kept >= std::ssize(digits_)) return *this;
  Decimal rounded = *this;
  std::string& digits = rounded.digits_;
  digits.resize(std::max(kept, 0));
  if (kept >= 0 && digits_[kept] >= '5') {
    // The carry drops trailing nines and raises the digit before them. If none is left, a new
    // first digit moves the point: 9.96 to one decimal goes from "99" to "1" with the point at 2,
    // which is 10.
    digits.resize(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits += '0';
      ++rounded.point_;
    }
    ++digits.back();
  }
  rounded.DropTrailingZeros();
  return rounded;
}

std::string Decimal::IntegerDigits() const {
  std::string digits = digits_;
  digits.resize(std::max(point_, 0), '0');
  return digits;
}

std::string Decimal::FractionDigits() const {
  if (point_ < 0) return std::string(-point_, '0') + digits_;
  return point_ < std::ssize(digits_) ? digits_.substr(point_) : "";
}

void Decimal::DropTrailingZeros() {
  digits_.resize(digits_.find_last_not_of('0') + 1);
  if (IsZero()) point_ = 0;
}

std::string ZeroPadded(long long number, size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace excel::format
