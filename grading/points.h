#pragma once

#include <string>
#include <string_view>

// Scores travel as the texts of the score boxes. These convert both ways, whatever the locale.
namespace grading {

// The pattern "0.00": halves round away from zero, and there is no "-0.00".
std::string TwoDecimals(double number);
// The same from the decimal number that the float stands for: 2.285f gives 2.29.
std::string TwoDecimals(float number);

// Written with two decimals and read back.
float RoundedPoints(float points);

// Up to 15 significant digits, without trailing zeros.
std::string PlainText(double number);

// The number at the head of the text; 0 where there is none, as in "" and "실격".
double LeadingNumber(std::string_view text);

// A text that is a number, with two decimals; any other text as it is.
std::string InScoreForm(std::string_view text);

}  // namespace grading
