#pragma once

#include <string_view>

#include "checks/workbook_pair.h"

// A sheet is comparable unless Excel makes its like by itself (its name holds "시나리오" or "차트") or it bears the
// special name. None of these throws.
namespace checks {

// Whether the candidate's sheets differ from the key's in number, names or order, or a step failed. First it deletes
// the candidate's hidden sheets, and puts empty ones in the places of missing scenario summaries and chart sheets.
bool SheetSetDiffers(WorkbookPair& books, int expected_count, std::string_view special_name);

// The position of the first comparable sheet from `start` on; without one, 0.
int FindNextComparableUserSheet(const WorkbookPair& books, int start, std::string_view special_name);

// The same in the answer key; without one, the position after its last sheet.
int FindNextComparableKeySheet(const WorkbookPair& books, int start, std::string_view special_name);

}  // namespace checks
