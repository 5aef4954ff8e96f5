/*
 * Constructs and returns one exam's ExamSet, covering formatting, two conditional format rules,
 * formulas and a chart. The conditional format item is a flat list of six checks, and a number
 * passed to each one says which condition it belongs to. Elsewhere the grouping is by item, with
 * Together used where several ranges answer to one message. Since the checks are stored as values
 * and run later or not at all, a wrong range here causes no error while the set is being built.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 기출문제 5회
// clang-format off
ExamSet 컴퓨터활용능력기출05회A형() {
  // Conditions 1 and 2 on G4:G12 get the same three checks, for colour, rule and bold, and the
  // same messages, so the text alone does not show which condition differed. A check added for one
  // condition has to be repeated with the other index to keep them equal. Format item 4 joins
  // alignment over 9 + 24 + 8 = 41 cells with the merge of A12:C12. Formula item 5 lists four
  // functions; the semicolons keep ROUND, ROUNDDOWN and ROUNDUP apart although they begin alike.
  // Legend position is absent from ChartOptions and is checked next to the legend shadow.
  return {
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"1입력작업", "A3:I13"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "A1:I1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "A1:I1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "A1:I1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "A1:I1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Check(CheckTextEndChars, "A1", "특수문자가 틀립니다")}},
      {"4셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "A3:I3"),
                             Cells(ListHorizontalAlignmentMismatches, "A4:C11"),
                             Cells(ListHorizontalAlignmentMismatches, "I4:I11"), Cells(ListMergeMismatches, "A12:C12")},
                            " 셀의 맞춤 방식이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellTextMismatches, "D4:H12"), Cells(ListCellEntryMismatches, "D4:H12")},
                            " 셀의 스타일이 틀립니다")}},
      {"6셀서식", {Check(CheckCommentText, "I3", "셀 메모 내용이 틀립니다."),
                   Check(CheckCommentVisible, "I3", "셀 메모의 표시여부가 틀립니다."),
                   Check(CheckCommentAutoSize, "I3", "셀 메모의 자동 크기 조절 설정이 틀립니다.")}},
      {"7셀서식", {Check(CheckDefinedName, "보험분야", "셀 이름이 틀립니다.")}},
      {"8셀서식", {Check(CheckTextPart, "A3", 1, 4, "한자가 틀립니다")}},
      {"9셀서식", {Cells(ListBorderMismatches, "A3:I12", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"10조건부서식", {
      Cells(ListConditionalFormatColorMismatches, "G4:G12", 1, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "G4:G12", 1, " 셀의 조건부 서식이 틀립니다."),
      Cells(ListConditionalFormatBoldMismatches, "G4:G12", 1, "셀의 조건부서식 글꼴 굵기가 틀립니다."),
      Cells(ListConditionalFormatColorMismatches, "G4:G12", 2, "셀의 조건부서식 글꼴색이 틀립니다."),
      Cells(ListConditionalFormatRuleMismatches, "G4:G12", 2, " 셀의 조건부 서식이 틀립니다."),
      Cells(ListConditionalFormatBoldMismatches, "G4:G12", 2, "셀의 조건부서식 글꼴 굵기가 틀립니다."),
    }},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "D3:D7", "*;-", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "I3:I7", "IF;YEAR", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAllFunctionsMismatches, "D13:D19", "RANK;&", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "J13:J19", "MIN;MAX", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAnyFunctionMismatches, "D24:D32", "ROUND;ROUNDDOWN;ROUNDUP;AVERAGE",
                       "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(2)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartHasLegend})}},
      {"4차트작성", {ChartSizeAndPosition("A14:G35", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"6차트작성", {ChartDataLabels({.series = 2, .points = 4}, "데이터 계열의 값 표시가 틀립니다")}},
      {"7차트작성", {Chart(CheckChartLegendShadow, "차트 범례 그림자가 틀립니다"),
                     Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다")}},
      {"8차트작성", {Chart(CheckChartRoundedCorners, "차트 모서리 둥글게 상태가 틀립니다"),
                     Chart(CheckChartShadow, "차트 그림자 지정이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
