/*
 * Checks that an embedded chart exists and that its size and place come close to the key's.
 * IsChartMissing has to run first, because it changes the candidate's sheet: it copies the key's
 * column widths and row heights, on which the later measurements rely.
 */
#include "checks/charts_sheets/chart_layout.h"

namespace checks {
namespace {

constexpr int kCopiedColumns = 9;
constexpr int kCopiedRows = 50;
constexpr double kTolerance = 30;
constexpr double kTopTolerance = 10;

// Both bounds are included: with a tolerance of 30 and a key of 100, 70 and 130 pass.
bool IsWithin(double tolerance, double key, double user) { return key - tolerance <= user && user <= key + tolerance; }

void CopyGrid(const excel::Worksheet& from, const excel::Worksheet& to) {
  for (int column = 1; column <= kCopiedColumns; ++column) {
    to.Columns(column).SetColumnWidth(from.Columns(column).ColumnWidth());
  }
  for (int row = 1; row <= kCopiedRows; ++row) to.Rows(row).SetRowHeight(from.Rows(row).RowHeight());
}

}  // namespace

bool IsChartMissing(WorkbookPair& books, int chart_index) {
  // This step stands outside HoldsOrFails, so its failure does not make the chart count as
  // missing.
  SkipIfFailing([&] { books.UserSheet.Range("A1").Select(); });
  return HoldsOrFails([&] {
    CopyGrid(books.KeySheet, books.UserSheet);
    books.UserSheet.ChartObjects(chart_index).Activate();
    // Reached only when the grid was copied and the chart activated.
    return false;
  });
}

bool CheckChartSize(WorkbookPair& books, excel::Area /*target*/, int chart_index) {
  return HoldsWithoutFailure([&] {
    // For a key of 300 by 300, a width of 330 is refused but a height of 330 passes.
    const auto [key, user] = ActivateChartObjects(books, chart_index);
    // Of all the bounds, only the upper one of the width is excluded.
    return key.Width() - kTolerance <= user.Width() && user.Width() < key.Width() + kTolerance &&
           IsWithin(kTolerance, key.Height(), user.Height());
  });
}

bool CheckChartPosition(WorkbookPair& books, int chart_index) {
  return HoldsWithoutFailure([&] {
    const auto [key, user] = ActivateChartObjects(books, chart_index);
    return IsWithin(kTolerance, key.Left(), user.Left()) && IsWithin(kTopTolerance, key.Top(), user.Top());
  });
}

}  // namespace checks
