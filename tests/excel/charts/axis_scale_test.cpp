/*
 * Feeds ValueScale a table of small charts and compares the minimum, maximum and major unit it
 * picks. Each inner list of numbers becomes one series of literals, so the charts need no cells
 * and the book stays empty.
 */
#include "excel/plot/axis_scale.h"

#include <gtest/gtest.h>

namespace excel::plot {
namespace {

TEST(AxisScaleTest, AutomaticPartsFollowTheData) {
  using enum model::Grouping;
  struct Case {
    std::vector<std::vector<double>> series;
    std::tuple<double, double, double> minimum_maximum_unit;
    model::ChartType type;
    model::Axis axis;
  };
  // Stacked series add up by position: 4.3 + 2.4 + 2 is 8.7 and 2.5 + 4.4 + 5 is 11.9, yet the
  // axis ends at 14, not 12, because room stays above the top value. A three_d chart takes no such
  // room: 100 ends at 100, not at 120.
  const Case kCases[] = {
      {{{60, 90}}, {0, 100, 10}},
      {{{60, 100}}, {0, 120, 20}},
      {{{60, 100}}, {0, 100, 10}, {.three_d = true}},
      {{{4.3, 2.5}, {2, 5}}, {0, 6, 1}},
      {{{4.3, 2.5}, {2.4, 4.4}, {2, 5}}, {0, 14, 2}, {.grouping = kStacked}},
      {{{1, 2}, {3, 4}}, {0, 1, 0.1}, {.grouping = kPercent}},
      {{{0.1, 0.27}}, {0, 0.3, 0.05}},
      {{{90, 100}}, {84, 102, 2}},
      {{{-30, 45}}, {-40, 50, 10}},
      {{{-30, -5}}, {-35, 0, 5}},
      {{{}}, {0, 1, 0.1}},
      {{{60, 90}}, {0, 200, 20}, {}, {.maximum = 200}},
      {{{60, 90}}, {0, 120, 30}, {}, {.major_unit = 30}},
      {{{5, 4000}}, {1, 10000, 10}, {}, {.logarithmic = true}},
  };
  const model::Book book;
  for (const Case& one : kCases) {
    model::Chart chart = {.value_axis = one.axis};
    for (const std::vector<double>& numbers : one.series) {
      model::Series& series = chart.series.emplace_back(model::Series{.type = one.type});
      for (const double number : numbers) series.values.literals.emplace_back(number);
    }
    const auto [minimum, maximum, unit] = ValueScale({book, chart}, false);
    EXPECT_EQ(std::tuple(minimum, maximum, unit), one.minimum_maximum_unit);
  }
}

}  // namespace
}  // namespace excel::plot
