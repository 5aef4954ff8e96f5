#pragma once

#include "checks/range_walk.h"

// Checks of the formats of cells. None of them throws; a font attribute that is mixed agrees with any other.
namespace checks {

MismatchList ListFontNameMismatches(WorkbookPair& books, Area range);
MismatchList ListFontSizeMismatches(WorkbookPair& books, Area range);
MismatchList ListFontColorMismatches(WorkbookPair& books, Area range);
MismatchList ListFontBoldMismatches(WorkbookPair& books, Area range);
MismatchList ListFontItalicMismatches(WorkbookPair& books, Area range);
MismatchList ListFillColorMismatches(WorkbookPair& books, Area range);

// These two also list a cell that is merged in one workbook only.
MismatchList ListHorizontalAlignmentMismatches(WorkbookPair& books, Area range);
MismatchList ListVerticalAlignmentMismatches(WorkbookPair& books, Area range);

// The cells of the range and of the column after it whose merging differs, and then, as one more entry, the first
// cell of the range whose horizontal or else vertical alignment differs.
MismatchList ListMergeMismatches(WorkbookPair& books, Area range);

// Inside lines and diagonals count by their style. Edges count by style and weight, unless the key's cell is merged.
MismatchList ListBorderMismatches(WorkbookPair& books, Area range);

bool CheckColumnWidths(WorkbookPair& books, Area range);

}  // namespace checks
