/*
 * Sets out one exam whose third sheet task is an automatic filter, checked as a whole by
 * CheckAutoFilterResult and not cell by cell. The other groups follow the usual path: the
 * worksheet items list ranges to compare, the formula items list ranges with the functions
 * expected in them, and the chart items list properties. The variant at the top also fixes a
 * number for .auto_scale_points. The function only fills in and returns the ExamSet, so it can be
 * called in any order with other such functions.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기출문제 3회
// clang-format off
ExamSet 컴퓨터활용능력기출03회A형() {
  // Format item 4 treats a header two rows high as two blocks, C4:E5 and G4:I5, with six cells
  // each; column F between them is not checked there. Horizontal and vertical alignment have
  // messages that differ in one word, 방식 for horizontal and 형식 for vertical, and that word is what
  // tells a reader which one failed. Format item 6 checks two separate columns, E6:E15 and I6:I15,
  // 20 cells in all, under one message, so the columns between them are left alone.
  // CheckAutoFilterResult takes a 0 between its range and its message.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted,
                .auto_scale_points = 2},

    .data_entry = {"1입력작업", "A3:I14"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "B2:J2", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "B2:J2", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "B2:J2", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "B2:J2", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Check(CheckTextEndChars, "B4", "특수문자가 틀립니다")}},
      {"4셀서식", {Cells(ListHorizontalAlignmentMismatches, "C4:E5", " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListVerticalAlignmentMismatches, "C4:E5", " 셀의 맞춤 형식이 틀립니다"),
                   Cells(ListHorizontalAlignmentMismatches, "G4:I5", " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListVerticalAlignmentMismatches, "G4:I5", " 셀의 맞춤 형식이 틀립니다")}},
      {"5셀서식", {Cells(ListHorizontalAlignmentMismatches, "B4:B15", " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListVerticalAlignmentMismatches, "B4:B15", " 셀의 맞춤 형식이 틀립니다"),
                   Cells(ListFillColorMismatches, "B4:B15", "셀 배경색이 틀립니다.")}},
      {"6셀서식", {Together({Cells(ListCellTextMismatches, "E6:E15"), Cells(ListCellEntryMismatches, "E6:E15"),
                             Cells(ListCellTextMismatches, "I6:I15"), Cells(ListCellEntryMismatches, "I6:I15")},
                            " 셀의 스타일이 틀립니다")}},
      {"7셀서식", {Check(CheckCommentText, "J14", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "J14", "셀 메모의 표시여부가 틀립니다.")}},
      {"8셀서식", {Check(CheckDefinedName, "학과", "셀 이름이 틀립니다.")}},
      {"9셀서식", {Cells(ListBorderMismatches, "B4:J15", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"10자동필터", {Check(CheckAutoFilterResult, "B4:I14", 0, "자동 필터의 결과가 틀립니다.")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D7", "YEAR;MONTH;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "K3:K7", "ROUND;AVERAGE", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D12:D17", "IF;MID", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "I12:I17", "SUM", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "D22:D27", "*;+", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                                   CheckChartHasLegend, CheckChartLegendPosition})}},
      {"4차트작성", {ChartSizeAndPosition("A10:E23", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 2, .points = 4}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartSecondaryValueAxisTitleOrientation, "차트의 보조 Y축 방향이 틀립니다")}},
      {"8차트작성", {Chart(CheckChartShadow, "차트의 그림자가 틀립니다"),
                     Chart(CheckChartRoundedCorners, "차트의 모서리 둥굴게가 틀립니다.")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
