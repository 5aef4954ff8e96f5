/*
 * Returns the expected checks for one exam as a nested value that a caller can walk group by
 * group. The worksheet groups name ranges, single cells and one defined name, while the chart
 * groups name chart properties. Where one requirement spans several ranges or properties, Together
 * collects the checks under one message; otherwise separate messages keep the differences apart.
 * Changing what the exam demands therefore means editing this data, not any control flow.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 합격다지기 3회
// clang-format off
ExamSet 컴퓨터활용능력합격03회() {
  // CheckDefinedName receives a workbook name, not an address, so its string has to be spelled as
  // the name is spelled in the workbook. B3:E3 and F3:I3 adjoin and together make the eight cells
  // B3 to I3, yet they are listed as two blocks, each with a text check and an entry check. A
  // single operator such as the slash for J4:J8 needs no semicolon. B38:B38 gives Cells a range of
  // one cell, and its list still holds three functions. ChartOptions here also includes the
  // secondary value axis title.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage, .clamp = true,
                .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"", "A3:I13"},
    .format_items = {
      {"", {Cells(ListMergeMismatches, "A1:I1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
            Cells(ListFontSizeMismatches, "A1:I1", " 셀의 폰트 크기가 틀립니다"),
            Cells(ListFontNameMismatches, "A1:I1", " 셀의 글꼴이 틀립니다"),
            Cells(ListFontBoldMismatches, "A1:I1", " 셀의 굵기가 틀립니다")}},
      {"", {Check(CheckTextEndChars, "A1", "A1 특수문자가 틀립니다")}},
      {"", {Check(CheckCommentText, "A1", "셀 메모 내용이 틀립니다."),
            Check(CheckCommentVisible, "A1", "셀 메모의 표시여부가 틀립니다.")}},
      {"", {Check(CheckDefinedName, "주요항목", "셀 이름이 틀립니다.")}},
      {"", {Together({Cells(ListCellTextMismatches, "I2:I2"), Cells(ListCellEntryMismatches, "I2:I2")},
                     " 셀의 스타일이 틀립니다")}},
      {"", {Check(CheckTextPart, "A3", 1, 2, "한자가 틀립니다")}},
      {"", {Together({Cells(ListCellTextMismatches, "B3:E3"), Cells(ListCellEntryMismatches, "B3:E3"),
                      Cells(ListCellTextMismatches, "F3:I3"), Cells(ListCellEntryMismatches, "F3:I3")},
                     " 셀의 스타일이 틀립니다")}},
      {"", {Cells(ListBorderMismatches, "A3:I18", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"", {
      Together({Cells(ListConditionalFormatBoldMismatches, "G4:G18", 1),
                Cells(ListConditionalFormatRuleMismatches, "G4:G18", 1),
                Cells(ListConditionalFormatColorMismatches, "G4:G18", 1),
                Cells(ListConditionalFormatItalicMismatches, "G4:G18", 1)},
               " 셀의 조건부 서식이 틀립니다."),
    }},

    .calculation_items = {
      {"", {Cells(ListAllFunctionsMismatches, "C3:C11", "IF;RANK", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "J4:J8", "/", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "E15:E25", "IF;COUNT", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAnyFunctionMismatches, "K16:K23", "LEFT;MID;RIGHT", "셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "B38:B38", "ROUNDDOWN;MAX;MIN", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"", {ChartType()}},
      {"", {ChartDataRanges(2)}},
      {"", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                          CheckChartHasLegend, CheckChartLegendPosition, CheckChartSecondaryValueAxisTitle})}},
      {"", {ChartSizeAndPosition("A13:G28", "차트의 위치 또는 크기가 틀립니다")}},
    },
    .chart_format_items = {
      {"", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
            Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
            Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"", {Chart(CheckChartCategoryTickOrientation, "차트의 X축 방향이 틀립니다")}},
      {"", {Chart(CheckChartPlotAreaColor, "차트 그림영역의 색이 틀립니다")}},
      {"", {Chart(CheckChartShadow, "차트의 그림자 설정이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
