/*
 * Lists what is graded in one set, from the cell formats through an automatic filter and formulas
 * to the chart. Each entry becomes a callable step that already holds its check, range and
 * message, so the returned table can be kept and run later without this function. A step's result
 * is an optional text: no value means agreement, and a value is the deduction to report.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 실력다지기 4회
// clang-format off
ExamSet 컴퓨터활용능력실력04회() {
  // The hanja item joins two Check steps, which name no cell, so a fault in C3 or in F3 gives the
  // same bare message; the joined Cells steps instead put the first differing cell before theirs.
  // In 5셀서식 column E is compared completely, entries and then texts, before column H, so with
  // faults in E7 and H5 the message names E7. LegendPosition counts among the chart options here
  // and therefore shares their message. The label item compares five points of two series, ten
  // labels in all.
  return {
    .variant = {.association_test = AssociationTest::kCriticalMessage},

    .data_entry = {"", "A3:I13"},
    .format_items = {
      {"1셀서식", {Cells(ListMergeMismatches, "B1:H1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "B1:H1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "B1:H1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "B1:H1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "B1:H1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"2셀서식", {Check(CheckTextEndChars, "B1", "B1 특수문자가 틀립니다")}},
      {"3셀서식", {Together({Cells(ListCellEntryMismatches, "H2:H2"), Cells(ListCellTextMismatches, "H2:H2")},
                            "셀 서식이 틀립니다.")}},
      {"4셀서식", {Together({Cells(ListMergeMismatches, "B3:B4"), Cells(ListMergeMismatches, "C3:E3")},
                            " 셀의 병합 가로,세로 가운데 맞춤이 틀립니다"),
                   Cells(ListFillColorMismatches, "F3:H3", " 셀의 배경색이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellEntryMismatches, "E5:E11"), Cells(ListCellTextMismatches, "E5:E11"),
                             Cells(ListCellEntryMismatches, "H5:H11"), Cells(ListCellTextMismatches, "H5:H11")},
                            "셀 서식이 틀립니다.")}},
      {"6셀서식", {Together({Check(CheckTextPart, "C3", 1, 3), Check(CheckTextPart, "F3", 1, 3)},
                            "한자가 틀립니다")}},
      {"7셀서식", {Cells(ListFillColorMismatches, "B1:B1", "셀 배경색이 틀립니다.")}},
      {"8셀서식", {Cells(ListBorderMismatches, "B3:H11", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"9자동필터", {Check(CheckAutoFilterResult, "B4:I13", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D4:D9", "IF", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "I4:I9", "INT;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAnyFunctionMismatches, "D21:D21", "SUM;AVERAGE;COUNT", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAnyFunctionMismatches, "K16:K20", "COUNT;COUNTA;RANK", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "B25:B25", "DAY;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition, CheckChartSecondaryValueAxisTitle})}},
      {"4차트작성", {ChartSizeAndPosition("B16:G34", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다"),
                     Chart(CheckChartTitleShadow, "차트의 제목의 그림자 설정이 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 2, .points = 5}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartValueAxisTitleOrientation, "차트의 Y축 방향이 틀립니다"),
                     Chart(CheckChartSecondaryValueAxisTitleOrientation, "차트의 보조 Y축 방향이 틀립니다")}},
      {"8차트작성", {Chart(CheckChartPlotAreaColor, "차트의 그림영역 채우기가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
