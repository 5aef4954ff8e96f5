/*
 * Builds the first 기초다지기 set as pure data: cell ranges, expected function names, checks and the
 * Korean messages for their failures. Nothing is compared here; the steps run later, when a
 * Section walks the lists in order. The order matters, because an item reports only its first
 * failing step.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기초다지기 1회
// clang-format off
ExamSet 컴퓨터활용능력기초01회() {
  // The item counts carry the score, since the points per item are fixed elsewhere: 20 for data
  // entry, 8 format items at 2 and 4 for the sort make 40, 5 functions at 8 make 40, and 4 chart
  // items at 3 with 4 at 2 make 20. Adding or removing an item breaks the sum of 100. One wrong
  // format item and one wrong function give 38 + 32 + 20 = 90. In "2셀서식" a wrong merge and a wrong
  // bold cost 2 points together, and only the merge is named. After a disqualification the status
  // text stays.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage,
                .disqualification_clears_status = false},

    .data_entry = {"1입력작업", "A3:J12"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:G1", "셀 병합이 틀립니다."),
                   Cells(ListHorizontalAlignmentMismatches, "A1:G1", "셀의 병합 수평 가운데 맞춤이 틀립니다."),
                   Cells(ListFontNameMismatches, "A1:G1", "셀의 글꼴 이름이 틀립니다."),
                   Cells(ListFontSizeMismatches, "A1:G1", "셀1의 글꼴 크기가 틀립니다."),
                   Cells(ListFontBoldMismatches, "A1:G1", "셀의 글꼴 굵기가 틀립니다.")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:G3"),
                             Cells(ListHorizontalAlignmentMismatches, "A3:C13")},
                            " 셀의 수평 가운데 맞춤이 틀립니다")}},
      {"5셀서식", {Check(CheckCommentText, "C10", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "C10", "셀 메모의 표시여부가 틀립니다.")}},
      {"6셀서식", {Check(CheckDefinedName, "플라워", "셀 이름이 틀립니다.")}},
      {"7셀서식", {Together({Cells(ListCellEntryMismatches, "G2:G2"), Cells(ListCellTextMismatches, "G2:G2")},
                            "셀 서식이 틀립니다.")}},
      {"8셀서식", {Check(CheckTextPart, "B3", 1, 3, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:G13", " 셀의 괘선 설정이 틀립니다.")}},
    },
    .third_sheet_item = {"10정렬", {Check(ListCellTextMismatches, "A3:D19", "정렬 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "E3:E9", "/", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "K3:K9", "IF", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "E14:E22", "IF;AVERAGE", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "I22:K22", "MAX;MIN", " 셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "C26:C26", "YEAR;&", " 셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(3)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartLegendBorderStyle})}},
      {"4차트작성", {ChartSizeAndPosition("A11:F27", "차트의 위치 또는 크기가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleUnderline, "차트의 제목의 밑줄이 틀립니다")}},
      {"6차트작성", {Chart(CheckChartWallsColor, "차트의 옆면영역 채우기가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartValueAxisMajorUnit, "차트의 Z축 주단위가 틀립니다."),
                     Chart(CheckChartValueAxisMax, "차트의 Z축 최대값이 틀립니다.")}},
      {"8차트작성", {Chart(CheckChartLegendShadow, "차트 범례 그림자 표시여부가 틀립니다"),
                     Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
