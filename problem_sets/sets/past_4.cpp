/*
 * Describes one exam as an ExamSet value, with several format items that look at neighbouring or
 * overlapping blocks of one table. The blocks are cut by what has to match in them, which is why
 * their last rows differ. Text and entry checks go in pairs inside Together, so a pair answers
 * with one message for its block. The later groups cover a filter result, formulas and the chart
 * in the same declarative form.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기출문제 4회
// clang-format off
ExamSet 컴퓨터활용능력기출04회A형() {
  // Column A is covered three times with different reach: alignment for A4:A12, text and entry for
  // A4:A11, and CheckTextPart for A12 alone. The last row is thus kept out of the text comparison.
  // Likewise D4:E12 includes row 12 while F4:F11 stops before it. In format item 4 the fill colour
  // stands outside Together, so it keeps its own message. The value axis is checked for major unit
  // and maximum separately. ChartDataLabels names series 4, matching the 4 given to
  // ChartDataRanges; if the chart had fewer series, both would have to change.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"1입력작업", "A3:I13"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:F1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "A1:F1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "A1:F1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "A1:F1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Together({Cells(ListCellTextMismatches, "F2:F2"), Cells(ListCellEntryMismatches, "F2:F2")},
                            " 셀의 스타일이 틀립니다")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:F3"),
                             Cells(ListHorizontalAlignmentMismatches, "A4:A12")},
                            " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListFillColorMismatches, "A3:F3", " 셀의 배경색이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellTextMismatches, "D4:E12"), Cells(ListCellEntryMismatches, "D4:E12")},
                            " 셀의 스타일이 틀립니다")}},
      {"6셀서식", {Together({Cells(ListCellTextMismatches, "F4:F11"), Cells(ListCellEntryMismatches, "F4:F11")},
                            " 셀의 스타일이 틀립니다")}},
      {"7셀서식", {Together({Cells(ListCellTextMismatches, "A4:A11"), Cells(ListCellEntryMismatches, "A4:A11")},
                            " 셀의 스타일이 틀립니다")}},
      {"8셀서식", {Check(CheckTextPart, "A12", 1, 2, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:F12", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "A4:G12", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D8", "*", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAnyFunctionMismatches, "G9:I9", "MIN;VAR;STDEV", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D13:D13", "MAX;MIN", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAnyFunctionMismatches, "G19:I19", "SUM;ABS;COUNT", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "E26:E32", "IF;RANK", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(4)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("A15:H31", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {Chart(CheckChartValueAxisMajorUnit, "차트의 Y축 주단위가 틀립니다."),
                     Chart(CheckChartValueAxisMax, "차트의 Y축 최대값이 틀립니다.")}},
      {"7차트작성", {ChartDataLabels({.series = 4, .points = 4}, "데이터 계열의 값 표시가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartShadow, "차트의 그림자가 틀립니다"),
                     Chart(CheckChartRoundedCorners, "차트의 모서리 둥굴게가 틀립니다.")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
