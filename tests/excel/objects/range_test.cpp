/*
 * Drives cells through the Application, Worksheet and Range objects and checks what they report
 * after entries, borders, conditional formats, merges, row insertion and filters. State that the
 * objects are not used to write, such as rich text or rules, goes straight into the fixture's
 * model, which must be complete before Open hands it to the application. From then on the tests
 * work through the returned sheet and ranges, and refusals surface as Error.
 */
#include <gtest/gtest.h>

#include "excel/application.h"
#include "excel/formula/parse.h"

namespace excel {
namespace {

using model::CellStyle;
using model::LineStyle;
using model::RuleOperator;
using model::Value;

// A test fills in the model first, and then opens it.
class RangeTest : public testing::Test {
 protected:
  Worksheet Open() {
    excel_.Open(book_);
    return excel_.Worksheets(1);
  }

  void Restyle(std::string_view area, const std::function<void(CellStyle&)>& change) {
    book_.Restyle(sheet_, ParseArea(area), change);
  }

  // The text has no leading equals sign. Relative references are stored as seen from the given
  // cell, so the same formula reads differently from another one.
  model::FormulaPtr Parse(std::string_view text, std::string_view cell) {
    return formula::Parse(text, {book_, &sheet_, ParseCellAddress(cell)});
  }

  model::Book book_;
  // Declared after the book because its initializer adds the sheet to it; swapping the two would
  // use a book that is not yet constructed.
  model::Sheet& sheet_ = book_.AddSheet("표");
  Application excel_;
};

TEST_F(RangeTest, AnEntryIsTakenAsTypedAndKeepsTheFormat) {
  const struct {
    const char *format, *entry, *text, *formula;
  } cases[] = {{"0.00_ ", "-2.29", "-2.29 ", "-2.29"},
               {"m월 d일", "2005-01-30", "1월 30일", "38382"},
               {"General", "2005-01-30", "38382", "38382"},
               {"0.0", "실격", "실격", "실격"},
               {"0.0", "'007", "007", "007"},
               {"@", "=1+1", "=1+1", "=1+1"},
               {"0.0", "true", "TRUE", "TRUE"},
               {"0.0", "=sum(b1,2)", "2.0", "=SUM(B1,2)"},
               {"0.0", "", "", ""}};
  const Range cell = Open().Range("A1");
  for (const auto& [format, entry, text, formula] : cases) {
    cell.SetNumberFormatLocal(format);
    cell.SetFormula(entry);
    EXPECT_EQ(cell.Text(), text) << entry;
    EXPECT_EQ(cell.Formula(), formula) << entry;
  }
}

TEST_F(RangeTest, WritingRecalculatesAndARefusedFormulaChangesNothing) {
  const Worksheet sheet = Open();
  // The formula is written for the first cell and shifts for the others, so B2 holds =A2*2 and
  // becomes 42 once A2 is 21.
  sheet.Range("B1:B2").SetFormula("=A1*2");
  sheet.Range("A2").SetFormula("21");
  EXPECT_THROW(sheet.Range("B2").SetFormula("=SUM("), Error);
  EXPECT_EQ(sheet.Range("B2").Text(), "42");
  EXPECT_EQ(sheet.Range("B2").FormulaR1C1(), "=RC[-1]*2");
  EXPECT_EQ(sheet.Evaluate("B2+1"), Value(43.0));
}

TEST_F(RangeTest, OnlyWhatDiffersBetweenCharactersIsMixed) {
  const auto bold = std::make_shared<const model::Font>(model::Font{.bold = true});
  // The run starts at character 1, so the first character keeps the cell's plain font and bold is
  // mixed, while the size is 11 in both. In B1 the run starts at 0 and covers the whole text,
  // which makes bold simply true.
  sheet_.CellAt({0, 0}).value = Value(model::RichText{"가나", {{1, bold}}, {{"ganada", 0, 2}}});
  sheet_.CellAt({0, 1}).value = Value(model::RichText{"가나", {{0, bold}}});
  const Worksheet sheet = Open();
  EXPECT_EQ(sheet.Range("A1").Font().Bold(), std::nullopt);
  EXPECT_EQ(sheet.Range("A1").Font().Size(), 11);
  EXPECT_EQ(sheet.Range("B1").Font().Bold(), true);
  EXPECT_EQ(sheet.Range("A1").PhoneticText(1), "ganada");
  EXPECT_THROW(sheet.Range("B1").PhoneticText(1), Error);
  EXPECT_THROW(sheet.Range("B1").Comment(), Error);
}

TEST_F(RangeTest, ALineOnEitherCellIsTheEdgeOfBoth) {
  Restyle("A1", [](CellStyle& style) { style.right.style = LineStyle::kMediumDashed; });
  Restyle("A2", [](CellStyle& style) { style.top.style = LineStyle::kDouble; });
  const Worksheet sheet = Open();
  // Neighbours share an edge: B1 has no line of its own and reports the right line of A1. A single
  // model style such as kMediumDashed is read back as two numbers, one for the line style and one
  // for the weight.
  EXPECT_EQ(sheet.Range("B1").Borders(BorderIndex::kEdgeLeft).LineStyle(), -4115);
  EXPECT_EQ(sheet.Range("B1").Borders(BorderIndex::kEdgeLeft).Weight(), -4138);
  EXPECT_EQ(sheet.Range("A1").Borders(BorderIndex::kEdgeBottom).LineStyle(), -4119);
  for (const BorderIndex index :
       {BorderIndex::kEdgeLeft, BorderIndex::kInsideVertical, BorderIndex::kInsideHorizontal}) {
    // A single cell has no inside, so its inside borders are absent even though it has lines on
    // two of its edges.
    EXPECT_EQ(sheet.Range("A1").Borders(index).LineStyle(), kNone);
  }
}

TEST_F(RangeTest, WritesTheLinesOfARange) {
  // This thick line lies on the same edge as the top of B2. Unless writing that top also replaces
  // it, B1 would go on reporting the old weight.
  Restyle("B1", [](CellStyle& style) { style.bottom.style = LineStyle::kThick; });
  const Worksheet sheet = Open();
  for (const BorderIndex index :
       {BorderIndex::kEdgeTop, BorderIndex::kInsideVertical, BorderIndex::kInsideHorizontal}) {
    // The range is one row high, so the pass for kInsideHorizontal has nothing to draw: it must
    // neither throw nor leave a line at the bottom of C2. The inside vertical line is found again
    // as the left edge of C2.
    const Border border = sheet.Range("B2:C2").Borders(index);
    border.SetLineStyle(kContinuous);
    border.SetWeight(kThin);
    border.SetColorIndex(kAutomatic);
  }
  EXPECT_EQ(sheet.Range("B1").Borders(BorderIndex::kEdgeBottom).Weight(), kThin);
  EXPECT_EQ(sheet.Range("C2").Borders(BorderIndex::kEdgeTop).LineStyle(), kContinuous);
  EXPECT_EQ(sheet.Range("C2").Borders(BorderIndex::kEdgeLeft).LineStyle(), kContinuous);
  EXPECT_EQ(sheet.Range("C2").Borders(BorderIndex::kEdgeRight).LineStyle(), kNone);
  EXPECT_EQ(sheet.Range("C2").Borders(BorderIndex::kEdgeBottom).LineStyle(), kNone);
  EXPECT_THROW(sheet.Range("B2").Borders(BorderIndex::kEdgeTop).SetWeight(3), Error);
}

TEST_F(RangeTest, RuleFormulasCountFromTheActiveCell) {
  sheet_.conditional_formats = {
      {{ParseArea("B2:C9")},
       {{.type = model::RuleType::kExpression, .formula1 = Parse("$D2>=B$1", "B2"), .font_color = 3},
        {.comparison = RuleOperator::kBetween,
         .formula1 = Parse("90", "B2"),
         .formula2 = Parse("80", "B2"),
         .bold = true}}}};
  const Worksheet sheet = Open();
  const Range cell = sheet.Range("C5");
  cell.Select();
  // Stored from B2 and read with C5 selected, the formula moves three rows and one column: $D2
  // becomes $D5 and B$1 becomes C$1.
  EXPECT_EQ(cell.FormatConditions(1).Formula1(), "=$D5>=C$1");
  EXPECT_EQ(cell.FormatConditions(1).Font().Color(), 0x0000FF);
  EXPECT_EQ(cell.FormatConditions(1).Font().Bold(), std::nullopt);
  EXPECT_EQ(cell.FormatConditions(2).Formula2(), "=80");
  EXPECT_THROW(cell.FormatConditions(1).Operator(), Error);
  EXPECT_THROW(cell.FormatConditions(3), Error);
  EXPECT_EQ(sheet.Range("D5").FormatConditionCount(), 0);

  cell.SetFormula("80");
  // D5 and C1 are both empty, so 0 >= 0 holds and the first rule applies. The second would match
  // as well, but its bold is not added. With 1 in C1 the first rule fails, and 80 lies between 90
  // and 80, as the bounds count in either order and are included; 79 falls outside.
  EXPECT_EQ(cell.DisplayedFont(), model::Font{.color = 3});
  sheet.Range("C1").SetFormula("1");
  EXPECT_EQ(cell.DisplayedFont(), model::Font{.bold = true});
  cell.SetFormula("79");
  EXPECT_EQ(cell.DisplayedFont(), model::Font{});
}

TEST_F(RangeTest, MergingTakesInOtherMergesAndKeepsTheFirstEntry) {
  const Worksheet sheet = Open();
  sheet.Range("C2:D2").Merge();
  sheet.Range("C1").SetFormula("'007");
  sheet.Range("B2").SetFormula("둘째");
  sheet.Range("B1").SetHorizontalAlignment(2);
  sheet.Range("B1:C2").Merge();
  sheet.Range("F1").Merge();
  // The new area touches the merge C2:D2 and grows to a rectangle that holds both, which takes in
  // D1 although neither range named it. Entries are searched row by row, so C1 comes before B2 and
  // its text moves to B1, still as text.
  EXPECT_EQ(ToA1(sheet.Range("D1").MergeArea().Address()), "B1:D2");
  EXPECT_EQ(sheet.Range("B1").Text(), "007");
  EXPECT_EQ(sheet.Range("B2").Text(), "");
  EXPECT_EQ(sheet.Range("D2").HorizontalAlignment(), -4131);
  EXPECT_FALSE(sheet.Range("F1").MergeCells());
}

TEST_F(RangeTest, AnInsertedRowHasTheFormatAboveAndPushesTheRestDown) {
  const Worksheet sheet = Open();
  sheet.Range("A1:B1").Merge();
  sheet.Range("A1").SetFormula("=A2+1");
  sheet.Range("A1").Interior().SetColorIndex(34);
  sheet.Rows(1).SetRowHeight(20.1);
  sheet.Range("A2:C2").Merge();
  sheet.Range("A2").SetFormula("5");
  // The new row 2 copies height and fill from row 1 but not its merge. The old row 2 moves to row
  // 3 with its value and its three-cell merge, and the reference in A1 follows it.
  sheet.Rows(2).Insert();
  EXPECT_EQ(sheet.Range("A1").Formula(), "=A3+1");
  EXPECT_EQ(sheet.Range("A2").Formula(), "");
  EXPECT_EQ(sheet.Range("A2").RowHeight(), 20.1);
  EXPECT_EQ(sheet.Range("A2").Interior().ColorIndex(), 34);
  EXPECT_FALSE(sheet.Range("A2").MergeCells());
  EXPECT_EQ(sheet.Range("A3").Text(), "5");
  EXPECT_EQ(sheet.Range("A3").MergeArea().Count(), 3);
  sheet.Range("A2").Interior().SetColorIndex(0);
  EXPECT_EQ(sheet.Range("A2").Interior().ColorIndex(), kNone);
}

TEST_F(RangeTest, FilterCriteria) {
  sheet_.auto_filter = {ParseArea("A1:C9"), {{1, {{model::FilterOperator::kGreaterOrEqual, Value(80.0)}}}}};
  // Columns are counted from 1 here but from 0 in the model, so this reads the filter stored under
  // 1. Column 1 has none and throws.
  EXPECT_EQ(Open().FilterCriteria1(2), ">=80");
  EXPECT_THROW(Open().FilterCriteria1(1), Error);
}

}  // namespace
}  // namespace excel
