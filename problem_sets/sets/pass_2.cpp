/*
 * Assembles one exam's checks into an ExamSet and hands it back, keeping no state between calls.
 * Eight format items come first, then one conditional format item, five formula items and two
 * groups of four chart items. Checks that belong to one verdict are nested in Together, which
 * carries the message for them. Checks that stand alone bring their own text, apart from
 * ChartType, ChartDataRanges and ChartOptions, which are called without any.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 합격다지기 2회
// clang-format off
ExamSet 컴퓨터활용능력합격02회() {
  // The four conditional format checks take the same index, 1, over the 54 cells of A4:F12 and
  // share one message, so the text does not tell which property differed. On D4:H12 kIgnoreSpaces
  // goes to the text check but not to the entry check beside it, so the option reaches one half of
  // the pair. A function list is one string with semicolons between its names: SUM;INT;ABS holds
  // three. That list goes to ListAnyFunctionMismatches, while the other four formula items use
  // ListAllFunctionsMismatches, so the choice of lister matters as much as the string.
  return {
    .variant = {.failures = Failures::kSkipped, .association_test = AssociationTest::kPlainMessage, .clamp = true,
                .section_end = SectionEnd::kTotalFormatted},

    .data_entry = {"", "A3:I13"},
    .format_items = {
      {"", {Cells(ListMergeMismatches, "B1:H1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
            Cells(ListFontSizeMismatches, "B1:H1", " 셀의 폰트 크기가 틀립니다"),
            Cells(ListFontNameMismatches, "B1:H1", " 셀의 글꼴이 틀립니다"),
            Cells(ListFontBoldMismatches, "B1:H1", " 셀의 굵기가 틀립니다"),
            Cells(ListFontItalicMismatches, "B1:H1", " 셀의 기울임꼴이 틀립니다")}},
      {"", {Check(CheckTextEndChars, "B1", "B1 특수문자가 틀립니다")}},
      {"", {Together({Cells(ListCellTextMismatches, "H2:H2"), Cells(ListCellEntryMismatches, "H2:H2")},
                     " 셀의 스타일이 틀립니다")}},
      {"", {Together({Cells(ListHorizontalAlignmentMismatches, "B3:H3"),
                      Cells(ListHorizontalAlignmentMismatches, "B4:C13")},
                     " 셀의 맞춤 방식이 틀립니다")}},
      {"", {Together({Cells(ListCellTextMismatches, "D4:H12", kIgnoreSpaces), Cells(ListCellEntryMismatches, "D4:H12")},
                     " 셀의 스타일이 틀립니다")}},
      {"", {Check(CheckTextPart, "B13", 1, 2, "한자가 틀립니다")}},
      {"", {Check(CheckCommentText, "C7", "셀 메모 내용이 틀립니다."),
            Check(CheckCommentVisible, "C7", "셀 메모의 표시여부가 틀립니다.")}},
      {"", {Cells(ListBorderMismatches, "B3:H13", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"", {
      Together({Cells(ListConditionalFormatBoldMismatches, "A4:F12", 1),
                Cells(ListConditionalFormatRuleMismatches, "A4:F12", 1),
                Cells(ListConditionalFormatColorMismatches, "A4:F12", 1),
                Cells(ListConditionalFormatItalicMismatches, "A4:F12", 1)},
               " 셀의 조건부 서식이 틀립니다."),
    }},

    .calculation_items = {
      {"", {Cells(ListAllFunctionsMismatches, "D3:D7", "-;*", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "I3:I7", "IF;MONTH", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAnyFunctionMismatches, "C13:C20", "SUM;INT;ABS", " 셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "G20:I20", "ROUNDDOWN;STDEV", "셀의 함수 또는 결과가 틀립니다")}},
      {"", {Cells(ListAllFunctionsMismatches, "F25:F30", "RANK;&", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"", {ChartType()}},
      {"", {ChartDataRanges(2)}},
      {"", {ChartOptions({CheckChartTitleText, CheckChartCategoryAxisTitle, CheckChartValueAxisTitle,
                          CheckChartHasLegend, CheckChartLegendPosition})}},
      {"", {ChartSizeAndPosition("A11:G27", "차트의 위치 또는 크기가 틀립니다")}},
    },
    .chart_format_items = {
      {"", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
            Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
            Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다")}},
      {"", {Chart(CheckChartCategoryAxisTitleFontName, "차트의 X축 글꼴이 틀립니다"),
            Chart(CheckChartCategoryAxisTitleFontSize, "차트의 X축 글꼴 크기가 틀립니다")}},
      {"", {Chart(CheckChartRoundedCorners, "차트의 모서리 모양이 틀립니다"),
            Chart(CheckChartShadow, "차트의 그림자 설정이 틀립니다")}},
      {"", {ChartDataLabels({.series = 2, .points = 6}, "차트의 데이터 표시형식이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
