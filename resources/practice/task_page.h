#pragma once

#include <string>
#include <string_view>

#include "resources/practice/practice_set.h"

namespace practice {

// The set's exam paper as a page of HTML. `workbook_name` is the file name of its starting workbook.
std::string TaskPage(const PracticeSet& set, std::string_view workbook_name);

}  // namespace practice
