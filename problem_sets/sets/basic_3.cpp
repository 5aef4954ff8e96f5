/*
 * Describes the third 기초다지기 set: what to compare on each worksheet and which message a failure
 * gives. It shows two ways of joining checks in an item. Separate steps each have a message of
 * their own, while Together puts several checks under one shared message. Either way the item
 * loses its points only once.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기초다지기 3회
// clang-format off
ExamSet 컴퓨터활용능력기초03회() {
  // Skipped failures keep the run going at the price of a section. If 계산작업 fails, at most 40 + 20
  // = 60 points remain, which is below the pass mark of 70. "6셀서식" uses both forms: the two merges
  // share a message and the bold font has its own, so a wrong merge in row 13 hides a wrong font
  // and costs 2 points. In "4셀서식" alignment comes before fill colour, so the colour is named only
  // when the alignment is right. The data entry range is 8 by 12, 96 cells, worth about 0.21
  // points each if the key fills them all.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage},

    .data_entry = {"1입력작업", "A3:H14"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:G1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "A1:G1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "A1:G1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "A1:G1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "A1:G1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"4셀서식", {Cells(ListHorizontalAlignmentMismatches, "A3:G3", " 셀의 수평 가운데 맞춤이 틀립니다"),
                   Cells(ListFillColorMismatches, "A3:G3", " 셀의 배경색이 틀립니다")}},
      {"5셀서식", {Check(CheckCommentText, "G3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "G3", "셀 메모의 표시여부가 틀립니다.")}},
      {"6셀서식", {Together({Cells(ListMergeMismatches, "A12:B12"), Cells(ListMergeMismatches, "A13:B13")},
                            "셀 병합이 틀립니다."),
                   Cells(ListFontBoldMismatches, "A12:B13", "셀의 글꼴 굵기가 틀립니다.")}},
      {"7셀서식", {Together({Cells(ListCellEntryMismatches, "C4:F13"),
                             Cells(ListCellTextMismatches, "C4:F13", kIgnoreSpaces)},
                            "셀 서식이 틀립니다.")}},
      {"8셀서식", {Check(CheckDefinedName, "영업소명", "셀 이름이 틀립니다.")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:G13", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "A4:H14", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "E4:E9", "-;*", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "J12:J12", "MAX;MIN", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D15:D20", "IF;LEFT", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "H27:H27", "RANK", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "C32:C32", "COUNT;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("A12:G30", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다"),
                     Chart(CheckChartTitleItalic, "차트의 제목의 기울임꼴이 틀립니다")}},
      {"6차트작성", {Chart(CheckChartValueTickFontName, "차트의 Y축 글꼴이 틀립니다"),
                     Chart(CheckChartValueTickFontSize, "차트의 Y축 크기가 틀립니다")}},
      {"7차트작성", {ChartDataLabels({.series = 2, .points = 6}, "데이터 계열의 값 표시가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartShadow, "차트의 그림자가 틀립니다"),
                     Chart(CheckChartRoundedCorners, "차트의 모서리 둥굴게가 틀립니다.")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
