/*
 * Describes the second 기초다지기 set, whose third sheet is an automatic filter instead of a sort. The
 * result is a value that the driver reads for its settings and a Section reads for its items.
 * Ranges refer to whichever worksheet the Section has bound when the step runs, so an item moved
 * to another list is tested on another sheet.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기초다지기 2회
// clang-format off
ExamSet 컴퓨터활용능력기초02회() {
  // Fields not named in the variant keep their defaults: five sheets, a chart embedded in
  // worksheet 5, no clamp, and a status text that is cleared on disqualification. Designated
  // initializers must follow the order in which ExamSet and Variant declare their fields. The data
  // entry range has 9 columns and 11 rows, 99 cells; if the key fills them all, a cell is worth 20
  // / 99, about 0.2 points. "3함수" is the one function item here that uses
  // ListAnyFunctionMismatches, so it should not be copied from its neighbours unchanged.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage},

    .data_entry = {"1입력작업", "A3:I13"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "B1:G1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "B1:G1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "B1:G1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "B1:G1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "B1:G1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"3셀서식", {Check(CheckTextEndChars, "B1", "B1 특수문자가 틀립니다")}},
      {"4셀서식", {Together({Cells(ListCellEntryMismatches, "G2:G2"), Cells(ListCellTextMismatches, "G2:G2")},
                            "셀 서식이 틀립니다.")}},
      {"5셀서식", {Together({Cells(ListCellEntryMismatches, "D4:G17"),
                             Cells(ListCellTextMismatches, "D4:G17", kIgnoreSpaces)},
                            "셀 서식이 틀립니다.")}},
      {"6셀서식", {Check(CheckCommentText, "F3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "F3", "셀 메모의 표시여부가 틀립니다.")}},
      {"7셀서식", {Check(CheckDefinedName, "거래량", "셀 이름이 틀립니다.")}},
      {"8셀서식", {Check(CheckTextPart, "B17", 1, 2, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "B3:G17", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "A4:G11", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "F3:F8", "*;+", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "K3:K5", "ABS", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAnyFunctionMismatches, "D17:D23", "COUNT;SUM", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "I26:I26", "ROUNDDOWN;MAX;MIN", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "C29:C36", "RANK;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("B21:G36", "차트의 위치 또는 크기가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {Chart(CheckChartValueAxisMajorUnit, "차트의 Z축 주단위가 틀립니다."),
                     Chart(CheckChartValueAxisMin, "차트의 Z축 최소값이 틀립니다.")}},
      {"7차트작성", {ChartDataLabels({.series = 2, .points = 5}, "데이터 계열의 값 표시가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartShadow, "차트의 그림자가 틀립니다"),
                     Chart(CheckChartRoundedCorners, "차트의 모서리 둥굴게가 틀립니다.")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
