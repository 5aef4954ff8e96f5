#pragma once

#include <optional>
#include <string>

#include "excel/format/format_code.h"
#include "excel/model/dates.h"

namespace excel::format {

// Under a section of dates and times. Empty for a number beyond the calendar.
std::optional<std::string> DateText(double magnitude, const Section& section, DateSystem dates);

}  // namespace excel::format
