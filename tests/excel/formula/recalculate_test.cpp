/*
 * Tests which cells a recalculation reaches, in what order and with what results. Cells are given
 * formulas and a stored marker value, then everything, the dependents of the clock or the
 * dependents of one cell are recalculated. A marker that is still there shows that the cell was
 * not touched. Large sheets, circles, array formulas and data tables cover the cases where simple
 * recursion would fail or run too long.
 */
#include "excel/formula/calculate.h"
#include "tests/excel/formula/sample_book.h"

namespace excel::formula {
namespace {

using model::Value;

class Recalculating : public SampleBook {
 protected:
  static constexpr double kStored = -1;

  void EnterAll(std::initializer_list<std::pair<std::string_view, std::string_view>> formulas) {
    for (const auto& [cell, text] : formulas) {
      Enter(cell, text);
      At(cell).value = Value(kStored);
    }
  }

  // The numbers come column by column: F2:G3 gives F2, F3, G2, G3. Every cell in the area must
  // hold a number.
  std::vector<double> NumbersIn(std::string_view area) {
    std::vector<double> numbers;
    ForEachCell(ParseArea(area), [&](CellAddress cell) { numbers.push_back(sheet_.CellAt(cell).value.number()); });
    return numbers;
  }
};

TEST_F(Recalculating, TheClockReachesItsDependentsAndNoOthers) {
  Define("오늘", "TODAY()");
  EnterAll({{"E1", "SUM(E2:E3)"},
            {"E2", "E4+1"},
            {"E3", "B1"},
            {"E4", "오늘"},
            {"E5", "NPER(E4,1,1)"},
            {"E6", "HOUR(NOW())"}});
  RecalculateTimeDependents(book_, kEvening);
  // E1 adds the fresh E2 and the untouched marker of E3: 39157 - 1 = 39156. E5 depends on the
  // clock through E4, but NPER cannot be evaluated, so it keeps its marker.
  EXPECT_EQ(NumbersIn("E1:E6"), (std::vector<double>{kEveningDay, kEveningDay + 1, kStored, kEveningDay, kStored, 18}));
}

TEST_F(Recalculating, AWrittenCellReachesItsDependentsAndNoOthers) {
  model::Sheet& last = *book_.FindSheet("Last");
  last.CellAt({0, 0}).formula = Parse("MAX(점수)", {book_, &last});
  EnterAll({{"E1", "Last!A1+1"}, {"E2", "B1"}, {"E3", "TODAY()"}, {"E4", "SUM(B1:B2:B4)"}, {"B3", "50*2"}});
  // B3 itself is calculated first, to 100. That makes the maximum on the other sheet 100 and E1
  // 101, while E4 becomes 80 + 95 + 100 + 60 = 335.
  RecalculateFrom(book_, sheet_.id, ParseCellAddress("B3"), kEvening);
  EXPECT_EQ(NumbersIn("E1:E4"), (std::vector<double>{101, kStored, kStored, 335}));
}

TEST_F(Recalculating, CirclesKeepTheirResults) {
  // E3 names itself but asks just for its position, which needs no value, so it is no circle.
  EnterAll({{"E1", "E1+1"}, {"E2", "SUM(E:E)"}, {"E3", "ROW(E3)"}});
  RecalculateAll(book_, kEvening);
  EXPECT_EQ(NumbersIn("E1:E3"), (std::vector<double>{kStored, kStored, 3}));
}

TEST_F(Recalculating, AChainAsLongAsTheSheetIsFollowed) {
  const model::FormulaPtr next = Parse("E2+1", SiteOf("E1"));
  // All rows share one formula with a relative reference, so each cell adds 1 to the cell below
  // it. The last row is replaced afterwards and ends the chain, 65535 steps below E1.
  for (int row = 0; row < kRowCount; ++row) sheet_.CellAt({row, 4}).formula = next;
  Enter("E65536", "TODAY()");
  RecalculateTimeDependents(book_, kEvening);
  EXPECT_EQ(At("E1").value, Value(kEveningDay + kRowCount - 1));
}

// Each of the 65536 formulas reads 65536 cells, over four billion reads in all. The first cell is
// finished, and those past the limit keep what they held, here nothing.
TEST_F(Recalculating, EndlessWorkIsCutShort) {
  const model::FormulaPtr heavy = Parse("SUM($F:$F)+TODAY()", SiteOf("E1"));
  for (int row = 0; row < kRowCount; ++row) {
    sheet_.CellAt({row, 4}).formula = heavy;
    sheet_.CellAt({row, 5}).value = Value(1.0);
  }
  RecalculateTimeDependents(book_, kEvening);
  EXPECT_EQ(At("E1").value, Value(kEveningDay + kRowCount));
  EXPECT_EQ(At("E65536").value, Value());
}

TEST_F(Recalculating, AnArrayFormulaFillsItsCells) {
  // The array has three rows for four cells, so E4 gets #N/A. In E1, 80 is not above 80, so ROW()
  // supplies 1.
  EnterArray("IF(B1:B3>80,B1:B3,ROW())", book_, sheet_, ParseArea("E1:E4"));
  EnterArray("SUM(점수*2)", book_, sheet_, ParseArea("F1"));
  RecalculateAll(book_, kEvening);
  EXPECT_EQ(NumbersIn("E1:E3"), (std::vector<double>{1, 95, 3}));
  EXPECT_EQ(At("E4").value, Value(model::ErrorCode::kNotAvailable));
  EXPECT_EQ(At("F1").value, Value(630.0));
}

TEST_F(Recalculating, ADataTableTriesItsValuesAndLeavesNoTrace) {
  EnterAll({{"D1", "B1*10"},
            {"E1", "D1+B2"},
            {"F1", "1"},
            {"G1", "2"},
            {"E2", "3"},
            {"E3", "4"},
            {"J1", "E1"},
            {"I2", "5"}});
  // B1 takes the values of the top row and B2 those of the left column, and E1 is worked out for
  // each pair. F2 has 1 and 3, so it is 1*10 + 3 = 13, and G2 is 2*10 + 3 = 23. J2 puts 5 into B1
  // alone: 50 + 95 = 145.
  EnterArray("TABLE(B1,B2)", book_, sheet_, ParseArea("F2:G3"));
  EnterArray("TABLE(,B1)", book_, sheet_, ParseArea("J2"));
  RecalculateAll(book_, kEvening);
  EXPECT_EQ(NumbersIn("F2:G3"), (std::vector<double>{13, 14, 23, 24}));
  EXPECT_EQ(NumbersIn("J1:J2"), (std::vector<double>{895, 145}));
  EXPECT_EQ(NumbersIn("D1:E1"), (std::vector<double>{800, 895}));
  EXPECT_EQ(NumbersIn("B1:B2"), (std::vector<double>{80, 95}));

  // The tables depend on D1, which can no longer be evaluated, so they keep their earlier results.
  Enter("D1", "NPER(B1,1,1)");
  RecalculateAll(book_, kEvening);
  EXPECT_EQ(NumbersIn("F2:G3"), (std::vector<double>{13, 14, 23, 24}));
}

}  // namespace
}  // namespace excel::formula
