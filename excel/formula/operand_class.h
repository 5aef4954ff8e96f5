#pragma once

#include <vector>

#include "excel/model/formula.h"

namespace excel::formula {

// What a formula is for. A chart's series are like names.
enum class Use { kCell, kArray, kName, kConditionalRule };

// How an operand is handed on: as it is, as the one value in the formula's row or column, or as all its values.
// Only in Use::kCell does kValue pick one value of an area; elsewhere the formula is computed for each.
enum class OperandClass { kReference, kValue, kArray };

// The class of each token. It follows from what takes the token as its operand, and so on up to the formula's use.
std::vector<OperandClass> OperandClasses(const model::Formula& formula, Use use);

}  // namespace excel::formula
