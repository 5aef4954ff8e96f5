/*
 * Creates the ExamSet for one exam from literals, so the result depends on nothing outside the
 * function. Checks that name the same cell can sit in different items: H3, for example, lies in
 * the header range for alignment and fill and is also the cell whose comment is examined. Moving a
 * cell in the exam sheet may therefore call for edits in several items. The chart part asks for
 * one data range and then examines labels on that same series number.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기출문제 2회
// clang-format off
ExamSet 컴퓨터활용능력기출02회A형() {
  // Format item 5 mixes two kinds of check under one message: horizontal alignment over the 36
  // cells of A4:D12 and merging of A13:D13. A wrong merge is thus reported with the alignment
  // text. The comment on H3 is treated the other way, with text, visibility and automatic size as
  // separate checks that have messages of their own. HOUR;MINUTE;& shows that functions and
  // operators may stand in one list. The data labels name series 1 with 5 points, in step with the
  // 1 given to ChartDataRanges.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"1입력작업", "A3:I13"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:J1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "A1:J1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "A1:J1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "A1:J1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"4셀서식", {Cells(ListHorizontalAlignmentMismatches, "A3:J3", " 셀의 맞춤 방식이 틀립니다"),
                   Cells(ListFillColorMismatches, "A3:J3", " 셀의 배경색이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A4:D12"), Cells(ListMergeMismatches, "A13:D13")},
                            " 셀의 맞춤 방식이 틀립니다")}},
      {"6셀서식", {Check(CheckCommentText, "H3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "H3", "셀 메모의 표시여부가 틀립니다."),
                   Check(CheckCommentAutoSize, "H3", "셀 메모의 자동 크기 조절 설정이 틀립니다.")}},
      {"7셀서식", {Check(CheckDefinedName, "근무경력", "셀 이름이 틀립니다.")}},
      {"8셀서식", {Check(CheckTextPart, "D3", 1, 4, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:J13", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"10정렬", {Cells(ListCellTextMismatches, "A3:G18", " 셀의 정렬 결과가 틀립니다")}},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "C3:C8", "*;-", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "I3:I12", "IF;YEAR", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D17:D24", "RANK;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "I17:I24", "HOUR;MINUTE;&", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAllFunctionsMismatches, "D29:D36", "ROUND", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(1)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartHasLegend})}},
      {"4차트작성", {ChartSizeAndPosition("A11:G29", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다"),
                     Chart(CheckChartTitleItalic, "차트의 제목의 기울임꼴이 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 1, .points = 5}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartLegendShadow, "차트 범례 그림자가 틀립니다"),
                     Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartRoundedCorners, "차트 모서리 둥글게 상태가 틀립니다"),
                     Chart(CheckChartShadow, "차트 그림자 지정이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
