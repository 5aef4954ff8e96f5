#pragma once

#include <optional>

#include "excel/formula/site.h"

// `now` is what TODAY and NOW give. A cell whose formula cannot be evaluated keeps its result.
namespace excel::formula {

// The formula's result from the results that the cells hold; empty when it cannot be evaluated.
std::optional<model::Value> Evaluate(const model::Formula& formula, const Site& site, LocalTime now);

// Recalculates the formulas that depend, however indirectly, on TODAY or NOW.
void RecalculateTimeDependents(model::Book& book, LocalTime now);

// Recalculates the formulas whose result is 0 or 1.
void RecalculateZerosAndOnes(model::Book& book, LocalTime now);

// Recalculates a cell that was written, and all that depends on it.
void RecalculateFrom(model::Book& book, model::SheetId sheet, CellAddress cell, LocalTime now);

void RecalculateAll(model::Book& book, LocalTime now);

}  // namespace excel::formula
