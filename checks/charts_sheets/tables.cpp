/*
 * Judges a table by joining the cell checks into one answer, where a single listed cell means no.
 * The parts run in turn and stop at the first that disagrees, so the filter check walks the cells
 * only after the hidden rows and the criterion agree.
 */
#include "checks/charts_sheets/tables.h"

#include "checks/cells/content.h"
#include "checks/cells/formats.h"

namespace checks {

bool CheckRangeTextAndFormats(WorkbookPair& books, Area range) {
  return ListCellTextMismatches(books, range).empty() && ListFontBoldMismatches(books, range).empty() &&
         ListFillColorMismatches(books, range).empty() && ListHorizontalAlignmentMismatches(books, range).empty() &&
         ListBorderMismatches(books, range).empty();
}

bool CheckAutoFilterResult(WorkbookPair& books, Area range, int field) {
  // A read that fails in here makes the answer no.
  return HoldsWithoutFailure([&] {
    for (int row = range.first.row; row <= range.last.row; ++row) {
      // Rows of an Area count from 0 and those of a sheet from 1; a hidden row has the height 0.
      const auto hidden = [&](const excel::Worksheet& sheet) { return sheet.Rows(row + 1).RowHeight() == 0; };
      if (hidden(books.KeySheet) != hidden(books.UserSheet)) return false;
    }
    if (field != 0 && books.KeySheet.FilterCriteria1(field) != books.UserSheet.FilterCriteria1(field)) return false;
    return ListCellTextMismatches(books, range).empty();
  });
}

}  // namespace checks
