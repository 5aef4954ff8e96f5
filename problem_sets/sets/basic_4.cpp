/*
 * Describes the fourth 기초다지기 set as data for the driver and its sections. The labels number the
 * tasks: 1 to 10 run through the three sheets of 기본작업, and the count starts again for the
 * functions and for the chart. A label becomes the current item label before its steps run, so
 * deductions that follow belong to it.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기초다지기 4회
// clang-format off
ExamSet 컴퓨터활용능력기초04회() {
  // The chart is embedded, as chart_sheet keeps its default of 0, so the gate for exactly one
  // chart comes first. No chart, or a second one, costs all 20 points, and none of the chart items
  // below is run; the set can then reach 80 at most. If the fonts scale with the chart, the four
  // format items give way to a single deduction of 8, their sum at 2 points each, which leaves at
  // most 12 for the section. The data entry range is 9 by 10, 90 cells, so one wrong cell costs
  // about 0.22 points if the key fills them all.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage},

    .data_entry = {"1입력작업", "A3:I12"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "B1:H1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "B1:H1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "B1:H1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "B1:H1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "B1:H1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"3셀서식", {Check(CheckTextEndChars, "B1", "B1 특수문자가 틀립니다")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "B3:H3"),
                             Cells(ListHorizontalAlignmentMismatches, "B4:B12")},
                            " 셀의 수평 가운데 맞춤이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellEntryMismatches, "D4:H12"),
                             Cells(ListCellTextMismatches, "D4:H12", kIgnoreSpaces)},
                            "셀 서식이 틀립니다.")}},
      {"6셀서식", {Check(CheckDefinedName, "사원", "셀 이름이 틀립니다.")}},
      {"7셀서식", {Check(CheckTextPart, "B12", 1, 2, "한자가 틀립니다")}},
      {"8셀서식", {Check(CheckCommentText, "G3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "G3", "셀 메모의 표시여부가 틀립니다.")}},
      {"9셀서식", {Cells(ListBorderMismatches, "B3:H12", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "A4:G12", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D7", "+;*", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "I3:I8", "ROUNDUP", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "F14:F18", "ROUND;AVERAGE", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "K14:K19", "IF;LEFT", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "E23:E25", "MONTH;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(3)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("A13:F28", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다"),
                     Chart(CheckChartTitleItalic, "차트의 제목의 기울임꼴이 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 3, .points = 6}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartValueAxisTitleOrientation, "차트의 Y축 방향이 틀립니다")}},
      {"8차트작성", {Chart(CheckChartPlotAreaColor, "차트의 그림영역 채우기가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
