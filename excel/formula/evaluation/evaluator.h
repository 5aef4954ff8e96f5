#pragma once

#include <optional>

#include "excel/formula/evaluation/operand.h"

namespace excel::formula {

// The result of a formula that stands in the cell, from the results that the cells hold: a value or a matrix.
// Empty when it cannot be evaluated. Throws OutOfWork.
std::optional<Operand> Compute(const model::Formula& formula, const model::Sheet* sheet, CellAddress cell,
                               Workspace& workspace);

// What of that result the cell shows.
model::Value ResultIn(CellAddress cell, const Operand& result, const model::Formula& formula, Workspace& workspace);

}  // namespace excel::formula
