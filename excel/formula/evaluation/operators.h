#pragma once

#include "excel/formula/evaluation/arguments.h"

namespace excel::formula {

// An operator other than the parentheses. Those for references take references, the others single values.
// Excel takes the noise out of a difference that should be 0 only where that `is_last` in the formula.
Operand Operate(model::Operator operation, const Arguments& operands, bool is_last);

// For the six operators that compare.
bool Satisfies(std::weak_ordering order, model::Operator comparison);

}  // namespace excel::formula
