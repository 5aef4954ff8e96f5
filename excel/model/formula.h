#pragma once

#include <memory>

namespace excel::model {

// Names a sheet for as long as it exists, wherever it moves and whatever it is called.
using SheetId = int;

// A formula does not know its cell: relative references are offsets, so many cells can share one.
struct Formula;
using FormulaPtr = std::shared_ptr<const Formula>;

}  // namespace excel::model
