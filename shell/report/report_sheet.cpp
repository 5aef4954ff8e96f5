/*
 * Fills a report sheet that already has its layout: the set's name and the scores first, then one
 * inserted row for each deduction that names a section. The rows go in from row 21 downwards, and
 * each insertion pushes what stood there further down. Neighbouring deductions of one section
 * share a merged cell in column C. Borders and formats are applied once at the end, when the last
 * row of the block is known.
 */
#include "shell/report/report_sheet.h"

#include <string>
#include <vector>

#include "excel/model/text.h"
#include "grading/points.h"

namespace shell {
namespace {

using excel::Worksheet;

constexpr int kFirstScoreRow = 10;
constexpr int kFirstDeductionRow = 21;
constexpr int kItemColumn = 4;
constexpr double kItemColumnWidth = 8;
constexpr int kAlignLeft = 2;
constexpr int kNoFill = 0;

// Address('F', 10) gives "F10". The column is a single letter, so nothing beyond column Z can be
// named.
std::string Address(char column, int row) { return column + std::to_string(row); }

excel::Range Cells(const Worksheet& sheet, char left, int top, char right, int bottom) {
  return sheet.Range(Address(left, top) + ":" + Address(right, bottom));
}

void Enter(const Worksheet& sheet, char column, int row, std::string_view entry) {
  sheet.Range(Address(column, row)).SetFormula(entry);
}

void InsertDeduction(const Worksheet& sheet, int row, const grading::DeductionRow& deduction, bool opens_group) {
  sheet.Rows(row).Insert();
  Cells(sheet, 'F', row, 'G', row).Merge();
  // A deduction whose reason has no "]" still takes up a row, with F and G merged but nothing
  // entered.
  if (!excel::Contains(deduction.reason, "]")) return;
  // Only the first row of a group gets the name, so the later merge in column C finds the cells
  // below it empty.
  if (opens_group) Enter(sheet, 'C', row, deduction.section);
  Enter(sheet, 'D', row, deduction.item);
  Enter(sheet, 'E', row, grading::TwoDecimals(grading::LeadingNumber(deduction.points)));
  Enter(sheet, 'F', row, deduction.reason);
  sheet.Range(Address('F', row)).SetHorizontalAlignment(kAlignLeft);
}

// The inserted rows have the look of the header until now.
void FormatDeductions(const Worksheet& sheet, int last_row) {
  using enum excel::BorderIndex;
  Cells(sheet, 'D', kFirstDeductionRow, 'D', last_row).SetHorizontalAlignment(kAlignLeft);
  Cells(sheet, 'E', kFirstDeductionRow, 'E', last_row).SetNumberFormatLocal("0.00_ ");
  const excel::Range table = Cells(sheet, 'C', kFirstDeductionRow, 'G', last_row);
  table.Interior().SetColorIndex(kNoFill);
  for (const auto index : {kEdgeLeft, kEdgeTop, kEdgeBottom, kEdgeRight, kInsideHorizontal, kInsideVertical}) {
    const excel::Border border = table.Borders(index);
    border.SetLineStyle(excel::kContinuous);
    border.SetWeight(excel::kThin);
    border.SetColorIndex(excel::kAutomatic);
  }
}

// A run of deductions of one section is a group, whose name stands once, merged down its rows.
void InsertDeductions(const Worksheet& sheet, const std::vector<grading::DeductionRow>& deductions) {
  int row = kFirstDeductionRow;
  int group_start = row;
  std::string_view section;
  // Merges column C from the group's first row to the one above `row`. Sections A, A, B take the
  // rows 21, 22 and 23: when B arrives, C21:C22 is merged and the next group starts at 23, which
  // the call after the loop closes.
  const auto close_group = [&] {
    Cells(sheet, 'C', group_start, 'C', row - 1).Merge();
    group_start = row;
  };
  for (const grading::DeductionRow& deduction : deductions) {
    // A deduction without a section gets no row and does not end the current group.
    if (deduction.section.empty()) continue;
    const bool opens_group = deduction.section != section;
    InsertDeduction(sheet, row, deduction, opens_group);
    if (opens_group && !section.empty()) close_group();
    section = deduction.section;
    ++row;
  }
  // Without an inserted row there is no group to close, and `row - 1` would be 20, above the
  // block.
  if (section.empty()) return;
  close_group();
  FormatDeductions(sheet, row - 1);
}

}  // namespace

void FillReport(const Worksheet& sheet, std::string_view set_text, const grading::GradingState& state) {
  sheet.Columns(kItemColumn).SetColumnWidth(kItemColumnWidth);
  sheet.Range("G3").SetFormula(set_text);
  for (int box = grading::kBasicBox; box <= grading::kHiddenBox; ++box) {
    // The boxes fill consecutive rows, with kBasicBox in F10.
    Enter(sheet, 'F', kFirstScoreRow + box - grading::kBasicBox, state.boxes.Label1(box));
  }
  InsertDeductions(sheet, state.rows);
}

}  // namespace shell
