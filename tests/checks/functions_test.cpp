/*
 * Formulas in the answer are searched for required tokens, and their results are compared with the
 * key's. One check demands all the tokens, the other is content with any one function. The token
 * splitter is tested first, followed by a table that runs both checks on the same formulas. The
 * last two tests show where the checks part ways: cells the key leaves empty, and an answer that
 * cannot be read.
 */
#include "checks/cells/functions.h"

#include <gmock/gmock.h>

#include "tests/checks/cases.h"

namespace checks {
namespace {

TEST(SplitTokens, MakesNoEmptyTokens) {
  // Runs of separators, also at the ends, leave nothing behind, so a stray semicolon cannot become
  // a requirement. Without a second argument the text is split at blanks and ";" stays inside its
  // token.
  EXPECT_THAT(SplitTokens(";;RANK;;&;", ';'), testing::ElementsAre("RANK", "&"));
  EXPECT_THAT(SplitTokens(" a;b  c"), testing::ElementsAre("a;b", "c"));
  EXPECT_THAT(SplitTokens(";;", ';'), testing::IsEmpty());
}

TEST(FunctionUsage, DemandsAllTokensOrAnyFunctionAndTheKeysResult) {
  // The key's A3 is a plain 3 and the answer's A1 and A2 are 1 and 2, so A1+A2 passes on its
  // result while SUM(A1:A2)+1 gives 4 and fails both checks. With no tokens any formula meets the
  // check for all, but nothing can meet the check for any. An operator such as + can satisfy only
  // the former.
  const struct {
    std::string entry;
    std::string functions;
    bool passes_all;
    bool passes_any;
  } cases[] = {
      {"=IF(A1>0,SUM(A1:A2),0)", "IF;SUM", true, true},
      {"=SUM(A1:A2)", "IF;SUM", false, true},
      {"=SUM(A1:A2)", "sum", true, true},
      {"=A1+A2", "IF;SUM", false, false},
      {"=SUM(A1:A2)+1", "SUM", false, false},
      {"3", "", false, false},
      {"=A1+A2", "", true, false},
      {"=$A$1+$A$2", "+", true, false},
      {"=$A$1+$A$2", "+;*", false, false},
      {"=A1+A2+10-10", "10", true, false},
      {"=\" 3 \"&LEFT(\"\")", "LEFT", true, true},
      {"=ROUNDUP(3,0)", "ROUND", false, false},
      // The search is one of plain text.
      {"=SUMIF(A1:A2,\">0\")", "IF", true, true},
      {"=A1+A2", "-", true, false},
      {"=LEN(\"if(\")", "IF", true, false},
  };
  for (const auto& [entry, functions, passes_all, passes_any] : cases) {
    SCOPED_TRACE(entry + " with " + functions);
    WorkbookPair books = Pair({Put("A3", 3)}, {Put("A1", 1), Put("A2", 2), Put("A3", entry)});
    EXPECT_EQ(ListAllFunctionsMismatches(books, excel::ParseArea("A3"), functions).empty(), passes_all);
    EXPECT_EQ(ListAnyFunctionMismatches(books, excel::ParseArea("A3"), functions).empty(), passes_any);
  }
}

TEST(FunctionUsage, OnlyTheCheckForAllMindsACellThatTheKeyLeavesEmpty) {
  // A1 returns a single blank where the key is empty. The check for all lists it although LEFT is
  // there, while the other accepts it. A2 has no formula and is listed by both.
  const Edits blank = {Put("A1", "=LEFT(\" \")")};
  ExpectLists({}, {{"all", {}, blank, "2;A1;A2;"}}, ListAllFunctionsMismatches, "A1:A2", "LEFT");
  ExpectLists({}, {{"any", {}, blank, "1;A2;"}}, ListAnyFunctionMismatches, "A1:A2", "LEFT");
}

TEST(FunctionUsage, OnlyTheCheckForAllLetsAFailureThrough) {
  WorkbookPair books = Pair({}, {});
  books.UserApp.Close();
  // Callers of the check for all must be ready for the exception. The other check turns the same
  // failure into a mismatch for each cell of the range.
  EXPECT_THROW(ListAllFunctionsMismatches(books, excel::ParseArea("A1:A2"), "SUM"), excel::Error);
  EXPECT_EQ(ListAnyFunctionMismatches(books, excel::ParseArea("A1:A2"), "SUM").Text(), "2;A1;A2;");
}

}  // namespace
}  // namespace checks
