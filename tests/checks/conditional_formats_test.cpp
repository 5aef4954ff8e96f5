/*
 * Pairs of workbooks, a key and an answer, are built from short lists of edits, and one
 * conditional-format check at a time runs over an area in both. The result is compared as text: a
 * count followed by the listed cells, so "1;C3;" means one mismatch, at C3. In a case the key's
 * edits come before the answer's, and edits given ahead of the cases go to both books. The number
 * after the area picks which rule of a cell is compared, counted from 1. The helpers fix whatever
 * a test does not vary, so that a listed cell can be traced to one difference.
 */
#include "checks/charts_sheets/conditional_formats.h"

#include "tests/checks/cases.h"

namespace checks {
namespace {

using enum model::RuleOperator;

Edit Value(model::RuleOperator comparison, std::string bound1, std::string bound2 = "") {
  return Rule("C3", {.comparison = comparison}, bound1, bound2);
}

Edit Expression(std::string formula, std::string area = "C3") {
  return Rule(area, {.type = model::RuleType::kExpression}, formula);
}

// Overwrites the comparison and fixes the bound at 80, so two rules made here can differ in
// appearance and area but not in condition.
Edit Looks(model::ConditionalRule rule, std::string area = "C3") {
  rule.comparison = kGreater;
  return Rule(area, rule, "80");
}

TEST(ConditionalFormats, EveryCheckComparesTheNumberOfRulesOverItsOwnRange) {
  const Edit rule = Looks({.font_color = 3});
  // The four checks share one signature, which lets a single pointer type hold them. Each text is
  // what the check lists when the answer alone has a rule over A1:E5: every visited cell then
  // differs, so the list shows the walk itself. From C3 the bold and italic checks stay put, the
  // colour check adds the column to the left and the row above, and the rule check adds a column
  // on both sides and the row below.
  const std::pair<decltype(&ListConditionalFormatRuleMismatches), std::string> walks[] = {
      {ListConditionalFormatBoldMismatches, "1;C3;"},
      {ListConditionalFormatItalicMismatches, "1;C3;"},
      {ListConditionalFormatColorMismatches, "4;B2;B3;C2;C3;"},
      {ListConditionalFormatRuleMismatches, "6;B3;B4;C3;C4;D3;D4;"},
  };
  for (const auto& [check, walked] : walks) {
    ExpectLists({},
                {{"none", {}, {}, "0;"},
                 {"alike", {rule}, {rule}, "0;"},
                 {"one more", {rule}, {rule, rule}, "1;C3;"},
                 {"all around", {}, {Looks({}, "A1:E5")}, walked}},
                check, "C3", 1);
    // C3 has one rule in both books, yet asking for the second lists it. Neighbouring cells
    // without rules still agree, so the wider walks list nothing more.
    ExpectLists({rule}, {{"no second rule on either side", {}, {}, "1;C3;"}}, check, "C3", 2);
    // At A1 there is no column to the left and no row above, so the wider walks must cope with the
    // sheet's edge.
    ExpectLists({}, {{"in the sheet's corner", {}, {}, "0;"}}, check, "A1", 1);
  }
}

TEST(ConditionalFormats, AnUnsetFontAttributeAgreesButAnUnsetColourDiffers) {
  // Both books get this plain rule first, and the checks below ask for rule 2, so they must reach
  // past it to find the difference.
  const Edits first = {Looks({})};
  // The "unset" case also makes the two italics differ, which the bold check has to ignore.
  ExpectLists(first,
              {{"differing", {Looks({.bold = true})}, {Looks({.bold = false})}, "1;C3;"},
               {"unset", {Looks({.bold = true, .italic = true})}, {Looks({.italic = false})}, "0;"}},
              ListConditionalFormatBoldMismatches, "C3", 2);
  ExpectLists(first,
              {{"differing", {Looks({.italic = true})}, {Looks({.italic = false})}, "1;C3;"},
               {"unset", {Looks({.bold = false})}, {Looks({.bold = true, .italic = true})}, "0;"}},
              ListConditionalFormatItalicMismatches, "C3", 2);
  // Palette entries 5 and 32 hold the same blue, so colours have to be compared by what they
  // resolve to and not by index. Unlike bold and italic, a colour missing on both sides still
  // counts as a mismatch.
  ExpectLists(first,
              {{"differing", {Looks({.font_color = 3})}, {Looks({.font_color = 5})}, "1;C3;"},
               {"one blue in two places of the palette", {Looks({.font_color = 5})}, {Looks({.font_color = 32})}, "0;"},
               {"unset", {Looks({.font_color = 3})}, {Looks({})}, "1;C3;"},
               {"unset in both", {Looks({})}, {Looks({})}, "1;C3;"}},
              ListConditionalFormatColorMismatches, "C3", 2);
}

TEST(ConditionalFormats, CellValueRulesAgreeInOperatorAndInTheValuesOfTheirBounds) {
  const Edit over_80 = Value(kGreater, "80");
  const Edit between = Value(kBetween, "80", "90");
  // A1 and A2 hold 80 and 90 in both books so that bounds can be written as references. Bounds
  // agree by value: "70+10" and "A1" both match 80, whereas the text "80" does not. In binary
  // floating point 0.1+0.2 is slightly more than 0.3, and the two must still agree. With two
  // bounds, a first one that matches only after evaluation must not end the comparison, as $A$1
  // with 100 against 80 with 90 shows.
  ExpectLists({Put("A1", 80), Put("A2", 90)},
              {{"another bound", {over_80}, {Value(kGreater, "70")}, "1;C3;"},
               {"another operator", {over_80}, {Value(kGreaterOrEqual, "80")}, "1;C3;"},
               {"the bound as a sum", {over_80}, {Value(kGreater, "70+10")}, "0;"},
               {"the bound in a cell", {over_80}, {Value(kGreater, "A1")}, "0;"},
               {"another bound in a cell", {over_80}, {Value(kGreater, "$A$2")}, "1;C3;"},
               {"the bound as a text", {over_80}, {Value(kGreater, "\"80\"")}, "1;C3;"},
               {"a binary fraction", {Value(kLess, "0.3")}, {Value(kLess, "0.1+0.2")}, "0;"},
               {"another text", {Value(kEqual, "\"합격\"")}, {Value(kEqual, "\"불합격\"")}, "1;C3;"},
               {"another second bound", {between}, {Value(kBetween, "80", "100")}, "1;C3;"},
               {"the same after a rewritten first", {between}, {Value(kBetween, "$A$1", "100")}, "1;C3;"},
               {"both rewritten", {between}, {Value(kBetween, "$A$1", "$A$2")}, "0;"},
               {"not between", {Value(kNotBetween, "1", "2")}, {Value(kNotBetween, "1", "3")}, "1;C3;"},
               {"another kind", {over_80}, {Expression("C3>80")}, "1;C3;"}},
              ListConditionalFormatRuleMismatches, "C3", 1);
}

TEST(ConditionalFormats, ExpressionsAgreeCellByCellInTheirResults) {
  // The row is relative, so C3, C4 and C5 test 70, 80 and 90 and the key gives false, true, true.
  // Writing > for >= changes only the result at 80, hence C4. Fixing the row at 3 makes all three
  // cells test 70, so C4 and C5 turn false and are listed.
  const Edit key = Expression("$A3>=80", "C3:C5");
  ExpectLists({Put("A3", 70), Put("A4", 80), Put("A5", 90)},
              {{"without the dollar", {key}, {Expression("A3>=80", "C3:C5")}, "0;"},
               {"turned round", {key}, {Expression("80<=$A3", "C3:C5")}, "0;"},
               {"wrong at the bound", {key}, {Expression("$A3>80", "C3:C5")}, "1;C4;"},
               {"with a fixed row", {key}, {Expression("$A$3>=80", "C3:C5")}, "2;C4;C5;"}},
              ListConditionalFormatRuleMismatches, "C3:C5", 1);

  // The check evaluates expressions by writing them into Z1 of each sheet and leaves them there.
  // The edits put nothing in Z1, so what is read back comes from the check, with its references
  // unchanged.
  WorkbookPair books = Pair({Expression("$A3>=80")}, {Expression("80<=$A3")});
  ListConditionalFormatRuleMismatches(books, excel::ParseArea("C3"), 1);
  EXPECT_EQ(books.KeySheet.Range("Z1").Formula(), "=$A3>=80");
  EXPECT_EQ(books.UserSheet.Range("Z1").Formula(), "=80<=$A3");
}

}  // namespace
}  // namespace checks
