#pragma once

#include <string>

#include "excel/formula/site.h"

namespace excel::formula {

enum class Notation { kA1, kR1C1 };

// The formula as Excel shows it, without the leading "=". Throws when the file's formula could not be understood.
std::string Print(const model::Formula& formula, const Site& site, Notation notation);

}  // namespace excel::formula
