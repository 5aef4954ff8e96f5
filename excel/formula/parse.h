#pragma once

#include <string_view>

#include "excel/formula/site.h"

namespace excel::formula {

// Reads a formula in A1 notation, with or without its "=". Throws what Excel would refuse.
model::FormulaPtr Parse(std::string_view text, const Site& site);

}  // namespace excel::formula
