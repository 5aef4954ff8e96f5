/*
 * Builds the marking data for one exam and returns it by value as an ExamSet. Nothing is graded
 * here: the check functions are passed by name as arguments, and naming them does not run them.
 * Items pair a label with a list of checks, where Cells and Check look at worksheet cells and the
 * Chart helpers look at the chart. Together puts several checks under one message. The fields must
 * stay in this order, because C++ designated initializers have to follow the order in which the
 * members are declared.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 합격다지기 1회
// clang-format off
ExamSet 컴퓨터활용능력합격01회() {
  // The variant members not named here take their defaults, so .clamp and .section_end are not set
  // by this exam. Format item 4 covers two blocks, D4:F12 with 27 cells and G4:H11 with 16, which
  // leaves G12:H12 out. A block that changes must change in both its entry check and its text
  // check. In the conditional format item, 1 and 2 keep two conditions apart, and their checks
  // differ: italic is looked at for 1 but not for 2. Legend position stands under chart items 3
  // and 7, so one wrong position concerns both.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage},

    .data_entry = {"", "A3:I13"},
    .format_items = {
      {"1셀서식", {Cells(ListMergeMismatches, "A1:H1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "A1:H1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "A1:H1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "A1:H1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "A1:H1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"2셀서식", {Check(CheckTextEndChars, "A1", "특수문자가 틀립니다")}},
      {"3셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:H3"),
                             Cells(ListHorizontalAlignmentMismatches, "A4:C11")},
                            "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListMergeMismatches, "A12:C12", "셀 병합이 틀립니다.")}},
      {"4셀서식", {Together({Cells(ListCellEntryMismatches, "D4:F12"), Cells(ListCellTextMismatches, "D4:F12"),
                             Cells(ListCellEntryMismatches, "G4:H11"), Cells(ListCellTextMismatches, "G4:H11")},
                            "셀 서식이 틀립니다.")}},
      {"5셀서식", {Check(CheckCommentText, "H3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "H3", "셀 메모의 표시여부가 틀립니다."),
                   Check(CheckCommentAutoSize, "H3", "셀 메모의 자동 크기 조절 설정이 틀립니다.")}},
      {"6셀서식", {Cells(ListFontColorMismatches, "A12:F12", " 셀의 글자색이 틀립니다."),
                   Cells(ListFontBoldMismatches, "A12:F12", " 셀의 글꼴 굵기가 틀립니다.")}},
      {"7셀서식", {Check(CheckTextPart, "C3", 1, 3, "한자가 틀립니다")}},
      {"8셀서식", {Cells(ListBorderMismatches, "A3:H12", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"9조건부서식", {
      Cells(ListConditionalFormatColorMismatches, "G4:G12", 1, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "G4:G12", 1, " 셀의 조건부 서식이 틀립니다."),
      Cells(ListConditionalFormatItalicMismatches, "G4:G12", 1, "셀의 조건부서식 글꼴 기울임꼴이 틀립니다."),
      Cells(ListConditionalFormatBoldMismatches, "G4:G12", 2, "셀의 조건부서식 글꼴 굵기가 틀립니다."),
      Cells(ListConditionalFormatColorMismatches, "G4:G12", 2, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "G4:G12", 2, " 셀의 조건부 서식이 틀립니다."),
    }},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D4:D11", "*;+;-", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAnyFunctionMismatches, "I4:I11", "ABS;COUNT;INT;VAR", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "C17:C21", "TODAY;YEAR", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "G21:I21", "MAX;MIN", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "E25:E31", "RANK;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("B13:H29", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {Chart(CheckChartValueAxisTitleOrientation, "차트의 Y축 방향이 틀립니다"),
                     Chart(CheckChartSecondaryValueAxisTitleOrientation, "차트의 보조 Y축 방향이 틀립니다")}},
      {"7차트작성", {Chart(CheckChartLegendFontSize, "차트 범례 글꼴 크기가 틀립니다"),
                     Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartPlotAreaColor, "차트의 그림영역 채우기가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
