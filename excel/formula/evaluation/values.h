#pragma once

#include <compare>
#include <string>

#include "excel/model/dates.h"
#include "excel/model/value.h"

// Excel's rules for single values. Throughout the evaluation, an error value travels as a thrown model::ErrorCode.
namespace excel::formula {

inline constexpr size_t kMaxTextLength = 32767;

// An error throws itself, and a text that does not read as what is wanted throws #VALUE!.
double ToNumber(const model::Value& value, DateSystem dates);
std::string ToText(const model::Value& value);
bool ToBoolean(const model::Value& value);

// Numbers come before texts, and those before truth values; an empty value is the other's 0, "" or FALSE. Numbers count
// with 15 digits, and texts without their letter case. An error throws itself.
std::weak_ordering Compare(const model::Value& a, const model::Value& b);
bool AreOfOneKind(const model::Value& a, const model::Value& b);

enum class Rounding { kNearest, kAwayFromZero, kTowardZero };

// Rounds a finite number as it is shown with 15 digits, so that 2.675 gives 2.68 although its binary form is less.
double RoundDecimal(double number, int decimals, Rounding rounding);
double To15Digits(double number);

// The sum, or 0 where the two cancel but for the noise of their binary form.
double AddCancelling(double a, double b);
double Divide(double dividend, double divisor);
double Power(double base, double exponent);

}  // namespace excel::formula
