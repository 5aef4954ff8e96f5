#pragma once

#include "checks/range_walk.h"

// Checks of one rule of the cells' conditional formats; `condition` counts from 1. Each also lists the cells whose
// numbers of rules differ. None of them throws.
namespace checks {

// An attribute that either rule leaves unset agrees.
MismatchList ListConditionalFormatBoldMismatches(WorkbookPair& books, Area range, int condition);
MismatchList ListConditionalFormatItalicMismatches(WorkbookPair& books, Area range, int condition);

// A colour that either rule leaves unset differs. Also walks the column left of the range and the row above it.
MismatchList ListConditionalFormatColorMismatches(WorkbookPair& books, Area range, int condition);

// Compares the kind, the operator and the values of the bounds, or the results of two differing expressions, which it
// works out in Z1 of both sheets. Also walks the columns on both sides of the range and the row below it.
MismatchList ListConditionalFormatRuleMismatches(WorkbookPair& books, Area range, int condition);

}  // namespace checks
