/*
 * Checks the real exam sets where they depart from one another. The EverySet tests run each set on
 * the same few workbooks and state the differences as lists of rows, so a change to one set's
 * variant shows up as a row on the wrong side of a list. The SpecialItems tests then take single
 * sets and the items peculiar to them. These workbooks are no complete answers, so such tests look
 * only at the rows of the item in question.
 */
#include "problem_sets/sets.h"

#include "problem_sets/list.h"
#include "tests/problem_sets/exam.h"

namespace problem_sets {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr int kChartSheetRow = 8;

bool IsAmong(int row, std::initializer_list<int> rows) { return std::ranges::count(rows, row) > 0; }

// The variants of the sets, by the row of the list.
class EverySet : public testing::TestWithParam<int> {
 protected:
  // The set in this row is graded on workbooks with a chart sheet, the others on those with an
  // embedded chart.
  model::Book Book(const Edits& edits = {}) const {
    return row_ == kChartSheetRow ? ChartSheetBook(edits) : ExamBook(edits);
  }
  bool IsPastExam() const { return row_ == 0 || row_ >= 20; }

  // set_ is looked up with row_, so row_ has to be declared first.
  const int row_ = GetParam();
  const ExamSet set_ = ListRows()[row_].exam_set();
};

// Each row given here must have an exam set, because the fixture calls exam_set without testing
// it. A set added to the list is not covered until its row is added here.
INSTANTIATE_TEST_SUITE_P(Row, EverySet,
                         testing::Values(0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24),
                         testing::PrintToStringParamName());

TEST_P(EverySet, DisqualifiesAWrongSheetSet) {
  const Graded graded(set_, Book(), Book({OnSheet([](auto& sheet) { sheet.name = "Sheet1"; })}));
  EXPECT_EQ(graded.rows, (Rows{{"실격", "", "-100.00", "[실격] 시트의 이름, 개수, 순서가 틀림"}}));
  const std::string hidden_box = IsPastExam() || IsAmong(row_, {17, 18}) ? "" : "0.00";
  EXPECT_EQ(graded.boxes, (Texts{"0.00", "0.00", "0.00", hidden_box, "실격"}));
  // Row 2 reports no status at all, the others a single empty one. Graded shows the status before
  // the run, so the next line means that a disqualified run does not hide it.
  EXPECT_EQ(graded.statuses, row_ == 2 ? Texts{} : Texts{""});
  EXPECT_TRUE(graded.status_visible);
  EXPECT_EQ(graded.stamp, Stamp::kNone);
}

TEST_P(EverySet, FailsOnAKeyWithoutEntries) {
  // The edit comes after ExamBook's own entry in B3 and blanks it, so the key has no entries to
  // share the points among. Some sets write off the whole first section and go on to the end; in
  // the others the failure leaves the driver before any row is written.
  const Graded graded(set_, Book({Put("B3", model::Value())}), Book());
  if (IsAmong(row_, {2, 3, 4, 5, 9, 14, 15, 16})) {
    EXPECT_EQ(graded.rows.at(0).points, "-40.00");
    EXPECT_EQ(graded.rows.at(0).reason, "[입력] " + kError);
    EXPECT_EQ(graded.progress, 3);
  } else {
    EXPECT_THAT(graded.failure, Not(IsEmpty()));
    EXPECT_THAT(graded.rows, IsEmpty());
  }
}

TEST_P(EverySet, HasItsClampLabelsStatusesAndAutoScalePoints) {
  // The key has one entry, so each of the three extra ones costs 20 points, 60 in all against the
  // section's 40. Sets that stop at zero show 0.00, the others a negative number.
  const Graded graded(set_, Book(),
                      Book({Put("B4:B6", 1), On("그림", {OnChart([](auto& c) { c.auto_scale_fonts = true; })})}));
  EXPECT_EQ(graded.boxes[0] == "0.00", IsPastExam() || IsAmong(row_, {15, 16, 17, 18})) << graded.boxes[0];
  EXPECT_EQ(graded.boxes[1], "0.00");
  EXPECT_EQ(graded.rows.at(0).item, IsAmong(row_, {9, 10, 11, 12, 14, 15, 16}) ? "" : "①입력작업");
  // Automatic font scaling costs 8 points, but only 2 in row 22, and some sets leave the item's
  // label empty.
  EXPECT_EQ(graded.rows.back(),
            (DeductionRow{"기타작업", IsAmong(row_, {9, 15, 16}) ? "" : "⑤차트작성", row_ == 22 ? "-2.00" : "-8.00",
                          "[그림] 차트의 글꼴의 자동 크기 조정이 틀립니다"}));
  EXPECT_EQ(graded.statuses.at(0), row_ == 8 ? "1번 문제를 처리중입니다" : "1번 문제를  처리중입니다");
  EXPECT_EQ(std::ranges::count(graded.statuses, "채점이 완료되었습니다"), row_ == 9 ? 0 : 1);
}

TEST(SpecialItems, Pass4HasSevenFormatItemsOfRoundedPoints) {
  // 2.29 is 16 / 7 to two decimals, so seven such items come to 16.03.
  EXPECT_EQ(Graded(컴퓨터활용능력합격04회(), ExamBook(), ExamBook({On("서식", {Bold("B1")})})).RowsOf("②셀서식"),
            (Rows{{"기본작업", "②셀서식", "-2.29", "[서식] B1 셀의 굵기가 틀립니다"}}));
}

TEST(SpecialItems, Pass5ComparesTheFormatOfTheDateAndNotTheDay) {
  const auto book = [](double day, std::string format) {
    return ExamBook({On("서식", {Put("H2", day), NumberFormat("H2", format)})});
  };
  const auto rows = [&](std::string format) {
    // The days differ in both calls, so only the number format can cause the row.
    return Graded(컴퓨터활용능력합격05회(), book(39000, "yy/mm/dd"), book(45000, format)).RowsOf("④셀서식");
  };
  EXPECT_THAT(rows("yy/mm/dd"), IsEmpty());
  EXPECT_EQ(rows("yy/m/d"), (Rows{{"기본작업", "④셀서식", "-2.00", "[서식] H2 셀의 스타일이 틀립니다"}}));
}

TEST(SpecialItems, Pass5HasAFunctionItemOfTwoCells) {
  const Edit deviation = On("계산", {Put("F33", "=STDEV(1,3)")});
  const Edit variance = On("계산", {Put("F34", "=VAR(1,3)")});
  const auto rows = [&](const Edits& edits) {
    return Graded(컴퓨터활용능력합격05회(), ExamBook({deviation, variance}), ExamBook(edits)).RowsOf("⑤함수");
  };
  EXPECT_THAT(rows({deviation, variance}), IsEmpty());
  // The item costs its 8 points once. With both cells wrong the row names F34, and F33 only when
  // F34 is right.
  EXPECT_EQ(rows({}), (Rows{{"계산작업", "⑤함수", "-8.00", "[계산] F34셀의 함수 또는 결과가 틀립니다"}}));
  EXPECT_EQ(rows({variance}), (Rows{{"계산작업", "⑤함수", "-8.00", "[계산] F33셀의 함수 또는 결과가 틀립니다"}}));
}

TEST(SpecialItems, Skill1WantsAChartSheetUnderTheKeysName) {
  const ExamSet set = 컴퓨터활용능력실력01회();
  // With the chart embedded, item ④ brings no row and the section keeps 3.00 of its 20 points.
  // Under another sheet name the chart passes item ①, and ④ costs 3.
  const Graded embedded(set, ChartSheetBook(), ExamBook());
  EXPECT_THAT(embedded.RowsOf("④차트작성"), IsEmpty());
  EXPECT_EQ(embedded.boxes[2], "3.00");

  model::Book renamed = ChartSheetBook();
  renamed.FindSheet("Chart1")->name = "Chart2";
  const Graded graded(set, ChartSheetBook(), renamed);
  EXPECT_THAT(graded.RowsOf("①차트작성"), IsEmpty());
  EXPECT_EQ(graded.RowsOf("④차트작성"), (Rows{{"기타작업", "④차트작성", "-3.00", "[그림] 차트의 위치가 틀립니다"}}));
}

TEST(SpecialItems, Skill4ComparesTheFillOfItsLastHeading) {
  const auto rows = [](const Edit& edit) {
    return Graded(컴퓨터활용능력실력04회(), ExamBook(), ExamBook({On("서식", {edit})})).RowsOf("④셀서식");
  };
  EXPECT_EQ(rows(Filled("G3", 6)), (Rows{{"기본작업", "④셀서식", "-2.00", "[서식] G3 셀의 배경색이 틀립니다"}}));
  // Merging the heading with its neighbour is not counted against this item.
  EXPECT_THAT(rows(Merge("G3:H3")), IsEmpty());
}

TEST(SpecialItems, Pattern1ComparesTheConditionalColourDownToRow11) {
  // The two colours go to the rules on G11 and G12. A difference in G12 alone brings no row, while
  // one in G11 costs 4 points.
  const auto book = [](model::ColorIndex above, model::ColorIndex last) {
    const auto rule = [](std::string area, model::ColorIndex color) {
      return Rule(area, {.comparison = model::RuleOperator::kGreater, .font_color = color}, "80");
    };
    return ExamBook({On("분석", {rule("G11", above), rule("G12", last)})});
  };
  const ExamSet set = 컴퓨터활용능력기출유형01회A형();
  EXPECT_THAT(Graded(set, book(3, 3), book(3, 5)).RowsOf("⑩조건부서식"), IsEmpty());
  EXPECT_EQ(Graded(set, book(3, 3), book(5, 3)).RowsOf("⑩조건부서식"),
            (Rows{{"기본작업", "⑩조건부서식", "-4.00", "[분석] G11셀의 조건부서식 글꼴색이 틀립니다."}}));
}

}  // namespace
}  // namespace problem_sets
