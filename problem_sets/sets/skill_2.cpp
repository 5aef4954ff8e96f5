/*
 * Assembles the checks of one set into a table for a caller to run later against a pair of
 * workbooks. Each step returns either nothing or the text of a deduction. The variant sets how
 * failures, the association test and the completion status are handled, and the members it does
 * not name keep the initial values that their type gives them.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 실력다지기 2회
// clang-format off
ExamSet 컴퓨터활용능력실력02회() {
  // The third-sheet item hands ListCellTextMismatches to Check rather than Cells, which reduces
  // the list to whether it is empty: one differing cell in A4:H22 or fifty give the same message,
  // without a cell name. The alignment item joins three ranges, and together they leave E4:G12
  // uncompared. The four chart options run in the order written and share one message, so a wrong
  // title text hides a missing legend. The label item covers seven points of two series, fourteen
  // labels in all.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage,
                .shows_completion_status = false},

    .data_entry = {"", "A3:J12"},
    .format_items = {
      {"", {Cells(ListMergeMismatches, "B1:I1", "셀 병합이 틀립니다."),
            Cells(ListHorizontalAlignmentMismatches, "B1:I1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
            Cells(ListFontNameMismatches, "B1:I1", "셀의 글꼴 이름이 틀립니다."),
            Cells(ListFontSizeMismatches, "B1:I1", "셀1의 글꼴 크기가 틀립니다."),
            Cells(ListFontBoldMismatches, "B1:I1", "셀의 글꼴 굵기가 틀립니다."),
            Cells(ListFontItalicMismatches, "B1:I1", "셀의 글꼴 기울임꼴이 틀립니다.")}},
      {"", {Check(CheckTextEndChars, "B1", "B1 특수문자가 틀립니다")}},
      {"", {Check(CheckTextPart, "H3", 1, 2, "한자가 틀립니다")}},
      {"", {Together({Cells(ListHorizontalAlignmentMismatches, "B3:I3"),
                      Cells(ListHorizontalAlignmentMismatches, "B4:D12"),
                      Cells(ListHorizontalAlignmentMismatches, "H4:I12")},
                     " 셀의 수평 가운데 맞춤이 틀립니다"),
            Cells(ListFillColorMismatches, "B3:I3", " 셀의 배경색이 틀립니다")}},
      {"", {Together({Cells(ListCellEntryMismatches, "D4:D12"), Cells(ListCellTextMismatches, "D4:D12")},
                     "셀 서식이 틀립니다.")}},
      {"", {Together({Cells(ListCellEntryMismatches, "G4:G12"), Cells(ListCellTextMismatches, "G4:G12")},
                     "셀 서식이 틀립니다.")}},
      {"", {Check(CheckDefinedName, "평가항목", "셀 이름이 틀립니다.")}},
      {"", {Cells(ListBorderMismatches, "B3:I12", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"", {Check(ListCellTextMismatches, "A4:H22", "정렬 결과가 틀립니다.")}},

    .calculation_items = {
      {"", {Cells(ListAnyFunctionMismatches, "E3:E8", "IF;DATE", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "K3:K8", "DATE;LEFT;MID;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "E12:E19", "IF;SUM", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAnyFunctionMismatches, "L13:L19", "COUNT;SUM", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "E23:E30", "LEFT;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"", {ChartType()}},
      {"", {ChartDataRanges(2)}},
      {"", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                          CheckChartHasLegend})}},
      {"", {ChartSizeAndPosition("A13:G29", "차트의 위치 또는 크기가 틀립니다")}},
    },
    .chart_format_items = {
      {"", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
            Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
            Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"", {ChartDataLabels({.series = 2, .points = 7}, "데이터 계열의 값 표시가 틀립니다")}},
      {"", {Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다"),
            Chart(CheckChartLegendBorderStyle, "차트 범례 테두리가 틀립니다"),
            Chart(CheckChartLegendShadow, "차트 범례 그림자가 틀립니다")}},
      {"", {Chart(CheckChartWallsColor, "차트의 옆면영역 채우기가 틀립니다"),
            Chart(CheckChartFloorColor, "차트의 밑면영역 채우기가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
