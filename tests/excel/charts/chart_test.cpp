/*
 * Edits the sample book's model, saves and reopens it, and checks what the application's chart
 * objects answer. The edits have to come before Reopen or ReopenChart, and a later edit needs
 * another reopening to show. Model indexes count from 0 while SeriesCollection, Points and Sheets
 * count from 1, so chart.series[0] is SeriesCollection(1). gtest builds a new fixture for each
 * test, so edits do not leak from one test into another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/excel/charts/sample_book.h"

namespace excel {
namespace {

using model::ChartKind;
using model::Grouping;
using testing::ElementsAre;

class ChartTest : public testing::Test, public SampleBook {};

TEST_F(ChartTest, SeriesAnswerFromTheirCellsOrElseFromTheirLiterals) {
  chart.series[1] = {.name = {.literals = {model::Value("목표")}}, .values = Cells("(자료!$C$2,자료!$C$4)")};
  chart.series.push_back({.values = {.literals = {model::Value(1.5), model::Value(2.0)}}});
  const Worksheet saved = Reopen();
  const Chart read = saved.ChartObjects(1).Chart();

  // Renames the cell in the opened workbook, after the chart was fetched, so finding the series by
  // 매출 proves that a name is read from its cell when asked for and not kept from loading.
  saved.Range("B1").SetFormula("매출");
  const Series first = read.SeriesCollection("매출");
  EXPECT_EQ(first.FormulaR1C1(), "=SERIES(자료!R1C2,자료!R2C1:R4C1,자료!R2C2:R4C2,1)");
  EXPECT_THAT(first.XValues(), ElementsAre("서울", "부산", "대전"));
  EXPECT_THAT(first.Values(), ElementsAre(1200, 600, 200));
  EXPECT_EQ(read.SeriesCollection(2).FormulaR1C1(), "=SERIES(\"목표\",,(자료!R2C3,자료!R4C3),2)");
  EXPECT_THAT(read.SeriesCollection(2).Values(), ElementsAre(300, 100));
  EXPECT_EQ(read.SeriesCollection("계열3").FormulaR1C1(), "=SERIES(,,{1.5,2},3)");
  EXPECT_THROW(read.SeriesCollection(4), Error);
  EXPECT_THROW(first.Points(4), Error);
}

TEST_F(ChartTest, HiddenCellsAreNotPlottedAndCategoriesMayHaveLevels) {
  // Row index 2 is row 3, 부산, and column index 2 is C, the values of the second series. So three
  // categories become two, and two series one. The levels of A2:B4 join with a space, and B2
  // appears in its cell format, as 1,200.
  chart.series[0].categories = Cells("자료!$A$2:$B$4");
  sheet.rows[2].hidden = true;
  sheet.columns[2].hidden = true;
  const Chart read = ReopenChart();
  EXPECT_EQ(read.SeriesCount(), 1);
  EXPECT_THAT(read.SeriesCollection(1).XValues(), ElementsAre("서울 1,200", "대전 200"));
  EXPECT_EQ(read.SeriesCollection(1).PointCount(), 2);
}

TEST_F(ChartTest, EachTypeHasItsConstant) {
  // The kind alone does not settle the constant: a line gives 65 with markers and 4 without, and
  // three_d, shape and exploded count too. The empty first case pins what a default series is.
  const std::pair<model::Series, int> kCases[] = {
      {{}, 51},
      {{.type = {ChartKind::kColumn, Grouping::kStacked}}, 52},
      {{.type = {ChartKind::kBar, Grouping::kPercent}}, 59},
      {{.type = {ChartKind::kColumn, Grouping::kSideBySide, true}}, 54},
      {{.type = {ChartKind::kColumn, Grouping::kInDepth, true}}, -4100},
      {{.type = {ChartKind::kColumn, Grouping::kStacked, true}, .shape = model::BarShape::kCylinder}, 93},
      {{.type = {ChartKind::kBar, Grouping::kSideBySide, true}, .shape = model::BarShape::kPyramid}, 109},
      {{.type = {ChartKind::kLine}}, 65},
      {{.type = {ChartKind::kLine}, .markers = false}, 4},
      {{.type = {ChartKind::kArea, Grouping::kStacked}}, 76},
      {{.type = {ChartKind::kPie}}, 5},
      {{.type = {.kind = ChartKind::kPie, .three_d = true}, .exploded = true}, 70},
      {{.type = {ChartKind::kDoughnut}}, -4120},
  };
  for (const auto& [series, constant] : kCases) {
    chart.series = {series};
    EXPECT_EQ(ReopenChart().SeriesCollection(1).ChartType(), constant);
  }
}

TEST_F(ChartTest, ASecondarySeriesHasItsOwnTypeAndAxis) {
  chart.series.insert(chart.series.begin(), SeriesOf('D'));
  chart.series[0].type.kind = ChartKind::kLine;
  chart.series[0].secondary = true;
  // Steps count from the fixed minimum: 100 + 5 × 250 = 1350 is the first step above the largest
  // primary value, 1200.
  chart.value_axis = {.title = model::Title{"수량"}, .minimum = 100, .major_unit = 250};
  chart.secondary_value_axis.title = {.text = "비율", .rotation = model::kStackedLetters};
  // A tick_rotation of 0 is a set value and reads back as -4128; the value axis leaves it unset
  // and reads back as kAutomatic.
  chart.category_axis = {.title = model::Title{.text = "지점", .rotation = -30}, .tick_rotation = 0};
  const Chart read = ReopenChart();

  EXPECT_EQ(read.SeriesCollection(1).ChartType(), 65);
  EXPECT_EQ(read.SeriesCollection(2).ChartType(), 51);
  const Axis primary = read.Axes(AxisType::kValue);
  EXPECT_EQ(primary.MaximumScale(), 1350);
  EXPECT_EQ(primary.AxisTitle().Orientation(), -4171);
  EXPECT_EQ(primary.TickLabels().Orientation(), kAutomatic);
  const Axis secondary = read.Axes(AxisType::kValue, AxisGroup::kSecondary);
  EXPECT_EQ(secondary.MaximumScale(), 0.6);
  EXPECT_EQ(secondary.AxisTitle().Text(), "비율");
  EXPECT_EQ(secondary.AxisTitle().Orientation(), -4166);
  EXPECT_EQ(read.Axes(AxisType::kCategory).AxisTitle().Orientation(), -30);
  EXPECT_EQ(read.Axes(AxisType::kCategory).TickLabels().Orientation(), -4128);
  EXPECT_THROW(read.Axes(AxisType::kCategory, AxisGroup::kSecondary), Error);
}

TEST_F(ChartTest, ASecondarySeriesGetsBackTheCategoriesThatLibreOfficeLeavesOut) {
  chart.series[1].secondary = true;
  chart.series[1].categories = {};
  EXPECT_EQ(ReopenChart().SeriesCollection(2).FormulaR1C1(), "=SERIES(자료!R1C3,,자료!R2C3:R4C3,2)");

  book.saved_by_libreoffice = true;
  // Opens the model itself instead of a saved file, so the flag arrives as set here. The second
  // series then answers with A2:A4, the categories of the first.
  application.Open(book);
  const Series series = application.Worksheets(1).ChartObjects(1).Chart().SeriesCollection(2);
  EXPECT_EQ(series.FormulaR1C1(), "=SERIES(자료!R1C3,자료!R2C1:R4C1,자료!R2C3:R4C3,2)");
  EXPECT_EQ(series.XValues().at(0), "서울");
}

TEST_F(ChartTest, WhatTheChartLacksFails) {
  chart.series.resize(1);
  chart.legend.reset();
  const Chart read = ReopenChart();
  EXPECT_THROW(read.ChartTitle(), Error);
  EXPECT_THROW(read.Legend(), Error);
  // Walls need a three_d type, a gradient style needs a gradient, and DataLabelText needs a label;
  // asking for what is absent throws instead of giving an empty answer.
  EXPECT_THROW(read.Walls(), Error);
  EXPECT_THROW(read.ChartArea().GradientStyle(), Error);
  EXPECT_THROW(read.Axes(AxisType::kValue).AxisTitle(), Error);
  EXPECT_THROW(read.Axes(AxisType::kValue, AxisGroup::kSecondary), Error);
  EXPECT_THROW(read.SeriesCollection(1).Points(1).DataLabelText(), Error);
  chart.series[0].type.kind = ChartKind::kPie;
  EXPECT_THROW(ReopenChart().Axes(AxisType::kCategory), Error);
}

TEST_F(ChartTest, TitlesShowTheirTextTheirCellOrTheOnlySeries) {
  chart.title = {.text = "판매 현황", .font = {.name = "궁서", .size = 16}, .frame = {.shadow = true}};
  // The run from character 3 on has size 12 against 16 before it, so the title as a whole has no
  // one size and answers nullopt. Both fonts are 궁서, so the name still answers.
  chart.title->runs = {{3, std::make_shared<model::Font>(model::Font{.name = "궁서", .size = 12})}};
  const Title title = ReopenChart().ChartTitle();
  EXPECT_EQ(title.Text(), "판매 현황");
  EXPECT_EQ(title.Font().Name(), "궁서");
  EXPECT_EQ(title.Font().Size(), std::nullopt);
  EXPECT_TRUE(title.Shadow());

  chart.title = {.link = Cells("자료!$A$1").cells};
  EXPECT_EQ(ReopenChart().ChartTitle().Text(), "지점");
  // An empty title takes the name of the only series, 판매, but with two series there is no single
  // name to take and it shows 차트 제목.
  chart.title = model::Title{};
  EXPECT_EQ(ReopenChart().ChartTitle().Text(), "차트 제목");
  chart.series.resize(1);
  EXPECT_EQ(ReopenChart().ChartTitle().Text(), "판매");
}

TEST_F(ChartTest, LabelsReadAsTheyAreShown) {
  const std::pair<model::DataLabel, std::string> kCases[] = {
      {{.value = true}, "1,200"},
      {{.value = true, .number_format = "0.0"}, "1200.0"},
      {{.percent = true}, "60%"},
      {{.percent = true, .category = true}, "서울\n60%"},
      {{.value = true, .percent = true}, "1,200, 60%"},
      {{.category = true, .series_name = true, .separator = "; "}, "판매; 서울"},
      {{.text = "최고"}, "최고"},
  };
  // With column B alone left, the first point's share is 1200 / (1200 + 600 + 200) = 60%.
  chart.series.resize(1);
  chart.series[0].type.kind = ChartKind::kPie;
  for (const auto& [label, text] : kCases) {
    chart.series[0].labels = label;
    // An empty label on point index 1 overrides the label of the series, so Points(2) shows none.
    // The second half turns this round: the label belongs to point index 0 alone.
    chart.series[0].point_labels = {{1, {}}};
    const Series whole = ReopenChart().SeriesCollection(1);
    EXPECT_EQ(whole.Points(1).DataLabelText(), text);
    EXPECT_FALSE(whole.Points(2).HasDataLabel());

    chart.series[0].labels = {};
    chart.series[0].point_labels = {{0, label}};
    const Series single = ReopenChart().SeriesCollection(1);
    EXPECT_EQ(single.Points(1).DataLabelText(), text);
    EXPECT_FALSE(single.Points(3).HasDataLabel());
  }
}

TEST_F(ChartTest, FramesAndFontScalingSurviveOnAChartSheet) {
  for (model::Series& series : chart.series) series.type.three_d = true;
  chart.legend = {model::LegendPosition::kBottom, {.name = "굴림", .size = 9}, {model::Outline::kDash, 2, {}, true}};
  chart.plot_area.color = model::kNoColor;
  chart.walls.color = 36;
  chart.floor.color = 27;
  chart.auto_scale_fonts = true;
  model::Sheet& own = book.AddSheet("차트");
  own.kind = model::SheetKind::kChart;
  // The chart sheet gets a copy, so turning auto_scale_fonts off afterwards changes just the
  // embedded chart, and the two must read back differently.
  own.chart = chart;
  chart.auto_scale_fonts = false;

  EXPECT_EQ(ReopenChart().ChartArea().AutoScaleFont(), false);
  const Chart read = application.Sheets(2).AsChart();
  EXPECT_EQ(read.ChartArea().AutoScaleFont(), true);
  EXPECT_EQ(read.Legend().Position(), -4107);
  EXPECT_EQ(read.Legend().Font().Size(), 9);
  EXPECT_EQ(read.Legend().BorderLineStyle(), -4115);
  EXPECT_TRUE(read.Legend().Shadow());
  EXPECT_EQ(read.PlotArea().InteriorColorIndex(), kNone);
  EXPECT_EQ(read.Walls().InteriorColorIndex(), 36);
  EXPECT_EQ(read.Floor().InteriorColorIndex(), 6) << "27 is the same yellow";
}

TEST_F(ChartTest, EveryGradientIsToldApart) {
  // Five styles with four variants and one with two make 5 × 4 + 2 = 22 rounds, and preset runs
  // from 1 to 22, so each round saves a gradient of its own.
  int preset = 0;
  for (const int style : {1, 2, 3, 4, 5, 7}) {
    for (int variant = 1; variant <= (style == 7 ? 2 : 4); ++variant) {
      chart.chart_area.gradient = {model::GradientPreset{++preset}, model::GradientStyle{style}, variant};
      const ChartArea area = ReopenChart().ChartArea();
      EXPECT_EQ(std::tuple(area.PresetGradientType(), area.GradientStyle(), area.GradientVariant()),
                std::tuple(preset, style, variant));
    }
  }
}

TEST_F(ChartTest, TheObjectKeepsItsLookAndFollowsItsPlacement) {
  chart.rounded_corners = chart.chart_area.shadow = true;
  using enum model::Placement;
  // Five rows stand above the chart and 17 behind it, each 13.5 high: 67.5 and 229.5. Rows 1 and
  // 10 then grow by 9.75, so kMoveAndSize gives 77.25 and 239.25, kMove changes the top alone, and
  // kFreeFloating changes neither.
  for (const auto& [placement, top, height] :
       {std::tuple(kMoveAndSize, 77.25, 239.25), {kMove, 77.25, 229.5}, {kFreeFloating, 67.5, 229.5}}) {
    object.placement = placement;
    const Worksheet saved = Reopen();
    saved.Rows(1).SetRowHeight(23.25);
    saved.Rows(10).SetRowHeight(23.25);
    const ChartObject read = saved.ChartObjects(1);
    EXPECT_NEAR(read.Top(), top, 0.01);
    EXPECT_NEAR(read.Height(), height, 0.01);
    EXPECT_TRUE(read.RoundedCorners() && read.Shadow());
  }
}

TEST_F(ChartTest, CommentsStandAmongOtherShapes) {
  sheet.auto_filter = {ParseArea("A1:D4")};
  sheet.comments[{0, 1}] = {.text = "홍길동:\n부가세 포함", .visible = true};
  sheet.comments[{1, 0}] = {.text = "", .auto_size = true};
  sheet.comments[{2, 0}] = {.text = "plain"};
  const Worksheet saved = Reopen();
  const auto facts = [&](std::string_view cell) {
    const Comment comment = saved.Range(cell).Comment();
    return std::tuple(comment.Text(), comment.Visible(), comment.AutoSize());
  };
  EXPECT_EQ(facts("B1"), std::tuple("홍길동:\n부가세 포함", true, false));
  EXPECT_EQ(facts("A2"), std::tuple("", false, true));
  EXPECT_EQ(facts("A3"), std::tuple("plain", false, false));
  EXPECT_EQ(saved.ChartObjects(1).Chart().SeriesCount(), 2);
  // The filter and the three comments must not count as chart objects.
  EXPECT_THROW(saved.ChartObjects(2), Error);
}

}  // namespace
}  // namespace excel
