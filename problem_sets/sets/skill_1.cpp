/*
 * Holds the grading table of a set whose chart is judged by the name of its sheet instead of by
 * size and position. The function returns the table by value and touches no workbook. The steps
 * share no state: each keeps its own check, its parsed range and a view of its message, and
 * receives the workbooks and the chart when it is run. The messages are string literals, which
 * last as long as the program, so those views stay valid after the function returns.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 실력다지기 1회
// clang-format off
ExamSet 컴퓨터활용능력실력01회() {
  // The title A1:H1 is graded by five separate steps, so each property has a message of its own,
  // whereas 5셀서식 joins four checks under one: a mismatch in C4:F11 names that cell and leaves
  // D12:F12 unexamined. ListAllFunctionsMismatches and ListAnyFunctionMismatches fit the same
  // overload of Cells, so exchanging them compiles without complaint and changes the grading. The
  // label item compares three points of three series, nine labels at most, and stops at the first
  // that differs.
  return {
    .variant = {.association_test = AssociationTest::kCriticalMessage, .sheet_count = 6, .chart_sheet = 5,
                .first_section_status = "1번 문제를 처리중입니다"},

    .data_entry = {"1입력작업", "A3:H13"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:H1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "A1:H1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "A1:H1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "A1:H1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "A1:H1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:H3"),
                             Cells(ListHorizontalAlignmentMismatches, "A4:B11")},
                            " 셀의 수평 가운데 맞춤이 틀립니다"),
                   Cells(ListMergeMismatches, "A12:B12", "셀의 병합 수평 가운데 맞춤이 틀립니다.")}},
      {"5셀서식", {Together({Cells(ListCellEntryMismatches, "C4:F11"), Cells(ListCellTextMismatches, "C4:F11"),
                             Cells(ListCellEntryMismatches, "D12:F12"), Cells(ListCellTextMismatches, "D12:F12")},
                            "셀 서식이 틀립니다.")}},
      {"6셀서식", {Check(CheckCommentText, "H3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "H3", "셀 메모의 표시여부가 틀립니다."),
                   Check(CheckCommentAutoSize, "H3", "셀 메모의 자동 크기 조절 설정이 틀립니다.")}},
      {"7셀서식", {Check(CheckDefinedName, "매장위치", "셀 이름이 틀립니다.")}},
      {"8셀서식", {Check(CheckTextPart, "A3", 1, 3, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:H12", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "A4:G10", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D7", "*;+", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "I3:I7", "IF;SUM", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAnyFunctionMismatches, "B20:D20", "ROUND;AVERAGE;VAR;STDEV",
                       " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "H12:H21", "IF;RANK", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAnyFunctionMismatches, "C31:E31", "ROUNDUP;ROUNDDOWN;AVERAGE;VAR",
                       " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(3)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartLegendBorderStyle})}},
      {"4차트작성", {ChartSheetName("차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleUnderline, "차트의 제목의 밑줄이 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 3, .points = 3}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartLegendShadow, "차트 범례 그림자 표시여부가 틀립니다"),
                     Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartPlotAreaColor, "차트의 그림영역 채우기가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
