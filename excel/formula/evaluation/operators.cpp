/*
 * Carries out one operator on operands that are already there. Operate sends the operators for
 * references to Combine, which gives areas, and turns the results of all but the plus sign among
 * the others into a single value. Comparisons take two steps: Compare orders the operands, and
 * Satisfies tells whether that order fits the operator.
 */
#include "excel/formula/evaluation/operators.h"

#include <algorithm>

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Operator;
using model::Value;

constexpr size_t kAreaSteps = 4;

// Pairs each area on the left with each on the right, so cells common to several pairs appear
// several times. A1:C3 and B2:D5 share B2:C3: the greater of the first corners and the lesser of
// the last ones.
Areas Intersection(const Areas& left, const Areas& right) {
  Areas common;
  for (const auto& [sheet, a] : left) {
    for (const auto& [other_sheet, b] : right) {
      Require(sheet == other_sheet, ErrorCode::kValue);
      if (!a.Intersects(b)) continue;
      common.push_back({sheet,
                        {{std::max(a.first.row, b.first.row), std::max(a.first.column, b.first.column)},
                         {std::min(a.last.row, b.last.row), std::min(a.last.column, b.last.column)}}});
    }
  }
  // Areas must hold at least one area, so having nothing in common is an error and not an empty
  // list.
  Require(!common.empty(), ErrorCode::kNull);
  return common;
}

Cells Bounds(const Areas& areas) {
  Cells bounds = areas.front();
  for (const Cells& cells : areas) {
    Require(cells.sheet == bounds.sheet, ErrorCode::kValue);
    bounds.area = Enclosing(bounds.area, cells.area);
  }
  return bounds;
}

Areas Combine(Operator operation, const Arguments& operands) {
  Areas areas = AreasOf(operands[0]);
  const Areas& right = AreasOf(operands[1]);
  operands.workspace().Spend(areas.size() * right.size() * kAreaSteps);
  if (operation == Operator::kIntersect) return Intersection(areas, right);
  // A union keeps duplicates: a cell named on both sides is there twice. A range instead takes the
  // bounds of all areas from both sides.
  areas.insert(areas.end(), right.begin(), right.end());
  return operation == Operator::kUnion ? areas : Areas{Bounds(areas)};
}

double Arithmetic(Operator operation, const Arguments& operands, bool is_last) {
  const double a = operands.Number(0);
  const double b = operands.Number(1);
  switch (operation) {
    case Operator::kAdd:
      return is_last ? AddCancelling(a, b) : a + b;
    case Operator::kSubtract:
      return is_last ? AddCancelling(a, -b) : a - b;
    case Operator::kMultiply:
      return a * b;
    case Operator::kDivide:
      return Divide(a, b);
    case Operator::kPower:
      return Power(a, b);
    case Operator::kMinus:
      return -a;
    default:
      // The percent sign ends up here: 50 gives 0.5. Like the minus sign it leaves `b` unused.
      return a / 100;
  }
}

}  // namespace

Operand Operate(Operator operation, const Arguments& operands, bool is_last) {
  if (IsReferenceOperator(operation)) return Combine(operation, operands);
  if (operation == Operator::kPlus) return operands[0];
  if (operation == Operator::kJoin) {
    // A statement of its own, because C++ does not fix which side of + is evaluated first; this
    // way the left text is read before the right one.
    const std::string left = operands.Text(0);
    return Value(left + operands.Text(1));
  }
  // Relies on the six comparisons standing side by side in the enumeration, from kLess to
  // kNotEqual.
  if (operation >= Operator::kLess && operation <= Operator::kNotEqual) {
    return Value(Satisfies(Compare(operands.At(0), operands.At(1)), operation));
  }
  return Value(Arithmetic(operation, operands, is_last));
}

bool Satisfies(std::weak_ordering order, Operator comparison) {
  switch (comparison) {
    case Operator::kLess:
      return order < 0;
    case Operator::kLessOrEqual:
      return order <= 0;
    case Operator::kGreaterOrEqual:
      return order >= 0;
    case Operator::kGreater:
      return order > 0;
    case Operator::kNotEqual:
      return order != 0;
    default:
      return order == 0;
  }
}

}  // namespace excel::formula
