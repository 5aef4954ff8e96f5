/*
 * Tests the chart checks, which compare one property of a chart in the key workbook with the same
 * property in the user's. The main test runs each check of a list against each change in it, which
 * finds a check that misses its own property as well as one that reacts to another's. The
 * remaining tests cover parts that are missing, values that are mixed within one chart, and the
 * choice of the series to compare.
 */
#include "checks/charts_sheets/chart_properties.h"

#include "tests/checks/cases.h"

namespace checks {
namespace {

using model::Chart;

// A reference with no field set means an embedded chart, which the tests leave on its worksheet.
constexpr ChartReference kEmbedded = {};
// The index has to agree with the place where MoveChartTo("둘째") puts the chart.
constexpr ChartReference kChartSheet = {.chart_sheet_index = 2};

// `change` is applied to the user's chart alone, after which `check` must answer false.
struct Property {
  std::function<bool(WorkbookPair&, ChartReference)> check;
  std::function<void(Chart&)> change;
};

// Each change must fail its own check and no other, both in an embedded chart and on a chart sheet.
void ExpectEachCheckSeesOnlyItsProperty(const Edits& chart, const std::vector<Property>& properties) {
  for (const ChartReference reference : {kEmbedded, kChartSheet}) {
    // Both books get the move, and as the last edit, so a property is changed while the chart is
    // still on its worksheet.
    const Edits place = reference.IsEmbedded() ? Edits() : Edits{MoveChartTo("둘째")};
    for (size_t changed = 0; changed < properties.size(); ++changed) {
      // The entries have no names, so a failure is traced by its position in the list, counted
      // from 0.
      SCOPED_TRACE(testing::Message() << "chart sheet " << reference.chart_sheet_index << ", property " << changed);
      WorkbookPair books = Pair(chart + place, chart + Edits{OnChart(properties[changed].change)} + place);
      for (size_t checked = 0; checked < properties.size(); ++checked) {
        // A list of three properties gives nine answers for each reference: false in the three
        // where both indices are equal, true in the other six.
        EXPECT_EQ(properties[checked].check(books, reference), checked != changed) << "check " << checked;
      }
    }
  }
  // The key's chart is on a chart sheet while the user's stayed on the worksheet. There is nothing
  // to compare with, so each check must answer false.
  WorkbookPair worksheet_instead = Pair(chart + Edits{MoveChartTo("둘째")}, chart);
  for (const Property& property : properties) EXPECT_FALSE(property.check(worksheet_instead, kChartSheet));
}

// Supplies the optional parts that the changes in the first list reach through `->`. A new entry
// that changes another optional part needs that part here too, since an empty optional must not be
// dereferenced.
void GiveEveryPart(Chart& chart) {
  // A series on the secondary axis gives the chart the second value axis whose title is compared.
  chart.series[1].secondary = true;
  chart.title = {"성적"};
  chart.category_axis.title = {"반"};
  // The changes must differ from these values to be noticed: the maximum goes from 100 to 120, the
  // minimum from 0 to 20 and the unit from 20 to 25.
  chart.value_axis = {.title = model::Title{"국어"}, .minimum = 0, .maximum = 100, .major_unit = 20};
  chart.secondary_value_axis.title = {"영어"};
  chart.chart_area.gradient.emplace();
}

TEST(ChartProperties, EachCheckSeesOnlyItsProperty) {
  // The first two entries are lambdas because their checks take a series number as well. It counts
  // from 1, so 2 is `series[1]`, and 0 stands for all of the key's series.
  ExpectEachCheckSeesOnlyItsProperty(
      {AddChart(), OnChart(GiveEveryPart)},
      {
          {[](auto& books, auto chart) { return CheckChartSeriesType(books, chart, 0); },
           [](Chart& c) { c.series[1].type.kind = model::ChartKind::kLine; }},
          {[](auto& books, auto chart) { return CheckChartSeriesName(books, chart, 2); },
           [](Chart& c) { c.series[1].name = c.series[0].name; }},
          {CheckChartTitleText, [](Chart& c) { c.title->text += " "; }},
          {CheckChartTitleFontName, [](Chart& c) { c.title->font.name = "궁서"; }},
          {CheckChartTitleFontSize, [](Chart& c) { c.title->font.size = 16; }},
          {CheckChartTitleBold, [](Chart& c) { c.title->font.bold = true; }},
          {CheckChartTitleItalic, [](Chart& c) { c.title->font.italic = true; }},
          {CheckChartTitleUnderline, [](Chart& c) { c.title->font.underline = model::Underline::kDouble; }},
          {CheckChartTitleShadow, [](Chart& c) { c.title->frame.shadow = true; }},
          {CheckChartCategoryAxisTitle, [](Chart& c) { c.category_axis.title->text = "학급"; }},
          {CheckChartCategoryAxisTitleOrientation, [](Chart& c) { c.category_axis.title->rotation = 45; }},
          {CheckChartCategoryAxisTitleFontName, [](Chart& c) { c.category_axis.title->font.name = "궁서"; }},
          {CheckChartCategoryAxisTitleFontSize, [](Chart& c) { c.category_axis.title->font.size = 16; }},
          {CheckChartCategoryTickOrientation, [](Chart& c) { c.category_axis.tick_rotation = 45; }},
          {CheckChartValueAxisMax, [](Chart& c) { c.value_axis.maximum = 120; }},
          {CheckChartValueAxisMin, [](Chart& c) { c.value_axis.minimum = 20; }},
          {CheckChartValueAxisMajorUnit, [](Chart& c) { c.value_axis.major_unit = 25; }},
          {CheckChartValueAxisTitle, [](Chart& c) { c.value_axis.title->text = "점수"; }},
          {CheckChartValueAxisTitleOrientation, [](Chart& c) { c.value_axis.title->rotation = 0; }},
          {CheckChartValueTickFontName, [](Chart& c) { c.value_axis.tick_font.name = "궁서"; }},
          {CheckChartValueTickFontSize, [](Chart& c) { c.value_axis.tick_font.size = 16; }},
          {CheckChartSecondaryValueAxisTitle, [](Chart& c) { c.secondary_value_axis.title->text = "점수"; }},
          {CheckChartSecondaryValueAxisTitleOrientation, [](Chart& c) { c.secondary_value_axis.title->rotation = 0; }},
          {CheckChartPlotAreaColor, [](Chart& c) { c.plot_area.color = 6; }},
          {CheckChartAreaGradientPreset, [](Chart& c) { c.chart_area.gradient->preset = model::GradientPreset::kFog; }},
          {CheckChartAreaGradientStyle,
           [](Chart& c) { c.chart_area.gradient->style = model::GradientStyle::kVertical; }},
          {CheckChartAutoScaleFont, [](Chart& c) { c.auto_scale_fonts = true; }},
          {CheckChartLegendPosition, [](Chart& c) { c.legend->position = model::LegendPosition::kBottom; }},
          {CheckChartLegendFontName, [](Chart& c) { c.legend->font.name = "궁서"; }},
          {CheckChartLegendFontSize, [](Chart& c) { c.legend->font.size = 16; }},
          {CheckChartLegendBorderStyle, [](Chart& c) { c.legend->frame.border = model::Outline::kDash; }},
          {CheckChartLegendShadow, [](Chart& c) { c.legend->frame.shadow = true; }},
          {CheckChartShadow, [](Chart& c) { c.chart_area.shadow = true; }},
      });

  // Walls and floor belong to three-dimensional charts, so both series are made so. The check for
  // a legend is in this list because removing the legend would also fail the legend checks of the
  // first one.
  const Edit in_three_d = OnChart([](Chart& c) { c.series[0].type.three_d = c.series[1].type.three_d = true; });
  ExpectEachCheckSeesOnlyItsProperty({AddChart(), in_three_d},
                                     {{CheckChartWallsColor, [](Chart& c) { c.walls.color = 6; }},
                                      {CheckChartFloorColor, [](Chart& c) { c.floor.color = 6; }},
                                      {CheckChartHasLegend, [](Chart& c) { c.legend.reset(); }}});

  // This check takes a plain number instead of a ChartReference, so it does not fit into Property
  // and is tried apart.
  const Edit rounded = OnChart([](Chart& c) { c.rounded_corners = true; });
  ExpectAnswers({AddChart()}, {{"round", {rounded}, {rounded}, true}, {"square", {rounded}, {}, false}},
                CheckChartRoundedCorners, 1);
  // The preset check covers the variant too: a gradient that differs only in its variant must fail
  // it.
  ExpectAnswers({AddChart(), OnChart(GiveEveryPart)},
                {{"another variant", {}, {OnChart([](Chart& c) { c.chart_area.gradient->variant = 2; })}, false}},
                CheckChartAreaGradientPreset, kEmbedded);
}

TEST(ChartProperties, APartThatBothChartsLackDiffers) {
  const Edits bare = {AddChart(), OnChart([](Chart& c) { c.legend.reset(); })};
  WorkbookPair books = Pair(bare, bare);
  // The two charts are identical, yet each of these checks answers false, because a part that
  // neither chart has does not count as equal.
  for (const auto check : {CheckChartTitleText, CheckChartTitleBold, CheckChartCategoryAxisTitle, CheckChartWallsColor,
                           CheckChartSecondaryValueAxisTitle, CheckChartLegendFontName}) {
    EXPECT_FALSE(check(books, kEmbedded));
  }
  // Here the absence is itself the property compared, so two charts without a legend agree.
  EXPECT_TRUE(CheckChartHasLegend(books, kEmbedded));
  // Each book has a single chart, so index 2 finds none, and that is no agreement.
  EXPECT_FALSE(CheckChartHasLegend(books, {.chart_index = 2}));
}

// The position departs from the rule for other missing parts: two missing legends agree, and a
// legend missing on one side only is a mismatch, whichever side it is.
TEST(ChartProperties, LegendsThatAreBothMissingAgreeInPosition) {
  const Edit none = OnChart([](Chart& c) { c.legend.reset(); });
  for (const ChartReference reference : {kEmbedded, kChartSheet}) {
    // An embedded chart stays where it is, so an edit without content takes the place of the move.
    const Edit place = reference.IsEmbedded() ? On("표", {}) : MoveChartTo("둘째");
    ExpectAnswers({AddChart()},
                  {{"both", {none, place}, {none, place}, true},
                   {"the key's", {none, place}, {place}, false},
                   {"the answer's", {place}, {none, place}, false}},
                  CheckChartLegendPosition, reference);
  }
}

TEST(ChartProperties, AMixedValueAgreesWithAnyOther) {
  const Edit mixed = OnChart([](Chart& c) {
    // The second character of the title gets a font of its own, so the title as a whole has no
    // single font name. Below, the reset leaves the scaling setting without a value in the same
    // way.
    c.title->runs = PartlyIn({.name = "궁서"}).rich_text().runs;
    c.auto_scale_fonts.reset();
  });
  const Edit other = OnChart([](Chart& c) {
    c.title->font.name = "바탕";
    c.auto_scale_fonts = true;
  });
  for (const auto check : {CheckChartTitleFontName, CheckChartAutoScaleFont}) {
    // Tried in both directions, since a check that allowed for a mixed value only in the key would
    // still pass the first case.
    ExpectAnswers({AddChart(), OnChart(GiveEveryPart)},
                  {{"key", {mixed}, {other}, true}, {"answer", {other}, {mixed}, true}}, check, kEmbedded);
  }
}

TEST(ChartProperties, SeriesTypesAreThoseOfTheKeysSeries) {
  const Edit one_series = OnChart([](Chart& c) { c.series.pop_back(); });
  const Edit second_as_line = OnChart([](Chart& c) { c.series[1].type.kind = model::ChartKind::kLine; });
  // The key decides how many series are compared. Its single series agrees although the user's
  // chart has a further one of another type, but a series that only the key has is a mismatch.
  ExpectAnswers({AddChart()},
                {{"one more", {one_series}, {second_as_line}, true}, {"one fewer", {}, {one_series}, false}},
                CheckChartSeriesType, kEmbedded, 0);
  // A number above 0 picks out one series. The user's second series is a line in both cases, which
  // 1 does not notice and 2 does.
  ExpectAnswers({AddChart()}, {{"the first alone", {}, {second_as_line}, true}}, CheckChartSeriesType, kEmbedded, 1);
  ExpectAnswers({AddChart()}, {{"the second alone", {}, {second_as_line}, false}}, CheckChartSeriesType, kEmbedded, 2);
}

}  // namespace
}  // namespace checks
