#pragma once

#include <optional>
#include <string_view>

#include "excel/model/dates.h"

namespace excel::format {

// The number that Excel takes the text for when it is typed: "-1,200.5", "12%", "₩300", "2005-01-30", "13:05".
std::optional<double> ReadTypedNumber(std::string_view text, DateSystem dates);

}  // namespace excel::format
