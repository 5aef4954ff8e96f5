/*
 * Provides the functions that choose, combine and test values. The choosing ones pick among
 * operands that the evaluator has already computed and hand them on whole, so a reference or a
 * matrix can come out. The tests read one value and treat an error as a value like any other,
 * whereas functions that need a truth value or a number convert it first.
 */
#include <cmath>

#include "excel/formula/evaluation/arguments.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;

// An argument that was left out gives 0.
Operand Chosen(const Operand& operand) {
  // Only an empty value is replaced. A reference to a blank cell is no Value here and passes on
  // unchanged.
  const auto* value = std::get_if<Value>(&operand);
  return value && value->IsEmpty() ? Value(0.0) : operand;
}

Operand If(const Arguments& arguments) {
  const size_t branch = arguments.Boolean(0) ? 1 : 2;
  // With two arguments and a false condition, branch is 2 and there is no such argument, so the
  // result is FALSE.
  return branch < arguments.size() ? Chosen(arguments[branch]) : Value(false);
}

Operand Ifs(const Arguments& arguments) {
  // Goes through pairs of condition and result and stops at the first true one, so later
  // conditions are not converted. A last argument without a partner is ignored.
  for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
    if (arguments.Boolean(i)) return arguments[i + 1];
  }
  return Value(ErrorCode::kNotAvailable);
}

Operand Choose(const Arguments& arguments) {
  const int choice = arguments.Integer(0);
  // Argument 0 is the choice itself, so with three arguments only 1 and 2 are valid.
  Require(choice >= 1 && choice < std::ssize(arguments), ErrorCode::kValue);
  return Chosen(arguments[choice]);
}

// AND is decided by any FALSE, and OR by any TRUE. Texts in cells do not count.
Function DecidedBy(bool deciding) {
  return [deciding](const Arguments& arguments) {
    // Stays #VALUE! when nothing counts. The first value that counts replaces it, and after that
    // only the deciding one can: TRUE, FALSE, TRUE under AND goes to TRUE, then FALSE, and stays
    // there.
    Value result(ErrorCode::kValue);
    arguments.ForEachValue([&](const Value& value, bool is_direct) {
      if (value.IsText() && !is_direct) return;
      const bool truth = ToBoolean(value);
      if (result.IsError() || truth == deciding) result = Value(truth);
    });
    return result;
  };
}

Function Is(bool (*test)(const Value&)) {
  return [test](const Arguments& arguments) { return Value(test(arguments.At(0))); };
}

bool IsNotAvailable(const Value& value) { return value == Value(ErrorCode::kNotAvailable); }

Function HasParity(int rest) {
  return [rest](const Arguments& arguments) {
    // Has to be tested before the conversion to a number, which would hide that it was a boolean.
    Require(!arguments.At(0).IsBoolean(), ErrorCode::kValue);
    // The sign is dropped first, so the remainder is 0 or 1 and never -1: -3.7 becomes 3 and
    // counts as odd.
    return Value(std::fmod(std::trunc(std::abs(arguments.Number(0))), 2) == rest);
  };
}

}  // namespace

FunctionTable LogicalFunctions() {
  return {
      {"AND", DecidedBy(false)},
      {"CHOOSE", Choose},
      {"FALSE", [](const Arguments&) { return Value(false); }},
      {"IF", If},
      {"IFERROR", [](const Arguments& arguments) { return arguments[arguments.At(0).IsError() ? 1 : 0]; }},
      {"IFS", Ifs},
      {"ISBLANK", Is([](const Value& value) { return value.IsEmpty(); })},
      {"ISERR", Is([](const Value& value) { return value.IsError() && !IsNotAvailable(value); })},
      {"ISERROR", Is([](const Value& value) { return value.IsError(); })},
      {"ISEVEN", HasParity(0)},
      {"ISLOGICAL", Is([](const Value& value) { return value.IsBoolean(); })},
      {"ISNA", Is(IsNotAvailable)},
      {"ISNONTEXT", Is([](const Value& value) { return !value.IsText(); })},
      {"ISNUMBER", Is([](const Value& value) { return value.IsNumber(); })},
      {"ISODD", HasParity(1)},
      {"ISREF", [](const Arguments& arguments) { return Value(std::holds_alternative<Areas>(arguments[0])); }},
      {"ISTEXT", Is([](const Value& value) { return value.IsText(); })},
      {"N", [](const Arguments& arguments) { return Value(arguments.At(0).IsText() ? 0 : arguments.Number(0)); }},
      {"NA", [](const Arguments&) { return Value(ErrorCode::kNotAvailable); }},
      {"NOT", [](const Arguments& arguments) { return Value(!arguments.Boolean(0)); }},
      {"OR", DecidedBy(true)},
      {"TRUE", [](const Arguments&) { return Value(true); }},
  };
}

}  // namespace excel::formula
