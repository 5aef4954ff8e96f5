#pragma once

#include <string>

namespace excel::format {

// The magnitude of a finite number in the 15 decimal digits that Excel shows. Rounding these rather than the binary
// number is what makes 2.675 show as 2.68.
class Decimal {
 public:
  explicit Decimal(double number);

  bool IsZero() const { return digits_.empty(); }
  // The power of ten of the first digit; 0 for zero.
  int Exponent() const { return IsZero() ? 0 : point_ - 1; }
  // Times a power of ten.
  Decimal Shifted(int places) const;
  // Halves go up.
  Decimal Rounded(int decimals) const;

  // Without leading zeros, so empty below 1.
  std::string IntegerDigits() const;
  // Without trailing zeros, so empty for a whole number.
  std::string FractionDigits() const;

 private:
  void DropTrailingZeros();

  std::string digits_;
  // How many digits stand before the point; may lie outside them.
  int point_ = 0;
};

// With leading zeros up to the width.
std::string ZeroPadded(long long number, size_t width);

}  // namespace excel::format
