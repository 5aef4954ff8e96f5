#pragma once

#include <string_view>

#include "checks/range_walk.h"

// Checks of what cells show and hold. None of them throws.
namespace checks {

struct TextOptions {
  // Blanks do not count, and two numeric constants agree when one of them is 0.
  bool ignoreSpaces = false;
  // Cells that are bold in the answer key are passed over.
  bool skipKeyBold = false;
};

// The cells whose displayed text differs.
MismatchList ListCellTextMismatches(WorkbookPair& books, Area range, TextOptions options = {});

// The cells whose entry differs. Past the first sheet, the key's formulas other than data tables are passed over.
MismatchList ListCellEntryMismatches(WorkbookPair& books, Area range, bool skipKeyBold = false);

// The cells of the answer key that show anything but blanks.
float CountFilledCells(WorkbookPair& books, Area range);

// Whether the displayed texts have the same first and the same last character.
bool CheckTextEndChars(WorkbookPair& books, CellAddress cell);

// Whether the displayed texts agree in `length` characters from `start` on, counted from 1.
bool CheckTextPart(WorkbookPair& books, CellAddress cell, int start, int length);

// Whether the candidate defines the name with the reference that it has in the answer key.
bool CheckDefinedName(WorkbookPair& books, std::string_view name);

}  // namespace checks
