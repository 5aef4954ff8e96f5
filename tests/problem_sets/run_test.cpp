/*
 * Runs one small exam set on pairs of workbooks in memory and checks the rows, boxes, statuses,
 * progress and stamp that come out. SmallSet has at least one item for each part of a run, so a
 * test needs to spoil only a cell or a chart property to reach one rule. The three sections start
 * at 40, 40 and 20 points, and their rests add up to the total. The later tests make a sheet
 * impossible to find and follow the failure under each way of handling it.
 */
#include "tests/problem_sets/exam.h"

namespace problem_sets {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The digit that starts a label is shown circled, so "2셀서식" appears in the rows as "②셀서식". An item
// with an empty label goes under the label before it.
ExamSet SmallSet(Variant variant = {}) {
  return {
      .variant = variant,
      .data_entry = {"1입력작업", "B3:B62"},
      .format_items = {{"2셀서식",
                        {Together({Cells(ListFontBoldMismatches, "C1:D1"), Cells(ListFontBoldMismatches, "A1")},
                                  " 굵기"),
                         Cells(ListFillColorMismatches, "A1", "배경")}},
                       {"", {Check(CheckTextEndChars, "A2", "특수문자")}}},
      .third_sheet_item = {"4정렬", {Check(ListCellTextMismatches, "A1:A9", "정렬")}},
      .calculation_items = {{"1함수", {Cells(ListCellTextMismatches, "A1", " 결과")}}},
      .chart_items = {{"1차트작성", {ChartType()}},
                      {"2차트작성", {ChartDataRanges(2)}},
                      {"3차트작성", {ChartOptions({CheckChartHasLegend, CheckChartLegendPosition})}},
                      {"4차트작성", {ChartSizeAndPosition("A1:B2", "위치")}}},
      .chart_format_items = {{"5차트작성", {Chart(CheckChartRoundedCorners, "모서리")}},
                             {"6차트작성", {ChartDataLabels({.series = 2, .points = 2}, "값 표시")}}},
  };
}

// The key stays plain, so each deduction comes from an edit to the answer.
Graded GradeEdited(const Edits& edits, Variant variant = {}) {
  return {SmallSet(variant), ExamBook(), ExamBook(edits)};
}

// Blanks around a sheet's name pass the sheet test, but the sheet is then not found.
Graded GradeWithPaddedSheetName(int position, Failures failures, const Edits& edits = {}) {
  // Positions count from 1. ExamBook puts the chart on the last sheet whatever its name is, but
  // other edits find their sheet by its unpadded name, so they should not aim at the padded one.
  Texts sheets = kSheets;
  sheets[position - 1] += " ";
  return {SmallSet({.failures = failures}), ExamBook(), ExamBook(edits, sheets)};
}

TEST(GradingRun, AFaultlessAnswerScores100) {
  const Graded graded = GradeEdited({});
  EXPECT_THAT(graded.rows, IsEmpty());
  EXPECT_EQ(graded.boxes, (Texts{"40.00", "40.00", "20.00", "", "100.00"}));
  // The texts are compared exactly, including the two blanks in the first one.
  EXPECT_EQ(graded.statuses, (Texts{"1번 문제를  처리중입니다", "2번 문제를 처리중입니다", "3번 문제를 처리중입니다",
                                    "채점이 완료되었습니다", "채점 완료 후 마무리 작업 처리중입니다"}));
  EXPECT_EQ(graded.progress, 3);
  EXPECT_FALSE(graded.status_visible);
}

TEST(GradingRun, EachItemLosesItsPointsOnceForItsFirstFailingCheck) {
  // Both ways of ending a section have to give the same rows and boxes.
  for (const SectionEnd end : {SectionEnd::kScoreFormatted, SectionEnd::kTotalFormatted}) {
    const Graded graded = GradeEdited(
        {On("서식", {Bold("A1"), Bold("D1"), Filled("A1", 6), Put("A2", "★")}), On("분석", {Put("A1:A9", 1)}),
         On("계산", {Put("A1", 1)}), On("그림", {OnChart([](auto& c) { c.legend.reset(); })})},
        {.section_end = end, .format_item_points = 2.29F});
    // C1:D1 is checked before A1 within the item, so D1 is named, and A1's bold and fill cost
    // nothing more. The special character belongs to a separate item and is deducted again.
    EXPECT_EQ(graded.rows, (Rows{{"기본작업", "②셀서식", "-2.29", "[서식] D1 굵기"},
                                 {"기본작업", "②셀서식", "-2.29", "[서식] 특수문자"},
                                 {"기본작업", "④정렬", "-4.00", "[분석] 정렬"},
                                 {"계산작업", "①함수", "-8.00", "[계산] A1 결과"},
                                 {"기타작업", "③차트작성", "-3.00", "[그림] 차트 옵션이 틀립니다"}}));
    // 40 - 2.29 - 2.29 - 4.00 = 31.42, and 31.42 + 32.00 + 17.00 = 80.42.
    EXPECT_EQ(graded.boxes, (Texts{"31.42", "32.00", "17.00", "", "80.42"}));
  }
}

TEST(GradingRun, PassesAt70) {
  const Edits wrong = {On("서식", {Bold("A1")})};
  // Only the one item fails: 100 - 30 = 70.00 passes, 100 - 30.01 = 69.99 does not.
  EXPECT_EQ(GradeEdited(wrong, {.format_item_points = 30}).stamp, Stamp::kPass);
  EXPECT_EQ(GradeEdited(wrong, {.format_item_points = 30.01F}).stamp, Stamp::kFail);
}

TEST(GradingRun, DataEntryCostsARoundedShareForEachWrongCell) {
  // The key has entries in the first "filled" cells from B3 down, and the answer has a wrong value
  // in the first "wrong" ones. The share is rounded before it is multiplied: 20 / 54 gives 0.37,
  // and 53 of them leave 40 - 19.61 = 20.39, where the exact share would leave 20.37. Entries
  // beyond the key's cost the same, so 15 at 2.86 take the box to -2.90, which this variant does
  // not raise to zero.
  const struct {
    int filled;
    int wrong;
    std::string points;
    std::string box;
  } cases[] = {{7, 1, "-2.86", "37.14"},
               {32, 2, "-0.63", "38.74"},
               {54, 53, "-0.37", "20.39"},
               {50, 60, "-0.40", "16.00"},
               {7, 15, "-2.86", "-2.90"}};
  const auto cells = [](int count) { return "B3:B" + std::to_string(2 + count); };
  for (const auto& [filled, wrong, points, box] : cases) {
    const Edit entries = Put(cells(filled), 1);
    const Graded graded(SmallSet(), ExamBook({entries}), ExamBook({entries, Put(cells(wrong), 2)}));
    ASSERT_THAT(graded.rows, SizeIs(wrong));
    EXPECT_EQ(graded.rows[0], (DeductionRow{"기본작업", "①입력작업", points, "[입력] B3 셀의 값이 틀립니다"}));
    EXPECT_EQ(graded.boxes[0], box);
  }

  // Seven wrong cells against seven entries become a single row of 20 points, whereas the 15 wrong
  // cells above were listed one by one.
  const Graded all_wrong(SmallSet(), ExamBook({Put(cells(7), 5)}), ExamBook());
  EXPECT_EQ(all_wrong.rows, (Rows{{"기본작업", "①입력작업", "-20.00", "[입력] 모든 입력작업의 내용이 틀립니다"}}));
  EXPECT_EQ(all_wrong.boxes[0], "20.00");
}

TEST(GradingRun, TheChartIsGradedBehindTwoGates) {
  const Edit remove = OnSheet([](auto& sheet) { sheet.chart_objects.clear(); });
  const Edit rounded = OnChart([](auto& c) { c.rounded_corners = true; });
  // Points count from 1, and the label goes on the second series, the one that SmallSet checks.
  const auto label = [](int point) {
    return OnChart([=](auto& c) { c.series[1].point_labels[point - 1].value = true; });
  };
  // The first gate is the number of charts: none or two cost all 20 points, and the rounded
  // corners go unmentioned. The second is automatic font scaling, which costs 8 points in place of
  // the format items behind it. A label on point 3 is not reported, while one on point 2 is.
  const struct {
    Edits edits;
    std::string item;
    int points;
    std::string message;
  } cases[] = {
      {{remove}, "①", 20, "차트가 존재하지 않습니다"},
      {{rounded, AddChart()}, "①", 20, "차트가 중첩되어 있거나 개수가 틀립니다"},
      {{OnChart([](auto& c) { c.series[1].type.kind = model::ChartKind::kLine; })}, "①", 3, "차트 종류가 틀립니다"},
      {{SeriesSource(2, &model::Series::values, "그림!$D$2:$D$4")}, "②", 3, "차트의 데이터 범위가 틀립니다"},
      {{remove, AddChart({0, 0, 150, 150})}, "④", 3, "차트의 크기가 틀립니다"},
      {{remove, AddChart({0, 0, 300, 150})}, "④", 3, "위치"},
      {{rounded, label(1), OnChart([](auto& c) { c.auto_scale_fonts = true; })},
       "⑤",
       8,
       "차트의 글꼴의 자동 크기 조정이 틀립니다"},
      {{rounded, label(3)}, "⑤", 2, "모서리"},
      {{label(2)}, "⑥", 2, "값 표시"},
  };
  for (const auto& [edits, item, points, message] : cases) {
    const Graded graded = GradeEdited({On("그림", edits)});
    EXPECT_EQ(graded.rows,
              (Rows{{"기타작업", item + "차트작성", std::to_string(-points) + ".00", "[그림] " + message}}));
    EXPECT_EQ(graded.boxes[2], std::to_string(20 - points) + ".00") << message;
  }
}

TEST(GradingRun, AnAbandonedSectionListsThePointsThatItStillHad) {
  // The bold cell has cost 2 of the 40 points, so the row for the missing sheet lists the other 38
  // and the box ends at 0.00.
  const Graded graded = GradeWithPaddedSheetName(3, Failures::kSkipped, {On("서식", {Bold("A1")})});
  EXPECT_EQ(graded.rows, (Rows{{"기본작업", "②셀서식", "-2.00", "[서식] A1 굵기"},
                               {"기본작업", "②셀서식", "-38.00", "[분석] " + kError}}));
  EXPECT_EQ(graded.boxes, (Texts{"0.00", "40.00", "20.00", "", "60.00"}));
  EXPECT_EQ(graded.stamp, Stamp::kFail);

  // Data entry that cost more than the section had leaves nothing to list, and no credit.
  const Graded overspent = GradeWithPaddedSheetName(3, Failures::kSkipped, {Put("B3:B5", 2)});
  // The key has one entry, so each wrong cell costs 20 and three cost 60 of the section's 40.
  ASSERT_THAT(overspent.rows, SizeIs(3));
  EXPECT_EQ(overspent.rows.back(), (DeductionRow{"기본작업", "①입력작업", "-20.00", "[입력] B5 셀의 값이 틀립니다"}));
  EXPECT_EQ(overspent.boxes, (Texts{"0.00", "40.00", "20.00", "", "60.00"}));
}

TEST(GradingRun, ASkippedBindingLeavesTheCandidatesEarlierSheetUnderCheck) {
  // The fifth sheet is not found, so the chart is looked for on the sheet bound before it, which
  // has none. The message names the drawing sheet all the same.
  EXPECT_EQ(GradeWithPaddedSheetName(5, Failures::kSkipped).rows,
            (Rows{{"기타작업", "①차트작성", "-20.00", "[그림] 차트가 존재하지 않습니다"}}));
}

TEST(GradingRun, AFailureThatReachesTheDispatchLeavesWhatWasGraded) {
  // The first section is complete with 40 - 2 = 38 points, which also stand as the total. Later
  // boxes stay empty and no stamp is given.
  const Graded fourth = GradeWithPaddedSheetName(4, Failures::kReachDispatch, {On("서식", {Bold("A1")})});
  EXPECT_THAT(fourth.failure, HasSubstr("계산"));
  EXPECT_THAT(fourth.rows, SizeIs(1));
  EXPECT_EQ(fourth.boxes, (Texts{"38.00", "", "", "", "38.00"}));
  EXPECT_EQ(fourth.progress, 2);
  EXPECT_EQ(fourth.stamp, Stamp::kNone);

  const Graded first = GradeWithPaddedSheetName(1, Failures::kReachDispatch);
  EXPECT_THAT(first.failure, HasSubstr("입력"));
  EXPECT_EQ(first.progress, 0);
}

}  // namespace
}  // namespace problem_sets
