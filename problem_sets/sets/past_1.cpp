/*
 * Gives back one exam's requirements as an ExamSet filled in place, with labels written by hand.
 * The numbering runs from 1 for data entry through 2 to 9 for the format items to 10 for the sort,
 * then starts again for the formulas and once more for the chart. The chart numbers continue from
 * 4 to 5 across two fields. Putting in or taking out an item therefore means renumbering the
 * labels after it.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기출문제 1회
// clang-format off
ExamSet 컴퓨터활용능력기출01회A형() {
  // A1:F1 and A11:B12 go through the same four checks, merge, font size, font name and bold, and
  // their messages are the same too, so the text alone does not separate format items 2 and 6. For
  // C4:H12, 54 cells, the text check takes kIgnoreSpaces and the entry check does not. The sort
  // range A3:G12 covers ten rows, beginning at row 3. ChartOptions leaves out the value axis title
  // and the legend position; the latter is checked with the legend's font under chart item 7.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"1입력작업", "A3:I14"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:F1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "A1:F1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "A1:F1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "A1:F1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"4셀서식", {Cells(ListHorizontalAlignmentMismatches, "A3:H3", " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListFillColorMismatches, "A3:H3", " 셀의 배경색이 틀립니다")}},
      {"5셀서식", {Check(CheckCommentText, "H3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "H3", "셀 메모의 표시여부가 틀립니다.")}},
      {"6셀서식", {Cells(ListMergeMismatches, "A11:B12", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "A11:B12", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "A11:B12", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "A11:B12", " 셀의 굵기가 틀립니다")}},
      {"7셀서식", {Together({Cells(ListCellTextMismatches, "C4:H12", kIgnoreSpaces),
                             Cells(ListCellEntryMismatches, "C4:H12")},
                            " 셀의 스타일이 틀립니다")}},
      {"8셀서식", {Check(CheckDefinedName, "지역명", "셀 이름이 틀립니다.")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:H12", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"10정렬", {Cells(ListCellTextMismatches, "A3:G12", " 셀의 정렬 결과가 틀립니다")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "E3:E7", "*;/", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "J3:J8", "IF", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "E13:E18", "ROUNDDOWN;AVERAGE", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "J13:J18", "RANK", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "E23:E27", "MID;&", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartHasLegend})}},
      {"4차트작성", {ChartSizeAndPosition("A12:G30", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleUnderline, "차트의 제목의 밑줄이 틀립니다")}},
      {"6차트작성", {Chart(CheckChartValueAxisMajorUnit, "차트의 Y축 주단위가 틀립니다.")}},
      {"7차트작성", {Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다"),
                     Chart(CheckChartLegendFontName, "차트 범례 글꼴이 틀립니다"),
                     Chart(CheckChartLegendFontSize, "차트 범례 글꼴 크기가 틀립니다")}},
      {"8차트작성", {ChartDataLabels({.series = 2, .points = 6}, "데이터 계열의 값 표시가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
