#pragma once

#include <optional>
#include <string_view>

#include "resources/practice/looks.h"
#include "resources/practice/task.h"

// The tasks that give the chart its options and its looks. One that needs a missing part changes nothing.
namespace practice {

using enum model::LegendPosition;

enum class Element {
  kTitle,
  kCategoryTitle,
  kValueTitle,
  kSecondaryTitle,
  kCategoryAxis,
  kValueAxis,
  kLegend,
  kChartArea,
  kPlotArea,
  kWalls,
  kFloor
};

// Those that are left out are not shown.
struct Titles {
  std::string_view chart;
  std::string_view category;
  std::string_view value;
  std::string_view secondary;
};
Task EnterTitles(const Titles& titles);

Task ShowLegend();
Task PlaceLegend(model::LegendPosition position);

Task SetFont(Element element, const FontLook& look);

// In degrees, or model::kStackedLetters.
Task SetDirection(Element element, int rotation);

// What is left out stays as it is.
struct FrameLook {
  // Solid, dashed or dotted.
  std::optional<model::Outline> border;
  std::optional<Color> fill;
  bool shadow = false;
  // Of the chart area.
  bool rounded_corners = false;
};
Task Decorate(Element element, const FrameLook& look);

// Fills the chart area from one colour at the top to the other at the bottom. A current Excel offers no named presets.
Task ShadeDownwards(const Color& top, const Color& bottom);

// Moves the series with that name from one place in the order of the series to an earlier one, counted from 1.
Task MoveSeriesUp(std::string_view name, int from, int to);

struct Scale {
  std::optional<double> minimum;
  std::optional<double> maximum;
  std::optional<double> major_unit;
};
Task SetValueScale(const Scale& scale);

enum class Label { kValue, kPercent, kCategory };
// For the series with that number, counted from 1, or for all.
Task ShowLabels(Label content, std::optional<int> only_series = std::nullopt);

}  // namespace practice
