/*
 * Checks the way between formula text and parsed formula: printing in A1 and R1C1 notation,
 * keeping the text as typed, refusing bad input and quoting sheet names. It also covers what
 * happens to references when their cell, their sheet or the rows around them change. Relative
 * references are kept as distances from the formula's cell, so the site given to Print decides
 * which addresses appear.
 */
#include "excel/formula/references.h"
#include "excel/formula/spelling.h"
#include "excel/model/error.h"
#include "tests/excel/formula/sample_book.h"

namespace excel::formula {
namespace {

using FormulaText = SampleBook;

TEST_F(FormulaText, IsPrintedInBothNotations) {
  // Everything is typed in C3, so B3:A1 is put in order as A1:B3 and reads R[-2]C[-2]:RC[-1]. IV
  // is the last column, 253 to the right of C. IW1 lies beyond it and is thus a name, which both
  // notations print alike.
  const struct {
    std::string_view typed, a1, r1c1;
  } cases[] = {
      {"=sum(a1:$b$2,c$3,$D3)", "SUM(A1:$B$2,C$3,$D3)", "SUM(R[-2]C[-2]:R2C2,R3C,RC4)"},
      {"B3:A1", "A1:B3", "R[-2]C[-2]:RC[-1]"},
      {"SUM(C:C,$A:B,3:3,$1:$2)", "SUM(C:C,$A:B,3:3,$1:$2)", "SUM(C,C1:C[-1],R,R1:R2)"},
      {"성적!C3+'기본작업-1'!$A$1", "성적!C3+'기본작업-1'!$A$1", "성적!RC+'기본작업-1'!R1C1"},
      {"SUM('data:last'!C3,'성적:기본작업-1'!C3)", "SUM(Data:Last!C3,'성적:기본작업-1'!C3)",
       "SUM(Data:Last!RC,'성적:기본작업-1'!RC)"},
      {"C3:Data!C4", "C3:Data!C4", "RC:Data!R[1]C"},
      {"SUM((C3,C4),C3:C4 C3)", "SUM((C3,C4),C3:C4 C3)", "SUM((RC,R[1]C),RC:R[1]C RC)"},
      {"LOG10(IW1)+IV1", "LOG10(IW1)+IV1", "LOG10(IW1)+R[-2]C[253]"},
      {"Last!#REF!+#REF!C3+#REF!", "Last!#REF!+#REF!C3+#REF!", "Last!#REF!+#REF!RC+#REF!"},
  };
  for (const auto& [typed, a1, r1c1] : cases) {
    const model::FormulaPtr formula = Parse(typed, SiteOf("C3"));
    EXPECT_EQ(Print(*formula, SiteOf("C3"), Notation::kA1), a1);
    EXPECT_EQ(Print(*formula, SiteOf("C3"), Notation::kR1C1), r1c1);
  }
}

TEST_F(FormulaText, ComesBackAsItWasTyped) {
  // Spaces, line breaks, empty arguments and unknown names or functions must all survive, since a
  // user expects to see the formula as entered.
  for (const char* text :
       {R"(IF( A1 >= 1.5,  "a""b",FALSE ))", "1+\n ( -2% )", R"({1,-2;"x",#N/A})", "IF(A1,,)",
        "점수*성적!Rate&없는이름", "RANK.EQ(A1,점수)+EDATE(A1,1)+MyMacro()", "TRUE()<>TRUE", "1E+100*0.001"}) {
    Enter("D1", text);
    EXPECT_EQ(TextOf("D1"), text);
  }
}

TEST_F(FormulaText, FollowsItsCellAndItsSheets) {
  const model::FormulaPtr formula = Parse("A1+$A1+Last!B2", SiteOf("B2"));
  // Seen from B2, A1 is one up and one left. From A1 that step wraps around the sheet to its last
  // row and column, IV65536.
  EXPECT_EQ(Print(*formula, SiteOf("A1"), Notation::kA1), "IV65536+$A65536+Last!A1");
  book_.FindSheet("Last")->name = "It's";
  EXPECT_EQ(Print(*formula, SiteOf("C5"), Notation::kA1), "B4+$A4+'It''s'!C5");
  // Removes "Last", the sheet added last. The reference outlives its sheet and prints as #REF!.
  book_.sheets.pop_back();
  EXPECT_EQ(Print(*formula, SiteOf("C5"), Notation::kA1), "B4+$A4+#REF!C5");

  EnterArray("=TABLE(,B1)", book_, sheet_, ParseArea("E2:F3"));
  EXPECT_EQ(TextOf("F3"), "TABLE(,B1)");
}

TEST_F(FormulaText, IsRefusedWhereExcelWouldRefuseIt) {
  // Nesting this deep must end in an Error and not exhaust the stack.
  const std::string nested = std::string(5000, '(') + "1" + std::string(5000, ')');
  for (const std::string text : {"", "=", "1+", "(1", "1)", "\"a", "SUM()", "ROUND(1)", "1 2", "1,2", "{1,2;3}", "{A1}",
                                 "Nowhere!A1", "'Data!A1", "A1 \"x\"", "1E999", "TABLE(A1,)", nested.c_str()}) {
    EXPECT_THROW(Parse(text, SiteOf("A1")), Error) << text.substr(0, 20);
  }
  // A formula without tokens, as the file reader returns for damaged bytes, has no text.
  EXPECT_THROW(Print(model::Formula{}, SiteOf("A1"), Notation::kA1), Error);
}

TEST(SheetNames, AreQuotedWhereTheyCouldBeMisread) {
  // These could be read as something else: iv65536 is the last cell of a sheet, and R and rc are
  // references in R1C1 notation. IW1 and A0 below need no quotes, as there is no such column or
  // row.
  for (const char* name : {"1월", "a b", "A1", "iv65536", "R", "rc", "R1C1", "C5", "a(1)", "TRUE"}) {
    EXPECT_TRUE(NeedsQuotes(name)) << name;
  }
  for (const char* name : {"Sheet1", "계산작업", "IW1", "Rev2", "A0", "a_b.c"}) EXPECT_FALSE(NeedsQuotes(name)) << name;
}

TEST_F(FormulaText, PlainReferencesAreMadeAndTakenApart) {
  const std::vector<SheetArea> areas = {{sheet_.id, ParseArea("A1:A2")}, {sheet_.id, ParseArea("A4")}};
  EXPECT_EQ(Print(*MakeReference(areas), {book_}, Notation::kR1C1), "(Data!R1C1:R2C1,Data!R4C1)");
  EXPECT_EQ(ReferencedAreas(*MakeReference(areas), {book_}), areas);
  EXPECT_EQ(ReferencedAreas(*Parse("점수", {book_}), {book_}),
            (std::vector<SheetArea>{{sheet_.id, ParseArea("B1:B4")}}));
  // A sum, a span of sheets, a lost reference and a constant are not plain areas, so the answer is
  // empty instead of partial.
  for (const char* other : {"Data!A1+Data!A2", "Data:Last!A1", "Data!#REF!", "{1,2}"}) {
    EXPECT_FALSE(ReferencedAreas(*Parse(other, {book_}), {book_})) << other;
  }
}

TEST_F(FormulaText, IsAdjustedForAnInsertedRow) {
  Enter("D1", "SUM(B1:B4,B2,$B$3,B:B,Last!B4)");
  Enter("D9", "B1+B9");
  // Row index 2 counts from zero, so the new row comes before row 3. B1:B4 spans it and grows to
  // B5, $B$3 moves to $B$4, B2 stays, and whole columns and other sheets are not affected.
  AdjustForInsertedRow(book_, sheet_.id, 2);
  EXPECT_EQ(TextOf("D1"), "SUM(B1:B5,B2,$B$4,B:B,Last!B4)");
  // The formulas are adjusted but the cells are not moved here, so it is still found in D9 and
  // printed for D10, its place after the insertion.
  EXPECT_EQ(Print(*At("D9").formula, SiteOf("D10"), Notation::kA1), "B1+B10");
  EXPECT_EQ(Print(*book_.names.front().formula, {book_}, Notation::kA1), "Data!$B$1:$B$5");
}

}  // namespace
}  // namespace excel::formula
