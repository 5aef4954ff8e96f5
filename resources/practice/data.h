#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/practice/task.h"

// The data of the starting workbook. Entries are taken as typed: "1,200", "15%", "2026-03-05" and "9:30" become
// numbers that show just so, and what begins with "=" is a formula.
namespace practice {

// The entries of a table that is written with a line for each row and "|" between the cells.
std::vector<std::vector<std::string>> ReadRows(std::string_view table);

// The bare table, from that cell on.
Edit Rows(std::string_view first_cell, std::string_view table);

// The table with borders, a shaded heading row, and centred texts and dates.
Edit Table(std::string_view first_cell, std::string_view table);

Edit Put(std::string_view cell, std::string_view entry);

// A bold line above a table.
Edit Caption(std::string_view cell, std::string_view text);

// The formula of the range's first cell, copied to all of it.
Edit Fill(std::string_view range, std::string_view formula);

// A task that the starting workbook has already done.
Edit Given(Task task);

}  // namespace practice
