/*
 * Describes the fifth 기초다지기 set, the one among the first five that does not skip failures. Its
 * items have the same form as in the other four: 8 for formatting, 5 functions and 4 plus 4 for
 * the chart. The chart also has a secondary value axis, whose title is checked once among the
 * options and once for its orientation.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기초다지기 5회
// clang-format off
ExamSet 컴퓨터활용능력기초05회() {
  // The variant does not name failures, so the default kReachDispatch holds: an Excel failure in a
  // section leaves GradeExamSet as an exception, the later sections are not graded, and no pass or
  // fail picture is shown. Setting kSkipped here would instead cost the section its score and go
  // on. An answer file that is absent or not .xls is refused with the critical icon before either
  // workbook is opened. The five steps of "2셀서식" run from merge to bold, so a title with the wrong
  // font name and size loses 2 points and only the name is reported.
  return {
    .variant = {.association_test = AssociationTest::kCriticalMessage},

    .data_entry = {"1입력작업", "A3:I13"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:G1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "A1:G1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "A1:G1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "A1:G1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "A1:G1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:G3"),
                             Cells(ListHorizontalAlignmentMismatches, "A4:A11")},
                            " 셀의 수평 가운데 맞춤이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellEntryMismatches, "B4:G11"),
                             Cells(ListCellTextMismatches, "B4:G11", kIgnoreSpaces)},
                            "셀 서식이 틀립니다.")}},
      {"6셀서식", {Check(CheckTextPart, "A11", 1, 2, "한자가 틀립니다")}},
      {"7셀서식", {Check(CheckCommentText, "A1", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "A1", "셀 메모의 표시여부가 틀립니다.")}},
      {"8셀서식", {Check(CheckDefinedName, "제품", "셀 이름이 틀립니다.")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:G11", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "A4:H12", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D9", "HOUR;MINUTE;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "J3:J9", "ROUNDDOWN", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D14:D19", "*;+", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "J14:J20", "IF", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "B31:C31", "MAX;MIN", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition, CheckChartSecondaryValueAxisTitle})}},
      {"4차트작성", {ChartSizeAndPosition("A13:G30", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleUnderline, "차트의 제목의 밑줄이 틀립니다")}},
      {"6차트작성", {Chart(CheckChartSecondaryValueAxisTitleOrientation, "차트의 보조 Y축 방향이 틀립니다")}},
      {"7차트작성", {ChartDataLabels({.series = 2, .points = 8}, "데이터 계열의 값 표시가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartShadow, "차트의 그림자가 틀립니다"),
                     Chart(CheckChartRoundedCorners, "차트의 모서리 둥굴게가 틀립니다.")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
