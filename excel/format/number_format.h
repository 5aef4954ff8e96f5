#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "excel/model/dates.h"
#include "excel/model/value.h"

namespace excel::format {

// The text that Korean Excel shows for the value under the format's code, in a column of any width. Never throws.
std::string DisplayText(const model::Value& value, std::string_view code, DateSystem dates);

// The number as the formula bar shows it and as "&" joins it: up to 15 significant digits.
std::string NumberText(double number);

// The code of a format that files give by number alone; empty for a number that is not built in.
std::optional<std::string_view> BuiltInFormat(int id);

}  // namespace excel::format
