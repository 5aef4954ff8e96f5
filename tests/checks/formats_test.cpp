/*
 * Formatting checks are run against pairs of workbooks that differ in one chosen property,
 * covering fonts, fills, alignment, merging, borders, column widths and filtered ranges. Most
 * cases put the change in the key, the answer or both and expect the exact list of cells or a
 * pass. Several checks build on one another: merging affects both alignment checks, alignment adds
 * to the merge list, and the check of a formatted range combines text with some of the formats.
 * The expected results therefore fix the order and number of entries as well as the cells.
 */
#include "checks/cells/formats.h"

#include "checks/charts_sheets/tables.h"
#include "tests/checks/cases.h"

namespace checks {
namespace {

using excel::ParseArea;
using model::LineStyle;

Edit AtTop(std::string area) {
  return Style(area, [](auto& s) { s.vertical = model::VerticalAlignment::kTop; });
}

// The pointer to member selects which line of the style is set, so one helper serves the four
// edges and both diagonals.
Edit Line(std::string area, model::Line model::CellStyle::*line, LineStyle style = LineStyle::kThin) {
  return Style(area, [=](auto& s) { (s.*line).style = style; });
}

TEST(CellFormats, EachCheckSeesItsOwnPropertyAndNoOther) {
  const std::vector<std::pair<MismatchList (*)(WorkbookPair&, Area), Edit>> properties = {
      {ListFontNameMismatches, Style("B2", [](auto& s) { s.font.name = "궁서"; })},
      {ListFontSizeMismatches, Style("B2", [](auto& s) { s.font.size = 11.5; })},
      {ListFontColorMismatches, Style("B2", [](auto& s) { s.font.color = 3; })},
      {ListFontBoldMismatches, Bold("B2")},
      {ListFontItalicMismatches, Style("B2", [](auto& s) { s.font.italic = true; })},
      {ListFillColorMismatches, Filled("B2", 6)},
      {ListHorizontalAlignmentMismatches, Centered("B2")},
      {ListVerticalAlignmentMismatches, AtTop("B2")},
      {ListBorderMismatches, Line("B2", &model::CellStyle::diagonal_up)},
  };
  // Every check is run against every change, nine by nine, with the change in the key, in the
  // answer and in both. Only where check and change belong together may B2 be listed. A new
  // property in the table is tested against all the others without further code.
  for (size_t changed = 0; changed < properties.size(); ++changed) {
    const Edit& change = properties[changed].second;
    for (size_t checked = 0; checked < properties.size(); ++checked) {
      SCOPED_TRACE(testing::Message() << "property " << changed << ", check " << checked);
      const std::string listed = changed == checked ? "1;B2;" : "0;";
      ExpectLists({},
                  {{"key", {change}, {}, listed}, {"answer", {}, {change}, listed}, {"both", {change}, {change}, "0;"}},
                  properties[checked].first, "A1:C3");
    }
  }
}

TEST(CellFormats, AMixedFontAgreesWithAnyOther) {
  // Formatting just a part of the text leaves the cell without one single value for these
  // attributes. Such a cell agrees with a uniform font, whichever book it is in.
  const Edit mixed = Put("A1", PartlyIn({.name = "궁서", .size = 20, .bold = true, .italic = true, .color = 3}));
  for (const auto check : {ListFontNameMismatches, ListFontSizeMismatches, ListFontColorMismatches,
                           ListFontBoldMismatches, ListFontItalicMismatches}) {
    const Edit other = Style("A1", [](auto& s) { s.font = {"바탕", 9, true, true, {}, 5}; });
    ExpectLists({}, {{"key", {mixed}, {other}, "0;"}, {"answer", {other}, {mixed}, "0;"}}, check, "A1");
  }
}

TEST(CellFormats, AlignmentIncludesMerging) {
  // No alignment is set in either book, so B1 and C1 are listed purely because they are merged on
  // one side.
  for (const auto check : {ListHorizontalAlignmentMismatches, ListVerticalAlignmentMismatches}) {
    ExpectLists({}, {{"merged in the answer", {}, {Merge("B1:C1")}, "2;B1;C1;"}}, check, "A1:C1");
  }
}

TEST(Merging, CoversTheNextColumnAndAddsOneEntryForTheAlignment) {
  // The merge comparison runs through column D, one past the range, which catches a merge that
  // reaches too far or begins there. Alignment is compared inside the range and contributes at
  // most its first mismatch. For "not merged" this gives B1 and C1 for the merge, then B1 again
  // because alignment includes merging: 3 entries. Horizontal alignment is searched through the
  // range before vertical, so B1 is reported although A1 differs vertically.
  ExpectLists({},
              {{"alike", {Merge("A1:C1")}, {Merge("A1:C1")}, "0;"},
               {"not merged", {Merge("B1:C1")}, {}, "3;B1;C1;B1;"},
               {"merged too far", {Merge("A1:C1")}, {Merge("A1:D1")}, "4;A1;B1;C1;D1;"},
               {"merged in the next column", {}, {Merge("D1:E1")}, "1;D1;"},
               {"aligned in the next column", {}, {Centered("D1")}, "0;"},
               {"horizontal before vertical", {}, {AtTop("A1"), Centered("B1:C1")}, "1;B1;"},
               {"vertical", {}, {AtTop("C1")}, "1;C1;"}},
              ListMergeMismatches, "A1:C1");
}

TEST(Borders, EdgesCountByStyleAndWeightUnlessTheKeyIsMerged) {
  using model::CellStyle;
  // A thin line against a medium one is a mismatch, as is a dashed one. Merging in the key
  // switches the edge comparison off for the cell; merging in the answer alone does not.
  for (const auto edge : {&CellStyle::left, &CellStyle::top, &CellStyle::right, &CellStyle::bottom}) {
    const Edit thin = Line("B2", edge);
    ExpectLists({},
                {{"alike", {thin}, {thin}, "0;"},
                 {"missing", {thin}, {}, "1;B2;"},
                 {"style", {thin}, {Line("B2", edge, LineStyle::kDashed)}, "1;B2;"},
                 {"weight", {thin}, {Line("B2", edge, LineStyle::kMedium)}, "1;B2;"},
                 {"merged in the key", {thin, Merge("B2:C2")}, {}, "0;"},
                 {"merged in the answer", {thin}, {Merge("B2:C2")}, "1;B2;"}},
                ListBorderMismatches, "B2");
  }
  const Edit diagonal = Line("B2", &CellStyle::diagonal_down);
  // Both books are merged here, which would silence the edges, yet the missing diagonal is still
  // listed. Its weight is not compared: thin against medium passes.
  ExpectLists({Merge("B2:C2")},
              {{"a diagonal, although merged", {diagonal}, {}, "1;B2;"},
               {"its weight", {diagonal}, {Line("B2", &CellStyle::diagonal_down, LineStyle::kMedium)}, "0;"}},
              ListBorderMismatches, "B2");
}

TEST(ColumnWidths, MustAgreeThroughoutTheRange) {
  // The case's own edit replaces the shared width of 12 in B1, so 13 faces 12 inside the range.
  // Column D lies outside and may differ.
  ExpectAnswers({ColumnWidth("B1", 12)},
                {{"outside", {}, {ColumnWidth("D1", 20)}, true}, {"inside", {}, {ColumnWidth("B1", 13)}, false}},
                CheckColumnWidths, ParseArea("A1:C2"));
  // A pair with no workbooks opened must give a plain false and not an exception.
  WorkbookPair closed;
  EXPECT_FALSE(CheckColumnWidths(closed, ParseArea("A1")));
}

TEST(AutoFormat, IsTextBoldFillHorizontalAlignmentAndBorders) {
  // The first five cases change one thing in B2 that must count. The last changes vertical
  // alignment and italics together, and both must be ignored.
  ExpectAnswers({Put("A1:B2", 1)},
                {{"text", {}, {Put("B2", 2)}, false},
                 {"bold", {}, {Bold("B2")}, false},
                 {"fill", {}, {Filled("B2", 6)}, false},
                 {"horizontal alignment", {}, {Centered("B2")}, false},
                 {"border", {}, {Line("B2", &model::CellStyle::bottom)}, false},
                 {"anything else", {}, {AtTop("B2"), Style("B2", [](auto& s) { s.font.italic = true; })}, true}},
                CheckRangeTextAndFormats, ParseArea("A1:B2"));
}

Edit FilterAtLeast(double bound) {
  return OnSheet([=](model::Sheet& sheet) {
    // The filter has to be assigned before its criteria can be reached through it. The criterion
    // goes to index 1, counted from 0, which is the column the check calls 2.
    sheet.auto_filter = {ParseArea("A2:B5")};
    sheet.auto_filter->filters[1].first = {model::FilterOperator::kGreaterOrEqual, model::Value(bound)};
  });
}

TEST(AutoFilter, IsJudgedByHiddenRowsAndTexts) {
  // With 0 as the last argument the criteria are ignored and the outcome is judged. Rows 1 and 6
  // lie just outside A2:B5, so hiding them is harmless. Row 3 is hidden in both books, but its
  // texts are still compared.
  ExpectAnswers({Put("A2:B5", 1), HideRow(3)},
                {{"another criterion", {FilterAtLeast(80)}, {FilterAtLeast(70)}, true},
                 {"rows outside", {HideRow(1)}, {HideRow(6)}, true},
                 {"a row more", {}, {HideRow(5)}, false},
                 {"a row fewer", {HideRow(2)}, {}, false},
                 {"a hidden text", {}, {Put("B3", 2)}, false}},
                CheckAutoFilterResult, ParseArea("A2:B5"), 0);
  // With a column number the criterion itself must agree. A filter missing from both books fails,
  // so equality alone is not enough.
  ExpectAnswers({},
                {{"the same criterion", {FilterAtLeast(80)}, {FilterAtLeast(80)}, true},
                 {"another criterion", {FilterAtLeast(80)}, {FilterAtLeast(70)}, false},
                 {"no filter", {}, {}, false}},
                CheckAutoFilterResult, ParseArea("A2:B5"), 2);
}

}  // namespace
}  // namespace checks
