/*
 * Cell contents are compared between a key and an answer workbook in several ways: as displayed
 * text, as typed entry, by chosen characters, by count of filled cells and by defined name. List
 * checks return a count and the addresses, while the others return a truth value or a number. The
 * first two tests settle what the range walks share, namely their order, the selection they leave
 * behind and their behaviour once the answer can no longer be read. The later ones mark out which
 * differences each kind of comparison forgives.
 */
#include "checks/cells/content.h"

#include "tests/checks/cases.h"

namespace checks {
namespace {

using excel::ParseArea;
using excel::ParseCellAddress;

TEST(RangeWalk, GoesColumnByColumnAndLeavesTheLastCellSelected) {
  // B4 and C3 differ while C4 is alike in both. Going down the columns meets B4 first; going along
  // the rows would list C3 first. Since C4 matches, its selection afterwards comes from the walk
  // and not from a mismatch.
  WorkbookPair books =
      Pair({On("둘째", {Put("C4", "끝")})}, {On("둘째", {Put("C3", 1), Put("B4", 1), Put("C4", "끝")})});
  // Binding must precede the check, which works on the currently bound pair of sheets.
  books.BindWorksheet(2);
  EXPECT_EQ(ListCellTextMismatches(books, ParseArea("B3:C4")).Text(), "2;B4;C3;");
  EXPECT_EQ(books.KeyApp.ActiveCell().Text(), "끝");
  EXPECT_EQ(books.UserApp.ActiveCell().Text(), "끝");

  // The corners are not put in order: an area whose first corner lies beyond its last holds no
  // cells, so even the differing B4 and C3 go unlisted.
  const Area reversed = {ParseCellAddress("C4"), ParseCellAddress("B3")};
  EXPECT_EQ(ListCellTextMismatches(books, reversed).Text(), "0;");
}

TEST(RangeWalk, ListsWhatCannotBeReadButCountsTheKeyAlone) {
  WorkbookPair books = Pair({Put("A1", 1)}, {Put("A1", 1)});
  // A1 is alike in both books and A2 is empty in both, so everything would agree if the answer
  // could be read. The listed cells and the false results below therefore come from closing it,
  // while the count still finds the key's A1.
  books.UserApp.Close();
  EXPECT_EQ(ListCellTextMismatches(books, ParseArea("A1:A2")).Text(), "2;A1;A2;");
  EXPECT_EQ(ListCellEntryMismatches(books, ParseArea("A1:A2")).Text(), "2;A1;A2;");
  EXPECT_EQ(CountFilledCells(books, ParseArea("A1:A2")), 1);
  EXPECT_FALSE(CheckTextEndChars(books, {}));
  EXPECT_FALSE(CheckTextPart(books, {}, 1, 1));
}

TEST(CellText, IsComparedExactlyAsShown) {
  // With default options blanks matter, except in the grand total, where "총 합계" and "총합계" are
  // taken as one. Display decides, not content: 1000 shown as 1,000 differs from 1000, but =1+2
  // agrees with 3.
  ExpectLists({},
              {{"letter case", {Put("A1", "abc")}, {Put("A1", "Abc")}, "1;A1;"},
               {"a trailing blank", {Put("A1", "abc")}, {Put("A1", "abc ")}, "1;A1;"},
               {"the grand total", {Put("A1", "총 합계")}, {Put("A1", "총합계")}, "0;"},
               {"another format", {Put("A1", 1000), NumberFormat("A1", "#,##0")}, {Put("A1", 1000)}, "1;A1;"},
               {"another entry that shows alike", {Put("A1", 3)}, {Put("A1", "=1+2")}, "0;"},
               {"zero is no excuse", {Put("A1", 0)}, {Put("A1", 5)}, "1;A1;"},
               {"nor is a bold key", {Put("A1", 1), Bold("A1")}, {}, "1;A1;"}},
              ListCellTextMismatches, "A1", TextOptions{});
}

TEST(CellText, IgnoringBlanksAlsoExcusesZeroBetweenNumbers) {
  // Zero on either side matches another number, such as 0 against -5.5, but 5 against 6 is still
  // listed. The excuse needs a plain number in both cells: a text, a formula or an empty cell
  // facing zero is a mismatch.
  ExpectLists({},
              {{"blanks", {Put("A1", " 1 000")}, {Put("A1", "1000 ")}, "0;"},
               {"zero in the key", {Put("A1", 0)}, {Put("A1", -5.5)}, "0;"},
               {"zero in the answer", {Put("A1", 5)}, {Put("A1", 0)}, "0;"},
               {"two other numbers", {Put("A1", 5)}, {Put("A1", 6)}, "1;A1;"},
               {"zero and a text", {Put("A1", 0)}, {Put("A1", "-")}, "1;A1;"},
               {"zero and a text that reads as zero",
                {Put("A1", 0), NumberFormat("A1", "0;-0;\"-\"")},
                {Put("A1", "0")},
                "1;A1;"},
               {"zero and a formula", {Put("A1", "=1+2")}, {Put("A1", 0)}, "1;A1;"},
               {"zero and nothing", {Put("A1", 0)}, {}, "1;A1;"}},
              ListCellTextMismatches, "A1", TextOptions{.ignoreSpaces = true});
}

TEST(CellText, CellsThatAreBoldInTheKeyCanBeSkipped) {
  // Bold in part of the key's text is enough to skip the cell. Bold in the answer does not count,
  // or an answer could escape comparison by its own formatting.
  const std::vector<Case<std::string>> cases = {{"bold in the key", {Bold("A1")}, {Put("A1", 1)}, "0;"},
                                                {"partly bold", {Put("A1", PartlyIn({.bold = true}))}, {}, "0;"},
                                                {"bold in the answer", {}, {Put("A1", 1), Bold("A1")}, "1;A1;"}};
  ExpectLists({}, cases, ListCellTextMismatches, "A1", TextOptions{.skipKeyBold = true});
  ExpectLists({}, cases, ListCellEntryMismatches, "A1", true);
}

TEST(CellEntry, IsComparedAsTyped) {
  // Formats drop out here, so 1000 agrees however it is shown, while a 5 displayed with a unit
  // differs from the unit typed as text. Formulas are compared as written: =1+2 and =2+1 both give
  // 3 and are still listed.
  ExpectLists({},
              {{"another format", {Put("A1", 1000), NumberFormat("A1", "#,##0")}, {Put("A1", 1000)}, "0;"},
               {"a typed unit", {Put("A1", 5), NumberFormat("A1", "0\"원\"")}, {Put("A1", "5원")}, "1;A1;"},
               {"outer blanks and the grand total", {Put("A1", "총합계")}, {Put("A1", " 총 합계 ")}, "0;"},
               {"a formula on the first sheet", {Put("A1", "=1+2")}, {Put("A1", "=2+1")}, "1;A1;"}},
              ListCellEntryMismatches, "A1", false);
}

TEST(CellEntry, PassesOverTheKeysFormulasOnLaterSheets) {
  // On the second sheet the key's ordinary formula in A1 is passed over, but the one containing
  // TABLE in A2 is compared. A3 shows that the key decides: it holds a plain 3 there, so the
  // answer's formula is listed although it also yields 3.
  WorkbookPair books = Pair({On("둘째", {Put("A1", "=1+2"), Put("A2", "=\"TABLE\""), Put("A3", 3)})},
                            {On("둘째", {Put("A1:A3", "=2+1")})});
  books.BindWorksheet(2);
  EXPECT_EQ(ListCellEntryMismatches(books, ParseArea("A1:A3")).Text(), "2;A2;A3;");
}

TEST(FilledCells, AreThoseOfTheKeyThatShowSomething) {
  // Zero and "가" count. Blanks, a formula returning an empty text and the two untouched cells do
  // not, which leaves 2 of 6. The answer is filled throughout to show that it adds nothing.
  WorkbookPair books = Pair({Put("A1", 0), Put("A2", "가"), Put("A3", "  "), Put("B1", "=\"\"")}, {Put("A1:B3", 1)});
  EXPECT_EQ(CountFilledCells(books, ParseArea("A1:B3")), 2);
}

TEST(TextParts, CountCharactersNotBytes) {
  // In UTF-8 ★ and ☆ take three bytes and begin with the same one, so a test of the first byte
  // alone would wrongly accept "another first".
  ExpectAnswers({},
                {{"both empty", {}, {}, true},
                 {"other inner characters", {Put("A1", "★ 판매 ★")}, {Put("A1", "★현황★")}, true},
                 {"another first", {Put("A1", "★판매★")}, {Put("A1", "☆판매★")}, false},
                 {"another last", {Put("A1", "★판매★")}, {Put("A1", "★판매☆")}, false},
                 {"one empty", {Put("A1", "★")}, {}, false}},
                CheckTextEndChars, CellAddress{});
  // Start 2 and length 2 select "合計" from the key. "소合計" has the same pair and passes, while "총合"
  // yields one character and fails. A start beyond a one-character text gives an empty part, which
  // equals the empty part of an empty cell.
  ExpectAnswers({Put("A1", "총合計액")},
                {{"differing outside the part", {}, {Put("A1", "소合計")}, true},
                 {"differing in its last character", {}, {Put("A1", "총合계액")}, false},
                 {"cut short", {}, {Put("A1", "총合")}, false},
                 {"past both ends", {Put("A1", "가")}, {Put("A1", "")}, true}},
                CheckTextPart, CellAddress{}, 2, 2);
  // Both cells are empty here, so the start of 0 is what makes the check fail.
  ExpectAnswers({}, {{"a start below 1", {}, {}, false}}, CheckTextPart, CellAddress{}, 0, 2);
}

TEST(DefinedName, MustReferToTheKeysCells) {
  // The name has to exist in both books and match in sheet and cells. Unrelated names before and
  // after it must not disturb the search.
  const Edit name = DefineName("사원", "표!$A$2:$A$9");
  ExpectAnswers({},
                {{"among others", {name}, {DefineName("가", "표!$B$1"), name, DefineName("하", "표!$B$1")}, true},
                 {"other cells", {name}, {DefineName("사원", "표!$A$1:$A$9")}, false},
                 {"another sheet", {name}, {DefineName("사원", "둘째!$A$2:$A$9")}, false},
                 {"missing", {name}, {}, false},
                 {"missing in the key", {}, {name}, false}},
                CheckDefinedName, "사원");
}

}  // namespace
}  // namespace checks
