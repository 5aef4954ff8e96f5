/*
 * Produces one exam's ExamSet, in which nearly the whole content is comparisons but one step
 * enters a value first. That step, EnterInBoth, sits among the checks of a Together group, so the
 * order inside the group carries meaning there. The rest is a table of ranges, expected functions
 * and chart properties with their messages. The sort task has no check of its own kind and is
 * judged by comparing the text of the sorted cells.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 합격다지기 5회
// clang-format off
ExamSet 컴퓨터활용능력합격05회() {
  // Within format item 4 the H2 checks must stay behind EnterInBoth; placed ahead of it, they
  // would compare whatever dates the two cells held before. D4:D11 does not depend on that step.
  // The sort is checked over B4:H12, 63 cells: two rows in the wrong order show up in the columns
  // where their texts differ, and columns with equal texts stay silent. Formula item 5 holds two
  // checks because F34 and F33 need different functions, VAR and STDEV, and so cannot share one
  // list. CheckChartSeriesName takes 2 as an extra argument before its message.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"1입력작업", "B2:H14"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "B1:H1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "B1:H1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "B1:H1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "B1:H1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Cells(ListMergeMismatches, "B12:D12", " 셀의 병합 또는 맞춤 형식이 틀립니다")}},
      // H2 holds the day on which the candidate worked, so both get one date before its format is compared.
      {"4셀서식", {Together({Cells(ListCellTextMismatches, "D4:D11"), Cells(ListCellEntryMismatches, "D4:D11"),
                             EnterInBoth("H2", "2005-01-30"), Cells(ListCellTextMismatches, "H2:H2"),
                             Cells(ListCellEntryMismatches, "H2:H2")},
                            " 셀의 스타일이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellTextMismatches, "E4:E12"), Cells(ListCellEntryMismatches, "E4:E12")},
                            " 셀의 스타일이 틀립니다")}},
      {"6셀서식", {Together({Cells(ListCellTextMismatches, "F4:G12", kIgnoreSpaces),
                             Cells(ListCellEntryMismatches, "F4:G12")},
                            " 셀의 스타일이 틀립니다")}},
      {"7셀서식", {Check(CheckCommentText, "B1", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "B1", "셀 메모의 표시여부가 틀립니다.")}},
      {"8셀서식", {Check(CheckTextPart, "B12", 1, 2, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "B3:H12", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"10정렬", {Cells(ListCellTextMismatches, "B4:H12", " 셀의 정렬 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "C4:C9", "YEAR;TODAY", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "F9:I9", "COUNTA;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAnyFunctionMismatches, "C14:C20", "MAX;AVERAGE;RANK", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "F21:F21", "MAX", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "F34:F34", "VAR", "셀의 함수 또는 결과가 틀립니다"),
                 Cells(ListAllFunctionsMismatches, "F33:F33", "STDEV", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(4)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("B13:J29", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleUnderline, "차트의 제목의 밑줄이 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {Chart(CheckChartSeriesName, 2, "차트 계열 순서가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartPlotAreaColor, "차트 그림영역의 색이 틀립니다"),
                     Chart(CheckChartCategoryAxisTitleOrientation, "차트의 X축 방향이 틀립니다")}},
      {"8차트작성", {Chart(CheckChartRoundedCorners, "차트의 모서리 모양이 틀립니다"),
                     Chart(CheckChartShadow, "차트의 그림자 설정이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
