#pragma once

#include "checks/range_walk.h"

// Checks of comments and phonetic guides. None of them throws; one that is missing, on either side, differs.
namespace checks {

// Line breaks do not count, and the candidate's comment may begin with its author's name and a colon.
bool CheckCommentText(WorkbookPair& books, CellAddress cell);
bool CheckCommentVisible(WorkbookPair& books, CellAddress cell);
bool CheckCommentAutoSize(WorkbookPair& books, CellAddress cell);

// Compares the first guide of each cell.
MismatchList ListPhoneticTextMismatches(WorkbookPair& books, Area range);
MismatchList ListPhoneticVisibleMismatches(WorkbookPair& books, Area range);

}  // namespace checks
