#pragma once

#include "checks/range_walk.h"

// Checks of a table as a whole. Neither throws.
namespace checks {

// What an auto format sets: the texts, bold, fill, horizontal alignment and borders.
bool CheckRangeTextAndFormats(WorkbookPair& books, Area range);

// The same rows hidden and the same texts; also the same criterion in the column `field`, unless that is 0.
bool CheckAutoFilterResult(WorkbookPair& books, Area range, int field);

}  // namespace checks
