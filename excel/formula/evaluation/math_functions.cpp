/*
 * Computes the arithmetic, rounding and loan functions. OfOne, OfTwo and Rounded wrap plain
 * functions on doubles so that these need not deal with arguments, and the others read their
 * arguments themselves. The loan functions share one equation, whose factors come from PlanOf, and
 * each solves it for another unknown.
 */
#include <cmath>
#include <numbers>

#include "excel/formula/evaluation/arguments.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;

// A result that is not finite becomes #NUM!, as everywhere.
Function OfOne(double (*function)(double)) {
  return [function](const Arguments& arguments) { return Value(function(arguments.Number(0))); };
}

Function OfTwo(double (*function)(double, double)) {
  return [function](const Arguments& arguments) {
    // Read in a statement of its own because C++ does not fix the order in which call arguments
    // are evaluated. If both are errors, the first one is thus reported.
    const double first = arguments.Number(0);
    return Value(function(first, arguments.Number(1)));
  };
}

Function Rounded(Rounding rounding) {
  return [rounding](const Arguments& arguments) {
    const double number = arguments.Number(0);
    return Value(RoundDecimal(number, arguments.Integer(1), rounding));
  };
}

double Modulo(double number, double divisor) {
  Require(divisor != 0, ErrorCode::kDivisionByZero);
  const double rest = std::fmod(number, divisor);
  // The remainder takes the sign of the divisor: for -7 and 3 fmod gives -1, which becomes 2, and
  // for 7 and -3 it gives 1, which becomes -2.
  return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

// How often the step goes into the number, for CEILING and FLOOR.
double Steps(double number, double step) {
  // A positive number with a negative step is refused, while a negative number may have either.
  Require(number <= 0 || step >= 0, ErrorCode::kNumber);
  // Rounded to 15 digits because 0.3 / 0.1 comes out just below 3 in binary, and FLOOR would lose
  // a whole step. A number of 0 returns before the division, so a step of 0 does not matter then.
  return number == 0 ? 0 : To15Digits(Divide(number, step));
}

double Ceiling(double number, double step) { return step == 0 ? 0 : std::ceil(Steps(number, step)) * step; }

double Floor(double number, double step) { return std::floor(Steps(number, step)) * step; }

// Rounds away from zero: 3 gives 4, and -3 gives -4.
double Even(double number) { return std::copysign(std::ceil(std::abs(number) / 2) * 2, number); }

// Also goes away from zero: 2 gives ceil(1.5) * 2 - 1 = 3, and -4 gives -5. 0 gives 1.
double Odd(double number) { return (std::ceil((std::abs(number) + 1) / 2) * 2 - 1) * (number < 0 ? -1 : 1); }

double Factorial(double number) {
  Require(number >= 0, ErrorCode::kNumber);
  double product = 1;
  // Stops once the product is infinite, at 171, so a huge number does not keep the loop going. A
  // fraction is ignored: 4.9 gives 24.
  for (int factor = 2; factor <= number && std::isfinite(product); ++factor) product *= factor;
  return product;
}

Value Logarithm(const Arguments& arguments) {
  const double number = arguments.Number(0);
  const double base = arguments.Number(1, 10);
  Require(number > 0 && base > 0, ErrorCode::kNumber);
  return Value(Divide(std::log10(number), std::log10(base)));
}

// A loan or a saving, for which present * growth + payment * annuity + future = 0.
struct Plan {
  // What 1 grows to over all periods.
  double growth = 1;
  // What payments of 1 in each period grow to by the end.
  double annuity = 0;
};

// From the rate, the number of periods, and the fifth argument: whether payments fall at the start of a period.
Plan PlanOf(const Arguments& arguments) {
  const double rate = arguments.Number(0);
  const double periods = arguments.Number(1);
  // The general formula would divide 0 by 0 here; without interest the payments simply add up.
  if (rate == 0) return {1, periods};
  const double growth = std::pow(1 + rate, periods);
  // With a rate of 0.1 and 2 periods, growth is 1.21 and the annuity 0.21 / 0.1 = 2.1. Payments at
  // the start earn one period more, which makes it 2.31.
  return {growth, (growth - 1) / rate * (arguments.Number(4) != 0 ? 1 + rate : 1)};
}

Value Payment(const Arguments& arguments) {
  const Plan plan = PlanOf(arguments);
  // Arguments 2 and 3 are the present and the future value here, but FutureValue and PresentValue
  // take the payment as argument 2. A loan of 1000 at 0.1 over 2 periods gives -1210 / 2.1, about
  // -576.19.
  return Value(-(arguments.Number(2) * plan.growth + arguments.Number(3)) / plan.annuity);
}

Value FutureValue(const Arguments& arguments) {
  const Plan plan = PlanOf(arguments);
  return Value(-(arguments.Number(2) * plan.annuity + arguments.Number(3) * plan.growth));
}

Value PresentValue(const Arguments& arguments) {
  const Plan plan = PlanOf(arguments);
  return Value(-(arguments.Number(2) * plan.annuity + arguments.Number(3)) / plan.growth);
}

Value SumOfProducts(const Arguments& arguments) {
  const Grid first = arguments.GridAt(0);
  std::vector<Grid> grids;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const Grid& grid = grids.emplace_back(arguments.GridAt(i));
    Require(grid.rows() == first.rows() && grid.columns() == first.columns(), ErrorCode::kValue);
  }
  double sum = 0;
  ForEachCell({{0, 0}, {first.rows() - 1, first.columns() - 1}}, [&](CellAddress position) {
    double product = 1;
    for (const Grid& grid : grids) {
      const Value value = grid.At(position);
      if (value.IsError()) throw value.error();
      // Anything but a number counts as 0 and so cancels its whole product: {1,2} with {3,"x"}
      // gives 3.
      product *= value.IsNumber() ? value.number() : 0;
    }
    sum += product;
  });
  return Value(sum);
}

}  // namespace

// SIGN tests for 0 itself, as copysign would give 1 or -1 there. INT rounds to 15 digits first, so
// that a number a hair below a whole one is not cut down to the one before.
FunctionTable MathFunctions() {
  return {
      {"ABS", OfOne([](double x) { return std::abs(x); })},
      {"CEILING", OfTwo(Ceiling)},
      {"EVEN", OfOne(Even)},
      {"EXP", OfOne([](double x) { return std::exp(x); })},
      {"FACT", OfOne(Factorial)},
      {"FLOOR", OfTwo(Floor)},
      {"FV", FutureValue},
      {"INT", OfOne([](double x) { return std::floor(To15Digits(x)); })},
      {"LN", OfOne([](double x) { return std::log(x); })},
      {"LOG", Logarithm},
      {"LOG10", Logarithm},
      {"MOD", OfTwo(Modulo)},
      {"ODD", OfOne(Odd)},
      {"PI", [](const Arguments&) { return Value(std::numbers::pi); }},
      {"PMT", Payment},
      {"POWER", OfTwo(Power)},
      {"PV", PresentValue},
      {"QUOTIENT", OfTwo([](double a, double b) { return std::trunc(Divide(a, b)); })},
      {"ROUND", Rounded(Rounding::kNearest)},
      {"ROUNDDOWN", Rounded(Rounding::kTowardZero)},
      {"ROUNDUP", Rounded(Rounding::kAwayFromZero)},
      {"SIGN", OfOne([](double x) { return x == 0 ? 0 : std::copysign(1, x); })},
      {"SQRT", OfOne([](double x) { return std::sqrt(x); })},
      {"SUMPRODUCT", SumOfProducts},
      {"TRUNC", Rounded(Rounding::kTowardZero)},
  };
}

}  // namespace excel::formula
