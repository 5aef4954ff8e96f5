/*
 * Lists the cells whose formats differ between the answer key and the candidate's workbook. Single
 * attributes go through ListDiffering with a small reader, while alignment, merging and borders
 * combine several reads in a predicate for ListCells. The merge check also builds on the two
 * alignment lists. Column widths give one yes or no for the whole range.
 */
#include "checks/cells/formats.h"

#include <algorithm>
#include <array>

#include "excel/model/text.h"

namespace checks {
namespace {

using excel::BorderIndex;
using excel::Range;

// These lines are compared whether or not the key's cell is merged.
constexpr std::array kInnerLines = {BorderIndex::kInsideVertical, BorderIndex::kInsideHorizontal,
                                    BorderIndex::kDiagonalUp, BorderIndex::kDiagonalDown};
constexpr std::array kEdges = {BorderIndex::kEdgeLeft, BorderIndex::kEdgeTop, BorderIndex::kEdgeBottom,
                               BorderIndex::kEdgeRight};

// The member pointer selects the direction, so both alignment checks share one merge test.
MismatchList ListAlignmentMismatches(WorkbookPair& books, Area range, int (Range::*alignment)() const) {
  return ListCells(books, range, [&](const CellPair& cells) {
    return cells.DifferIn(alignment) || cells.DifferIn(&Range::MergeCells);
  });
}

// `property` selects the style or the weight of the line. The search stops at the first border
// that differs.
bool BordersDiffer(const CellPair& cells, const std::array<BorderIndex, 4>& borders,
                   int (excel::Border::*property)() const) {
  return std::ranges::any_of(borders, [&](BorderIndex index) {
    return cells.DifferIn([&](const Range& cell) { return (cell.Borders(index).*property)(); });
  });
}

}  // namespace

MismatchList ListFontNameMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const Range& cell) {
    const std::optional<std::string> name = cell.Font().Name();
    // A mixed name is an empty optional, which holds no string to trim and is passed on as it is.
    return name ? std::optional(excel::Trimmed(*name)) : name;
  });
}

MismatchList ListFontSizeMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const Range& cell) { return cell.Font().Size(); });
}

MismatchList ListFontColorMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const Range& cell) { return cell.Font().ColorIndex(); });
}

MismatchList ListFontBoldMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const Range& cell) { return cell.Font().Bold(); });
}

MismatchList ListFontItalicMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const Range& cell) { return cell.Font().Italic(); });
}

MismatchList ListFillColorMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const Range& cell) { return cell.Interior().ColorIndex(); });
}

MismatchList ListHorizontalAlignmentMismatches(WorkbookPair& books, Area range) {
  return ListAlignmentMismatches(books, range, &Range::HorizontalAlignment);
}

MismatchList ListVerticalAlignmentMismatches(WorkbookPair& books, Area range) {
  return ListAlignmentMismatches(books, range, &Range::VerticalAlignment);
}

MismatchList ListMergeMismatches(WorkbookPair& books, Area range) {
  Area walked = range;
  // Only the copy grows, so the alignment checks below keep to the given range: for A1:C3 the
  // merging is compared in A1:D3.
  ++walked.last.column;
  MismatchList list = ListCells(books, walked, [&](const CellPair& cells) {
    // Cells merged on both sides can still belong to areas of different size: A1:B1 counts 2 and
    // A1:C1 counts 3.
    const auto merged_cells = [&](const excel::Worksheet& sheet) {
      return sheet.Range(cells.address).MergeArea().Count();
    };
    return cells.DifferIn(&Range::MergeCells) || merged_cells(books.KeySheet) != merged_cells(books.UserSheet);
  });

  MismatchList alignment = ListHorizontalAlignmentMismatches(books, range);
  // The vertical list is built only when the horizontal one is empty, so alignment adds at most
  // one entry. That cell may already be listed for its merging.
  if (alignment.empty()) alignment = ListVerticalAlignmentMismatches(books, range);
  if (!alignment.empty()) list.cells.push_back(alignment.cells.front());
  return list;
}

MismatchList ListBorderMismatches(WorkbookPair& books, Area range) {
  return ListCells(books, range, [](const CellPair& cells) {
    if (BordersDiffer(cells, kInnerLines, &excel::Border::LineStyle)) return true;
    // The weights are read only when the edge styles agree.
    return !cells.key.MergeCells() && (BordersDiffer(cells, kEdges, &excel::Border::LineStyle) ||
                                       BordersDiffer(cells, kEdges, &excel::Border::Weight));
  });
}

bool CheckColumnWidths(WorkbookPair& books, Area range) {
  const auto differs = [](const CellPair& cells) { return cells.DifferIn(&Range::ColumnWidth); };
  // With kThrow a failed read leaves the walk and reaches HoldsWithoutFailure, which answers no.
  return HoldsWithoutFailure([&] { return ListCells(books, range, differs, OnFailure::kThrow).empty(); });
}

}  // namespace checks
