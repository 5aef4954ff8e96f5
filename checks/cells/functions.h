#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checks/range_walk.h"

// Checks that the candidate's cells hold formulas which use certain functions and show the key's results.
// A function list is a text such as "RANK;&". Its tokens are searched for as plain text in the R1C1 formula, so IF is
// also found in COUNTIF and "-" in R[-1]C.
namespace checks {

// The runs of characters between the delimiters; never an empty one.
std::vector<std::string> SplitTokens(std::string_view text, char delimiter = ' ');

// Demands every function and operator of the list. Unlike the other range checks, it throws when a step fails.
MismatchList ListAllFunctionsMismatches(WorkbookPair& books, Area range, std::string_view functions);

// Demands at least one function of the list.
MismatchList ListAnyFunctionMismatches(WorkbookPair& books, Area range, std::string_view functions);

}  // namespace checks
