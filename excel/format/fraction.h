#pragma once

#include <optional>

#include "excel/format/numbers.h"
#include "excel/format/placeholders.h"

namespace excel::format {

// Under symbols such as "# ?/?", "??/??" and "# ?/8". Empty where they are no fraction.
std::optional<Shown> ShowFraction(double magnitude, Symbols symbols, Scaling scaling);

}  // namespace excel::format
