/*
 * Sets up the grading of a set whose third-sheet item examines two conditional formats over the
 * same range. The table only describes the work: checks and parsed ranges are bound into steps
 * here, and the comparison happens when those steps are given the workbooks and the chart. Within
 * a joined step the first failure ends the work, while steps listed side by side in an item stay
 * separate and carry their own messages.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 실력다지기 3회
// clang-format off
ExamSet 컴퓨터활용능력실력03회() {
  // The number after C4:E10 selects the condition, so the three checks of bold, colour and rule
  // are written once for 1 and once for 2; a further condition would need three more lines. The
  // single cell G2 is written "G2:G2" because these checks take an area, not a cell address. For
  // D4:G11 the text comparison alone receives kIgnoreSpaces, and the entry check before it does
  // not. The chart options include the title of the secondary value axis as the last of five. The
  // label item covers seven points of three series, up to twenty-one labels.
  return {
    .variant = {.association_test = AssociationTest::kCriticalMessage},

    .data_entry = {"", "A3:I13"},
    .format_items = {
      {"1셀서식", {Cells(ListMergeMismatches, "A1:G1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "A1:G1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "A1:G1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "A1:G1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "A1:G1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"2셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"3셀서식", {Together({Cells(ListCellEntryMismatches, "G2:G2"), Cells(ListCellTextMismatches, "G2:G2")},
                            "셀 서식이 틀립니다.")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:G3"),
                             Cells(ListHorizontalAlignmentMismatches, "A4:C11")},
                            " 셀의 수평 가운데 맞춤이 틀립니다"),
                   Cells(ListFillColorMismatches, "A3:G3", " 셀의 배경색이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellEntryMismatches, "D4:G11"),
                             Cells(ListCellTextMismatches, "D4:G11", kIgnoreSpaces)},
                            "셀 서식이 틀립니다.")}},
      {"6셀서식", {Check(CheckTextPart, "G3", 1, 3, "한자가 틀립니다")}},
      {"7셀서식", {Check(CheckDefinedName, "사원", "셀 이름이 틀립니다.")}},
      {"8셀서식", {Cells(ListBorderMismatches, "A3:G11", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"9조건부서식", {
      Cells(ListConditionalFormatBoldMismatches, "C4:E10", 1, "셀의 조건부서식 글꼴 굵기가 틀립니다."),
      Cells(ListConditionalFormatColorMismatches, "C4:E10", 1, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "C4:E10", 1, " 셀의 조건부 서식이 틀립니다."),
      Cells(ListConditionalFormatBoldMismatches, "C4:E10", 2, "셀의 조건부서식 글꼴 굵기가 틀립니다."),
      Cells(ListConditionalFormatColorMismatches, "C4:E10", 2, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "C4:E10", 2, " 셀의 조건부 서식이 틀립니다."),
    }},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "E3:E7", "*;+", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "J3:J7", "RANK;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "E13:E19", "YEAR", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "H19:J19", "ROUNDDOWN;STDEV", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "F25:F30", "IF", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(3)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartSecondaryValueAxisTitle})}},
      {"4차트작성", {ChartSizeAndPosition("A13:G29", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {Chart(CheckChartValueAxisTitleOrientation, "차트의 Y축 방향이 틀립니다")}},
      {"7차트작성", {ChartDataLabels({.series = 3, .points = 7}, "데이터 계열의 값 표시가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다"),
                     Chart(CheckChartLegendFontName, "차트 범례 글꼴이 틀립니다"),
                     Chart(CheckChartLegendFontSize, "차트 범례 글꼴 크기가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
