#pragma once

#include <string_view>

#include "excel/formula/site.h"

namespace excel::formula {

// Reads a formula in A1 notation, with or without its "=". Throws what Excel would refuse.
model::FormulaPtr Parse(std::string_view text, const Site& site);

// Enters an array formula, or a data table such as "=TABLE(B1,B2)", into the cells of the area.
void EnterArray(std::string_view text, const model::Book& book, model::Sheet& sheet, const Area& area);

}  // namespace excel::formula
