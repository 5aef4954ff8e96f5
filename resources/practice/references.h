#pragma once

#include "resources/practice/task.h"

namespace practice {

// An absolute reference to an area of the canvas's sheet, as names and charts hold it.
model::FormulaPtr ReferenceTo(const Canvas& canvas, const excel::Area& area);

}  // namespace practice
