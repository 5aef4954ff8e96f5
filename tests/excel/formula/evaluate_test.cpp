/*
 * Evaluates formulas as if they stood in E2 of the sample book at a fixed evening, and compares
 * each result with that of a second, simpler formula. Expect parses and evaluates both sides
 * through Result, so expected values are written in formula syntax too, with texts in quotes and
 * errors by name. Some tests first change the book, by adding a value, hiding a row or switching
 * the date system. The fixture is rebuilt for each test, so such changes do not leak into the
 * next.
 */
#include "excel/formula/calculate.h"
#include "tests/excel/formula/sample_book.h"

namespace excel::formula {
namespace {

class Evaluation : public SampleBook {
 protected:
  // Each formula stands in E2, and must give the constant beside it.
  void Expect(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
    // ASSERT_TRUE returns from Expect at the first formula without a result, so the cases after it
    // in that list are not run.
    for (const auto& [text, expected] : cases) {
      const std::optional<model::Value> result = Result(text);
      const model::Value wanted = Result(expected).value();
      ASSERT_TRUE(result) << text;
      if (result->IsNumber() && wanted.IsNumber()) {
        // Numbers may differ by a few units in the last place. Texts, logical values and errors
        // must be equal, and so must the kinds of both values.
        EXPECT_DOUBLE_EQ(result->number(), wanted.number()) << text;
      } else {
        EXPECT_EQ(*result, wanted) << text;
      }
    }
  }

  // Empty means that the formula could not be evaluated, which is not the same as an error value
  // such as #N/A: that is a proper result.
  std::optional<model::Value> Result(std::string_view text) {
    return Evaluate(*Parse(text, SiteOf("E2")), SiteOf("E2"), kEvening);
  }
};

// clang-format off
TEST_F(Evaluation, OperatorsBindAndConvertAsInExcel) {
  // The sign binds tighter than the power, so -2^2 is 4, and powers group from the left, so 2^3^2
  // is 8^2 = 64. C1+C2+C3 is 1 + 7 + 0, as arithmetic converts TRUE, "7" and an empty cell, but
  // comparisons do not convert: the text "7" differs from 7 and ranks above any number. A tiny
  // remainder becomes 0 when the subtraction comes last, yet survives inside parentheses, where it
  // is still below 0.
  Expect({
      {"1+2*3^2", "19"}, {"-2^2", "4"}, {"2^3^2", "64"}, {"2^-1", "0.5"}, {"8-4-2", "2"}, {"200*10%", "20"},
      {"1+1&1", R"("21")"}, {R"("1"&"2"="12")", "TRUE"}, {"C1+C2+C3", "8"}, {R"("2007-03-15"+1)", "39157"},
      {"A1+1", "#VALUE!"}, {R"(""+1)", "#VALUE!"}, {"C4+1/0", "#N/A"}, {"1/C3", "#DIV/0!"}, {"0^0", "#NUM!"},
      {"1E300*1E300", "#NUM!"}, {"C3", "0"}, {"1/3&C1&C3", R"("0.333333333333333TRUE")"}, {"+A1", R"("김하나")"},
      {"0.1+0.2=0.3", "TRUE"}, {"1+1E-14>1", "TRUE"}, {"0.5-0.4-0.1", "0"}, {"(0.5-0.4-0.1)<0", "TRUE"},
      {R"("abc"="ABC")", "TRUE"}, {R"("가"<"나")", "TRUE"}, {"C2=7", "FALSE"}, {"C2>1000", "TRUE"}, {"C1>A1", "TRUE"},
      {R"(AND(C3=0,C3="",C3=FALSE))", "TRUE"},
  });
}

TEST_F(Evaluation, ReferencesIntersectAndArraysSpread) {
  book_.FindSheet("성적")->CellAt({0, 1}).value = model::Value(5.0);
  // Where a single value is wanted, an area is cut down to the row of E2: B1:B4 gives B2 = 95,
  // while B3:B4 misses row 2 and gives #VALUE!. This holds inside SUM(B1:B4*2) too, which is 95*2
  // = 190. Data:Last!B1 takes in the sheets between, so the 5 put into 성적 above makes 80 + 5 = 85.
  Expect({
      {"B1:B4", "95"}, {"점수/5", "19"}, {"SUM(B1:B4*2)", "190"}, {"B3:B4", "#VALUE!"}, {"A1:B4", "#VALUE!"},
      {"SUM(점수)", "315"}, {"SUM(B:B 2:3)", "175"}, {"B1 B2", "#NULL!"}, {"SUM((B1,B4))", "140"},
      {"SUM(B1:INDEX(점수,3))", "255"}, {"SUM(Data:Last!B1)", "85"}, {"성적!Rate", "0.5"}, {"Rate", "#NAME?"},
      {"SUM({1,2;3,4}*{10,100})", "640"}, {R"(SUMPRODUCT((LEFT(A1:A4)="김")*점수))", "160"},
      {R"(SUM(COUNTIF(점수,{80,60})))", "3"}, {"ROW()*10+COLUMN()", "25"}, {"ROWS(점수)+COLUMN(C9)", "7"},
  });
}

TEST_F(Evaluation, RoundsTheDecimalDigits) {
  // Rounding has to follow the decimal digits a user sees, not the binary value: 2.675 is stored
  // slightly below that, yet must give 2.68, and (0.1+0.7)*10 falls just short of 8, yet INT must
  // not give 7. A negative digit count rounds left of the point, so ROUNDUP(3,-3) is 1000.
  Expect({
      {"ROUND(2.675,2)", "2.68"}, {"ROUND(1.005,2)", "1.01"}, {"ROUND(-2.5,0)", "-3"}, {"ROUND(1250,-2)", "1300"},
      {"ROUND(49,-2)", "0"}, {"ROUND(0.5,0)", "1"}, {"ROUND(1.25,400)", "1.25"}, {"ROUNDUP(0.1+0.2,1)", "0.3"},
      {"ROUNDUP(-1.01,0)", "-2"}, {"ROUNDUP(3,-3)", "1000"}, {"ROUNDUP(0,-1)", "0"}, {"ROUNDDOWN(4.35*100,0)", "435"},
      {"ROUNDDOWN(-1999,-3)", "-1000"}, {"TRUNC(-8.9)", "-8"}, {"INT(-8.1)", "-9"}, {"INT((0.1+0.7)*10)", "8"},
      {"MOD(-3,2)", "1"}, {"MOD(3,-2)", "-1"}, {"MOD(1,0)", "#DIV/0!"}, {"SQRT(-1)", "#NUM!"}, {"ABS(-C2)", "7"},
      {"POWER(2,10)", "1024"}, {"CEILING(2.1,0.5)", "2.5"}, {"FLOOR(0.3,0.1)", "0.3"}, {"ODD(-2)+EVEN(1.5)", "-1"},
  });
}

TEST_F(Evaluation, PaymentsBalance) {
  // At a rate of 100% over two periods, 100 grows to 400, and two payments of 10 made at the start
  // grow to 40 + 20, which makes 460. PV turns the same sum around. A rate of 0 needs its own
  // path, as the general formula divides by the rate.
  Expect({{"FV(1,2,-10,-100,1)", "460"}, {"PV(1,2,-10,460,1)", "-100"}, {"PMT(0,4,100)", "-25"}});
}

TEST_F(Evaluation, StatisticsTellCellsFromDirectValues) {
  // Texts and logical values count when given directly but are passed over in cells:
  // SUM(TRUE,"7",C2) is 1 + 7, without the "7" in C2. AVERAGEA does count them, a text as 0: (80 +
  // 1 + 95 + 0) / 4 = 44. Empty cells satisfy "<>80", so B1:B9 gives 2 scores and 5 empty cells.
  // SUMIF stretches B1 to the shape of A1:A4.
  Expect({
      {"SUM(A1:C3)", "255"}, {R"(SUM(TRUE,"7",C2))", "8"}, {"SUM(C1:C4)", "#N/A"}, {R"(SUM("x"))", "#VALUE!"},
      {"AVERAGE(점수)", "78.75"}, {"AVERAGE(4,)", "2"}, {"AVERAGE(A1:A4)", "#DIV/0!"}, {"AVERAGEA(B1:C2)", "44"},
      {"MAX(A1:A4)", "0"}, {"MAX(점수)-MIN(점수)", "35"}, {"PRODUCT(B1:C1,2)", "160"}, {"MEDIAN(점수,1,2)", "70"},
      {R"(COUNT(A1:C4,"1","x",TRUE))", "6"}, {"COUNTA(A1:C9)", "11"}, {"COUNTBLANK(C1:C9)", "6"}, {"MODE(점수)", "80"},
      {"VAR(점수)", "206.25"}, {"STDEV(1,3,5)", "2"}, {"STDEV(B1)", "#DIV/0!"}, {"VARP(1,3)", "1"},
      {"RANK(B3,점수)", "2"}, {"RANK(B4,점수,0)", "4"}, {"RANK.EQ(B2,점수,1)", "4"}, {"RANK(1,점수)", "#N/A"},
      {"LARGE(점수,2)", "80"}, {"SMALL(점수,1)", "60"}, {"SMALL(점수,5)", "#NUM!"},
      {R"(COUNTIF(점수,">=80"))", "3"}, {R"(COUNTIF(A:A,"김*"))", "2"}, {R"(COUNTIF(A:A,"?두?"))", "1"},
      {"COUNTIF(C1:C4,7)", "1"}, {R"(COUNTIF(B1:B9,"<>80"))", "7"}, {R"(COUNTIF(C1:C4,"<>"))", "3"},
      {R"(SUMIF(A1:A4,"김*",B1))", "160"}, {R"(SUMIF(점수,"<"&B2))", "220"},
  });
}

TEST_F(Evaluation, SubtotalsLeaveOutEachOther) {
  // B2 now holds a subtotal itself, so its 95 is left out: 80 + 80 + 60 = 220. Index 3 is row 4,
  // whose 60 counts for function 9 but not for 101, which averages 80 and 80.
  Enter("B2", "SUBTOTAL(9,B1)");
  sheet_.rows[3].hidden = true;
  Expect({{"SUBTOTAL(9,점수)", "220"}, {"SUBTOTAL(101,점수)", "80"}, {"SUBTOTAL(12,점수)", "#VALUE!"}});
}

TEST_F(Evaluation, DecidesAndLooksUp) {
  // Branches that are not chosen must not be evaluated, or their 1/0 would spoil the result. OR
  // has no such shortcut: the error in C4 wins over TRUE. LOOKUP takes the last of equal keys, so
  // 2 is found at the third place and gives B3 = 80.
  Expect({
      {"IF(B1>=80,1,1/0)", "1"}, {"IF(C3,1)", "FALSE"}, {"IF(C1,,2)", "0"}, {"IF(A1,1,2)", "#VALUE!"},
      {"AND(A1:C2)", "TRUE"}, {"OR(A1:A4)", "#VALUE!"}, {"OR(TRUE,C4)", "#N/A"}, {"NOT(OR(0,FALSE))", "TRUE"},
      {"CHOOSE(2.9,1/0,B2)", "95"}, {"CHOOSE(3,1,2)", "#VALUE!"}, {"IFERROR(C4,2)", "2"},
      {"ISBLANK(C3)&ISERR(C4)&ISNA(C4)&ISNUMBER(C2)", R"("TRUEFALSETRUEFALSE")"},
      {R"(VLOOKUP("김세나",A1:B4,2,FALSE))", "80"}, {R"(VLOOKUP("박*",A1:B4,2,))", "60"},
      {R"(VLOOKUP("최",A1:B4,2,0))", "#N/A"}, {"VLOOKUP(A1,A1:B4,3,0)", "#REF!"},
      {R"(HLOOKUP(85,{0,80,90;"C","B","A"},2))", R"("B")"}, {R"(HLOOKUP(-1,{0,80;1,2},2))", "#N/A"},
      {"MATCH(80,점수,0)", "1"}, {"MATCH(4,{9,5,1},-1)", "2"}, {"LOOKUP(2,{1,2,2,3},B1:B4)", "80"},
      {"INDEX(A1:B4,4,2)", "60"}, {"INDEX(A1:B1,2)", "80"}, {"INDEX(점수,5)", "#REF!"},
  });
}

TEST_F(Evaluation, TextsCountCharacters) {
  // Positions count characters from 1, not bytes, although each Hangul syllable takes several
  // bytes in UTF-8. REPT fails at 40000 characters, more than the 32767 a cell can hold.
  Expect({
      {"LEFT(A1)&RIGHT(A1,2)&LEN(A1)", R"("김하나3")"}, {"MID(A2,2,1)&MID(A2,9,1)", R"("두")"}, {"MID(A2,0,1)", "#VALUE!"},
      {"LEFT(A1,-1)", "#VALUE!"}, {"RIGHT(B2,9)", R"("95")"}, {R"(UPPER("a가")&LOWER("Bc"))", R"("A가bc")"},
      {R"(PROPER(TRIM("  ab   cD ")))", R"("Ab Cd")"}, {"CONCATENATE(A1,C3,B1)", R"("김하나80")"},
      {R"(FIND("나",A1)+SEARCH("b?","aaBc"))", "6"}, {R"(FIND("b","B"))", "#VALUE!"},
      {R"(SUBSTITUTE("a-b-c","-","",2))", R"("a-bc")"}, {R"(REPLACE(A1,2,1,"*"))", R"("김*나")"},
      {R"(REPT("★",2.9))", R"("★★")"}, {R"(REPT("ab",20000))", "#VALUE!"}, {R"(VALUE(" 1,200 "))", "1200"},
      {R"(TEXT(1234.5,"#,##0")&TEXT(TODAY(),"aaa"))", R"("1,235목")"},
  });
}

TEST_F(Evaluation, DatesFollowExcelsCalendar) {
  // Excel's 1900 calendar has a 29 February 1900 as day 60, so 1 March is 61. Parts out of range
  // carry over: DATE(106,15,15) is month 15 of 1906 + 100, thus 15 March 2007. DATEDIF with "MD"
  // counts from 16 February to 15 March, which is 27 days.
  Expect({
      {"TODAY()", "39156"}, {"NOW()", "39156.75"}, {"DATE(2007,3,15)", "39156"}, {"DATE(106,15,15)", "39156"},
      {"DATE(2007,4,-16)", "39156"}, {R"(DATE("75","1","1"))", "27395"}, {"DATE(1900,2,29)", "60"},
      {"DATE(1900,3,1)", "61"}, {"DATE(1900,1,-1)", "#NUM!"}, {"DATE(9999,13,1)", "#NUM!"}, {"DATE(1,1E9,1)", "#NUM!"},
      {"YEAR(0)&MONTH(0)&DAY(0)", R"("190010")"}, {"DAY(59)&DAY(60)&DAY(61)", R"("28291")"}, {"YEAR(-1)", "#NUM!"},
      {R"(MONTH("2007-03-15"))", "3"}, {"WEEKDAY(TODAY())&WEEKDAY(TODAY(),2)&WEEKDAY(TODAY(),3)", R"("543")"},
      {"HOUR(NOW())", "18"}, {"MINUTE(TIME(10,30,0)-TIME(9,10,0))", "20"}, {"SECOND(0.9999999)", "0"},
      {"TIME(25,-60,0)", "0"}, {"HOUR(-0.1)", "#NUM!"}, {"EDATE(DATE(2007,1,31),1)", "DATE(2007,2,28)"},
      {"DAYS360(DATE(2007,2,28),DATE(2007,3,31))", "30"}, {"DAYS360(DATE(2007,1,15),DATE(2007,3,31),TRUE)", "75"},
      {R"(DATEDIF(DATE(2000,3,16),TODAY(),"y"))", "6"}, {R"(DATEDIF(DATE(2000,3,16),TODAY(),"YM"))", "11"},
      {R"(DATEDIF(DATE(2000,3,16),TODAY(),"MD"))", "27"}, {R"(DATEDIF(2,1,"D"))", "#NUM!"},
  });
  // The same day is now 39156 - 1462 = 37694, and day 0 is 1 January 1904, a Friday.
  book_.date_system = DateSystem::k1904;
  Expect({{"TODAY()", "37694"}, {"YEAR(0)&DAY(0)&WEEKDAY(0)", R"("190416")"}, {"DATE(1903,12,31)", "#NUM!"}});
}
// clang-format on

TEST_F(Evaluation, GivesUpOnWhatItCannotKnowOrAfford) {
  Define("Loop", "Loop+1");
  Define("Twice0", "1");
  // Each name uses the one before it twice, so Twice29 would take 2^29 evaluations of Twice0, over
  // 500 million, though no name refers to itself.
  for (int i = 1; i < 30; ++i) {
    const std::string before = "Twice" + std::to_string(i - 1);
    Define("Twice" + std::to_string(i), before + "+" + before);
  }
  for (const char* text : {"NPER(1,2,3)", "MyMacro(1)", "Loop", "Twice29", "SUMPRODUCT(A:IV*A:IV)"}) {
    EXPECT_FALSE(Result(text)) << text;
  }
}

}  // namespace
}  // namespace excel::formula
