#pragma once

#include <string>
#include <string_view>

#include "excel/formula/site.h"

// An entry is what the user types into a cell and the formula bar shows.
namespace excel {

std::string EntryOf(const model::Value& constant);

// Puts the entry into the cell. A formula is read as if at `site`, and is left for the caller to calculate; one that
// Excel would refuse throws and changes nothing.
void Enter(std::string_view entry, const formula::Site& site, model::Cell& cell);

}  // namespace excel
