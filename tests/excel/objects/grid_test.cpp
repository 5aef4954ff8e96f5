/*
 * Checks how column widths and row heights become the widths that Excel shows and boxes measured
 * in points, on one-sheet books built in memory. Widths depend on the default font, so that font
 * is set before a sheet is measured. An expected box lists left, top, width and height.
 */
#include "excel/model/grid.h"

#include <gtest/gtest.h>

#include "excel/model/error.h"

namespace excel::model {
namespace {

Book OneSheetIn(const Font& default_font) {
  Book book;
  book.styles.front().font = default_font;
  book.AddSheet("표");
  return book;
}

TEST(Grid, DefaultWidthsAreThoseThatExcelShows) {
  const std::pair<Font, double> cases[] = {
      {{"돋움", 11}, 8.11}, {{"맑은 고딕", 11}, 8.38}, {{"Arial", 10}, 8.43}, {{"Calibri", 11}, 8.43}};
  for (const auto& [font, width] : cases) {
    const Book book = OneSheetIn(font);
    EXPECT_EQ(ColumnWidth(book, book.sheets.front(), 0), width) << font.name;
  }
}

TEST(Grid, ACopiedWidthIsTheSameInDigitsAndInPoints) {
  Book source = OneSheetIn({});
  Book copy = OneSheetIn({});
  Sheet& from = source.sheets.front();
  Sheet& to = copy.sheets.front();
  for (int stored = 0; stored < 5000; stored += 7) {
    from.columns[0].width = stored;
    SetColumnWidth(copy, to, {}, ColumnWidth(source, from, 0));
    ASSERT_EQ(ColumnWidth(copy, to, 0), ColumnWidth(source, from, 0)) << stored;
    ASSERT_EQ(Grid(copy, to).BoxOf(Area{}), Grid(source, from).BoxOf(Area{})) << stored;
  }
  Book foreign = OneSheetIn({"맑은 고딕", 11});
  // Digits count in this book's own font: here 8.11 comes to 60 points, although an untouched
  // column would show 8.38.
  SetColumnWidth(foreign, foreign.sheets.front(), {}, 8.11);
  EXPECT_EQ(Grid(foreign, foreign.sheets.front()).BoxOf(Area{}).width, 60);
  EXPECT_THROW(SetColumnWidth(copy, to, {}, 256), Error);
  EXPECT_THROW(SetRowHeight(copy, to, {}, -1), Error);
}

TEST(Grid, ChartsFollowTheirCellsAsTheirPlacementSays) {
  Book book = OneSheetIn({});
  Sheet& sheet = book.sheets.front();
  const Anchor anchor = {{{2, 1}, 0.5, 0}, {{6, 3}, 0, 0}};
  for (const Placement placement : {Placement::kMoveAndSize, Placement::kMove, Placement::kFreeFloating}) {
    sheet.chart_objects.push_back({.anchor = anchor, .placement = placement});
  }
  ASSERT_EQ(Grid(book, sheet).BoxOf(anchor), (Box{90, 27, 90, 54}));

  SetColumnWidth(book, sheet, ParseArea("A1"), 0);
  SetColumnWidth(book, sheet, ParseArea("C1"), 17);
  SetRowHeight(book, sheet, ParseArea("A1:A3"), 20);
  SetRowHeight(book, sheet, ParseArea("A4"), 0);
  const Grid grid(book, sheet);
  // BoxOf gets nothing but an anchor, so the boxes can differ only because the setters rewrote the
  // anchors by placement. This one runs from 0 + 30 to 0 + 60 + 120 across and from 40 to 3 * 20 +
  // 0 + 2 * 13.5 = 87 down, hence 150 by 47.
  EXPECT_EQ(grid.BoxOf(sheet.chart_objects[0].anchor), (Box{30, 40, 150, 47}));
  EXPECT_EQ(grid.BoxOf(sheet.chart_objects[1].anchor), (Box{30, 40, 90, 54}));
  EXPECT_EQ(grid.BoxOf(sheet.chart_objects[2].anchor), (Box{90, 27, 90, 54}));
}

}  // namespace
}  // namespace excel::model
