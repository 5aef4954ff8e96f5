/*
 * Gives functions their operands as grids, numbers or visited values, and throws a
 * model::ErrorCode where one does not fit. Numbers rests on ForEachValue, which tells direct
 * values from those in areas and matrices.
 */
#include "excel/formula/evaluation/arguments.h"

#include <algorithm>
#include <cmath>

namespace excel::formula {

Grid Arguments::TableAt(size_t index) const {
  const auto* value = std::get_if<model::Value>(&operands_[index]);
  if (value && value->IsError()) throw value->error();
  return GridAt(index);
}

Grid Arguments::CellsAt(size_t index) const {
  Require(AreasOf(operands_[index]).size() == 1, model::ErrorCode::kValue);
  return GridAt(index);
}

int Arguments::Integer(size_t index, int absent) const {
  constexpr double kLimit = 1e8;
  const double number = std::clamp(Number(index, absent), -kLimit, kLimit);
  // Rounding first saves numbers just below a whole one: 28.999999999999996 gives 29, while 2.7 is
  // cut to 2. The clamp before keeps the cast within an int.
  return static_cast<int>(number == std::trunc(number) ? number : To15Digits(number));
}

void Arguments::ForEachValue(const Visitor& visit) const {
  const auto visit_within = [&](const Operand& operand) {
    Grid(operand, workspace_).ForEachValue([&](CellAddress, const model::Value& value) { visit(value, false); });
  };
  for (const Operand& operand : operands_) {
    if (const auto* areas = std::get_if<Areas>(&operand)) {
      // Areas are visited one by one, so a cell in two of them counts twice.
      for (const Cells& cells : *areas) visit_within(Areas{cells});
    } else if (const auto* value = std::get_if<model::Value>(&operand)) {
      visit(*value, true);
    } else {
      visit_within(operand);
    }
  }
}

std::vector<double> Arguments::Numbers() const {
  std::vector<double> numbers;
  ForEachValue([&](const model::Value& value, bool is_direct) {
    // Errors are let through so that ToNumber throws them; text and booleans within an area are
    // skipped.
    if (is_direct || value.IsNumber() || value.IsError()) numbers.push_back(ToNumber(value, dates()));
  });
  return numbers;
}

}  // namespace excel::formula
