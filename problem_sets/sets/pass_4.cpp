/*
 * Lays out one exam as data, in which the number of format items and the points for an item depend
 * on each other. The returned ExamSet first sets the scoring variant, then lists worksheet,
 * formula and chart checks with the messages that go with them. Its third sheet item compares an
 * automatic format instead of a condition, joining cell text and formats with column widths under
 * one message. The function has no branches and no input, so repeated calls describe the same
 * exam.
 */
#include "problem_sets/sets.h"

namespace problem_sets {

// 합격다지기 4회
// clang-format off
ExamSet 컴퓨터활용능력합격04회() {
  // The value of .format_item_points holds for seven items: 16 / 7 is about 2.286, hence 2.29.
  // With an eighth item the same value would add up to 18.32, while 16 / 8 is exactly 2, so adding
  // or removing a format item means working it out again. Format item 6 runs the same three blocks
  // through a horizontal and a vertical check, 9 + 32 + 16 = 57 cells each time, and F4:H11 in the
  // middle stays out. A block changed in one half must be changed in the other. Legend position is
  // left out of ChartOptions and checked under chart item 6.
  return {
    // Seven format items share the 16 points, each rounded up: together they cost 16.03.
    .variant = {.disqualification_zeroes_hidden_box = false, .clamp = true, .section_end = SectionEnd::kTotalFormatted,
                .format_item_points = 2.29F},

    .data_entry = {"1입력작업", "A3:H14"},
    .format_items = {
      {"2셀서식", {Cells(ListMergeMismatches, "B1:J1", " 셀의 병합 또는 맞춤 형식이 틀립니다"),
                   Cells(ListFontSizeMismatches, "B1:J1", " 셀의 폰트 크기가 틀립니다"),
                   Cells(ListFontNameMismatches, "B1:J1", " 셀의 글꼴이 틀립니다"),
                   Cells(ListFontBoldMismatches, "B1:J1", " 셀의 굵기가 틀립니다")}},
      {"3셀서식", {Together({Cells(ListMergeMismatches, "B12:E12"), Cells(ListMergeMismatches, "I12:J12")},
                            " 셀의 병합 또는 맞춤 형식이 틀립니다")}},
      {"4셀서식", {Together({Cells(ListCellTextMismatches, "E4:E11"), Cells(ListCellEntryMismatches, "E4:E11")},
                            " 셀의 스타일이 틀립니다")}},
      {"5셀서식", {Together({Cells(ListCellTextMismatches, "F4:H12", kIgnoreSpaces),
                             Cells(ListCellEntryMismatches, "F4:H12")},
                            " 셀의 스타일이 틀립니다")}},
      {"6셀서식", {Together({Cells(ListHorizontalAlignmentMismatches, "B3:J3"),
                             Cells(ListHorizontalAlignmentMismatches, "B4:E11"),
                             Cells(ListHorizontalAlignmentMismatches, "I4:J11"),
                             Cells(ListVerticalAlignmentMismatches, "B3:J3"),
                             Cells(ListVerticalAlignmentMismatches, "B4:E11"),
                             Cells(ListVerticalAlignmentMismatches, "I4:J11")},
                            " 셀의 맞춤 방식이 틀립니다")}},
      {"7셀서식", {Cells(ListPhoneticVisibleMismatches, "E3:E3", " 셀의 윗주보기가 틀립니다"),
                   Cells(ListPhoneticTextMismatches, "E3:E3", " 셀의 윗주 텍스트가 틀립니다")}},
      {"8셀서식", {Cells(ListBorderMismatches, "B3:J12", " 셀의 테두리 선이 틀립니다")}},
    },
    .third_sheet_item = {"9자동서식", {
      Together({Check(CheckRangeTextAndFormats, "B3:G10"), Check(CheckColumnWidths, "B3:G10")},
               "자동 서식이 틀립니다"),
    }},

    .calculation_items = {
      {"1함수", {Cells(ListAllFunctionsMismatches, "E4:E8", "+;*", " 셀의 함수 또는 결과가 틀립니다")}},
      {"2함수", {Cells(ListAllFunctionsMismatches, "I4:I12", "IF", " 셀의 함수 또는 결과가 틀립니다")}},
      {"3함수", {Cells(ListAnyFunctionMismatches, "C25:C25", "COUNT;COUNTA;SUM", " 셀의 함수 또는 결과가 틀립니다")}},
      {"4함수", {Cells(ListAllFunctionsMismatches, "J18:J25", "MONTH;&", "셀의 함수 또는 결과가 틀립니다")}},
      {"5함수", {Cells(ListAnyFunctionMismatches, "E31:E35", "SUM;AVERAGE;RANK", "셀의 함수 또는 결과가 틀립니다")}},
    },

    .chart_items = {
      {"1차트작성", {ChartType()}},
      {"2차트작성", {ChartDataRanges(1)}},
      {"3차트작성", {ChartOptions({CheckChartTitleText, CheckChartHasLegend})}},
      {"4차트작성", {ChartSizeAndPosition("B15:H31", "차트의 위치가 틀립니다")}},
    },
    .chart_format_items = {
      {"5차트작성", {Chart(CheckChartTitleFontName, "차트의 제목 글꼴이 틀립니다"),
                     Chart(CheckChartTitleFontSize, "차트의 제목의 크기가 틀립니다"),
                     Chart(CheckChartTitleBold, "차트의 제목의 굵기가 틀립니다"),
                     Chart(CheckChartTitleItalic, "차트의 제목의 기울임꼴이 틀립니다")}},
      {"6차트작성", {Chart(CheckChartLegendPosition, "차트 범례 위치가 틀립니다")}},
      {"7차트작성", {ChartDataLabels({.series = 1, .points = 7}, "차트의 데이터 표시형식이 틀립니다")}},
      {"8차트작성", {Chart(CheckChartAreaGradientPreset, "차트의 그라데이션 기본색이 틀립니다"),
                     Chart(CheckChartAreaGradientStyle, "차트의 음영 스타일이 틀립니다")}},
    },
  };
}
// clang-format on

}  // namespace problem_sets
