/*
 * The sheets of a key and an answer workbook are compared by number, name and order, with
 * exceptions for hidden sheets, chart sheets and certain names. Books are built from lists of
 * names, and a sheet's name also decides its kind and visibility. The comparison is not a pure
 * query: on success it leaves the answer with sheets in the key's positions, so that both can then
 * be addressed by the same number. The finders tested last step from a position to the next sheet
 * worth comparing.
 */
#include "checks/charts_sheets/sheet_set.h"

#include "tests/checks/cases.h"

namespace checks {
namespace {

using Names = std::vector<std::string>;

// A sheet's name tells what it is: one with "그림" is a chart sheet, one with "숨김" is hidden.
model::Book BookOf(const Names& names) {
  model::Book book = MakeBook(names);
  for (model::Sheet& sheet : book.sheets) {
    // Chart sheets are recognised by prefix, while the two hidden kinds need the exact name. Names
    // containing "차트" stay ordinary worksheets, so whatever exception they get below depends on
    // the name alone.
    if (sheet.name.starts_with("그림")) sheet.kind = model::SheetKind::kChart;
    if (sheet.name == "숨김") sheet.visibility = model::Visibility::kHidden;
    if (sheet.name == "깊이 숨김") sheet.visibility = model::Visibility::kVeryHidden;
  }
  return book;
}

// The last field tells whether a difference is expected. Blanks around a name are forgiven, letter
// case is not. Hidden sheets drop out of the answer but still count in the key, so {"a", "숨김",
// "c"} differs even from itself. A scenario summary or chart sheet in the middle of the key may be
// missing from the answer, but a summary in last place may not.
TEST(SheetSet, IsComparedInCountNamesAndOrder) {
  const struct {
    Names key;
    Names user;
    bool differs;
  } cases[] = {
      {{"a", "b", "c"}, {"a", "b", "c"}, false},
      {{"a", "b", "c"}, {"a", " b ", "c"}, false},
      {{"a", "b", "c"}, {"a", "B", "c"}, true},
      {{"a", "b", "c"}, {"a", "c", "b"}, true},
      {{"a", "b", "c"}, {"a", "b"}, true},
      {{"a", "b", "c"}, {"a", "b", "c", "d"}, true},
      {{"a", "b", "c"}, {"a", "숨김", "깊이 숨김", "b", "c"}, false},
      {{"a", "숨김", "c"}, {"a", "숨김", "c"}, true},
      {{"a", "시나리오 요약", "c"}, {"a", "c"}, false},
      {{"a", "그림", "c"}, {"a", "c"}, false},
      {{"a", "b", "시나리오 요약"}, {"a", "b"}, true},
      {{"a", "시나리오 요약", "c"}, {"a", "c", "시나리오 요약", "d"}, true},
      {{"a", "그림", "c"}, {"a", "b", "c"}, false},
      {{"a", "b", "c"}, {"a", "b", "내 차트"}, false},
      {{"a", "b", "차트작업"}, {"a", "b", "c"}, true},
      {{"a", "b", "차트작업"}, {"차트작업", "a", "b"}, false},
  };
  for (const auto& [key, user, differs] : cases) {
    // The books are opened anew for each case because the comparison can change the answer's
    // sheets.
    WorkbookPair books = OpenBooks(BookOf(key), BookOf(user));
    EXPECT_EQ(SheetSetDiffers(books, 3, ""), differs) << testing::PrintToString(key) << testing::PrintToString(user);
  }
}

TEST(SheetSet, LeavesPlaceholdersInTheKeysPlacesAndNoHiddenSheets) {
  // The key has four sheets and the answer two visible ones, "a" and "c", around a hidden one.
  // "특별" is passed as the exempt name, so its absence is no difference.
  WorkbookPair books = OpenBooks(BookOf({"a", "그림", "특별", "c"}), BookOf({"a", "숨김", "c"}));
  // The names read below are meaningful only after a successful comparison, so a failure ends the
  // test here.
  ASSERT_FALSE(SheetSetDiffers(books, 4, "특별"));
  Names names;
  for (int position = 1; position <= 4; ++position) names.push_back(books.UserApp.Worksheets(position).Name());
  EXPECT_EQ(names, (Names{"a", "그림", "특별", "c"}));
}

TEST(SheetSet, FindersStepOverWhatIsNotComparable) {
  const Names names = {"시나리오 요약", "차트1", "특별", "a", "내 차트"};
  WorkbookPair books = OpenBooks(BookOf(names), BookOf(names));
  // The summary at 1 and "차트1" at 2 are stepped over, which leads to 3. With "특별" exempt as well,
  // the search goes on to 4. When nothing is left after position 5, the key's finder returns 6,
  // one past the last sheet, but the answer's returns 0.
  EXPECT_EQ(FindNextComparableKeySheet(books, 1, ""), 3);
  EXPECT_EQ(FindNextComparableUserSheet(books, 1, "특별"), 4);
  EXPECT_EQ(FindNextComparableKeySheet(books, 5, ""), 6);
  EXPECT_EQ(FindNextComparableUserSheet(books, 5, ""), 0);

  books.UserApp.Close();
  // A closed answer looks to the finder like one with no sheets left, and to the comparison like a
  // difference.
  EXPECT_EQ(FindNextComparableUserSheet(books, 1, ""), 0);
  EXPECT_TRUE(SheetSetDiffers(books, 5, ""));
}

}  // namespace
}  // namespace checks
