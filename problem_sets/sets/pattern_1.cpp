/*
 * Builds one exam set as a table in which each item pairs a label with the steps that grade it.
 * Calling the function compares nothing: range texts are parsed and checks are stored, and a step
 * looks at the workbooks only when it is later called with them. Such a call gives no value when
 * the two agree and a deduction message when they differ. Cell formats, calculations and the chart
 * are held in separate lists beside the settings in the variant.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 유형분석 1회
// clang-format off
ExamSet 컴퓨터활용능력기출유형01회A형() {
  // Designated initializers must follow the order in which ExamSet declares its members, so the
  // blocks cannot be swapped. Many messages begin with a space because Cells puts the first
  // mismatching cell directly before them: a wrong font size in B1 gives "B1 셀의 폰트 크기가 틀립니다".
  // Inside Together the alignment steps carry no message of their own, so both directions yield
  // one deduction, and the vertical check does not run once the horizontal one has failed.
  // ChartDataLabels compares seven points of one series here.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"1입력작업", "A3:H14"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "B1:H1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "B1:H1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "B1:H1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "B1:H1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Check(CheckCommentText, "B1", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "B1", "셀 메모의 표시여부가 틀립니다.")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:E11"),
                             Cells(ListVerticalAlignmentMismatches, "A3:E11")},
                            " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListFontColorMismatches, "A3:H3", " 셀의 글자색이 틀립니다."),
                   Cells(ListFontBoldMismatches, "A3:H3", " 셀의 글꼴 굵기가 틀립니다.")}},
      {"5셀서식", {Together({Cells(ListCellTextMismatches, "H4:H11"), Cells(ListCellEntryMismatches, "H4:H11")},
                            " 셀의 스타일이 틀립니다")}},
      {"6셀서식", {Check(CheckDefinedName, "외국어", "셀 이름이 틀립니다.")}},
      {"7셀서식", {Check(CheckTextPart, "H3", 1, 2, "한자가 틀립니다")}},
      {"8셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "F3:H11"),
                             Cells(ListVerticalAlignmentMismatches, "F3:H11")},
                            " 셀의 맞춤 방식이 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:H11", " 셀의 테두리 선이 틀립니다")}},
    },
    // The colour is compared down to row 11 only.
    .third_sheet_item = {"10조건부서식", {
      Cells(ListConditionalFormatColorMismatches, "G4:G11", 1, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "G4:G12", 1, " 셀의 조건부 서식이 틀립니다."),
      Cells(ListConditionalFormatBoldMismatches, "G4:G12", 1, "셀의 조건부서식 글꼴 굵기가 틀립니다."),
    }},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D7", "*;-", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "J3:J9", "IF;SUM", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D13:D19", "LEFT;MID;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAnyFunctionMismatches, "J13:J19", "RANK;MAX;AVERAGE", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAnyFunctionMismatches, "D23:D29", "ROUND;SUM;STDEV", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(1)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartHasLegend})}},
      {"4차트작성", {ChartSizeAndPosition("A13:H29", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다"),
                     Chart(CheckChartTitleUnderline, "차트의 제목의 밑줄이 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 1, .points = 7}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartLegendPosition, "차트 범례의 위치가 틀립니다"),
                     Chart(CheckChartLegendShadow, "차트 범례 그림자가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartShadow, "차트 그림자 지정이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
