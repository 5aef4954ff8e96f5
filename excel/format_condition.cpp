/*
 * Judges whether a conditional format rule holds for a cell, prints its formulas and applies its
 * font settings. HoldsAt evaluates the formulas with the tested cell as their base, so relative
 * references move with it, while Printed bases them on the active cell. An expression rule is
 * decided by its first result alone; a cell value rule compares the cell's value with one or two
 * bounds through Satisfies.
 */
#include "excel/format_condition.h"

#include <compare>
#include <optional>

#include "excel/formula/calculate.h"
#include "excel/formula/evaluation/values.h"
#include "excel/formula/print.h"

namespace excel {
namespace {

using model::RuleOperator;
using model::Value;

bool HasTwoBounds(const model::ConditionalRule& rule) {
  return rule.type == model::RuleType::kCellValue &&
         (rule.comparison == RuleOperator::kBetween || rule.comparison == RuleOperator::kNotBetween);
}

bool Satisfies(const Value& value, RuleOperator comparison, const Value& bound, const Value& other_bound) {
  const std::weak_ordering order = formula::Compare(value, bound);
  const std::weak_ordering other_order = formula::Compare(value, other_bound);
  // The value lies outside when it is on the same side of both bounds, so these may come in either
  // order: 5 is between 10 and 1. A value equal to a bound is inside.
  const bool outside = order != 0 && order == other_order;
  switch (comparison) {
    case RuleOperator::kBetween:
      return !outside;
    case RuleOperator::kNotBetween:
      return outside;
    case RuleOperator::kEqual:
      return order == 0;
    case RuleOperator::kNotEqual:
      return order != 0;
    case RuleOperator::kGreater:
      return order > 0;
    case RuleOperator::kLess:
      return order < 0;
    case RuleOperator::kGreaterOrEqual:
      return order >= 0;
    case RuleOperator::kLessOrEqual:
      return order <= 0;
    case RuleOperator::kNone:
      break;
  }
  return false;
}

}  // namespace

int FormatCondition::Operator() const {
  if (rule_.type != model::RuleType::kCellValue) throw Error("수식 조건에는 비교 연산자가 없습니다");
  return static_cast<int>(rule_.comparison);
}

std::string FormatCondition::Formula1() const { return Printed(rule_.formula1); }

// The null formula makes Printed throw for a rule without two bounds.
std::string FormatCondition::Formula2() const { return Printed(HasTwoBounds(rule_) ? rule_.formula2 : nullptr); }

bool FormatCondition::HoldsAt(CellAddress cell) const {
  const model::Sheet& sheet = link_.sheet();
  const auto result_of = [&](const model::FormulaPtr& formula) {
    // An error stands in for a formula that is absent or gives no result, and no rule holds on an
    // error.
    const Value failed(model::ErrorCode::kValue);
    return formula ? formula::Evaluate(*formula, {link_.book(), &sheet, cell}, link_.document().now).value_or(failed)
                   : failed;
  };
  const Value first = result_of(rule_.formula1);
  if (rule_.type == model::RuleType::kExpression) {
    return first.IsBoolean() ? first.boolean() : first.IsNumber() && first.number() != 0;
  }
  const Value second = HasTwoBounds(rule_) ? result_of(rule_.formula2) : first;
  const model::Cell* held = sheet.FindCell(cell);
  const Value value = held ? held->value : Value();
  return !value.IsError() && !first.IsError() && !second.IsError() && Satisfies(value, rule_.comparison, first, second);
}

void FormatCondition::ApplyTo(model::Font& font) const {
  // What the rule leaves unset stays as the font has it.
  font.bold = rule_.bold.value_or(font.bold);
  font.italic = rule_.italic.value_or(font.italic);
  font.color = rule_.font_color.value_or(font.color);
}

std::string FormatCondition::Printed(const model::FormulaPtr& formula) const {
  if (!formula) throw Error("조건에 그 수식이 없습니다");
  const model::Sheet& sheet = link_.sheet();
  return "=" + formula::Print(*formula, {link_.book(), &sheet, sheet.active_cell}, formula::Notation::kA1);
}

}  // namespace excel
