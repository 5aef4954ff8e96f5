#include "excel/plot/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "excel/model/error.h"

namespace excel::plot {
namespace {

using model::Grouping;

constexpr size_t kMaxChartPoints = 256'000;
// Values that differ by less than this part of the largest get an axis that does not start at 0.
constexpr double kNarrowSpread = 1.0 / 6;
// The room that a flat chart leaves beyond its outermost value, as a part of the axis.
constexpr double kHeadroom = 0.05;
constexpr double kMaxSteps = 10;
constexpr double kRoundingSlack = 1e-9;

struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();

  void Include(double number) {
    low = std::min(low, number);
    high = std::max(high, number);
  }
  bool IsEmpty() const { return low > high; }
};

// The values of one category that are piled up, away from 0 in both directions.
struct Pile {
  double below = 0;
  double above = 0;
};

// What the series on one axis cover.
struct Coverage {
  Extent extent;
  bool percent = false;
  bool three_d = false;
};

void IncludePile(Extent& extent, const Pile& pile, bool percent) {
  const double whole = percent && pile.above > pile.below ? pile.above - pile.below : 1;
  extent.Include(pile.below / whole);
  extent.Include(pile.above / whole);
}

Coverage Cover(const ChartSite& site, bool secondary) {
  Coverage coverage;
  std::map<std::pair<model::ChartKind, Grouping>, std::vector<Pile>> stacks;
  size_t points = 0;
  for (const model::Series* series : ShownSeries(site)) {
    const model::ChartType& type = series->type;
    if (series->secondary != secondary || type.IsRound()) continue;
    coverage.percent |= type.grouping == Grouping::kPercent;
    coverage.three_d |= type.three_d;
    const std::vector<Datum> values = Data(site, series->values);
    if ((points += values.size()) > kMaxChartPoints) throw Error("차트의 데이터가 너무 많습니다");

    const bool stacked = type.grouping == Grouping::kStacked || type.grouping == Grouping::kPercent;
    std::vector<Pile>& piles = stacks[{type.kind, type.grouping}];
    if (stacked && piles.size() < values.size()) piles.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      const std::optional<double> number = values[i].Number();
      if (!number || !std::isfinite(*number)) continue;
      if (stacked) {
        (*number < 0 ? piles[i].below : piles[i].above) += *number;
      } else {
        coverage.extent.Include(*number);
      }
    }
  }
  for (const auto& [type, piles] : stacks) {
    for (const Pile& pile : piles) IncludePile(coverage.extent, pile, type.second == Grouping::kPercent);
  }
  return coverage;
}

// Drops the error that binary fractions leave, so that 3 times 0.1 is 0.3.
double Tidy(double number) {
  constexpr int kDigits = 12;
  if (number == 0 || !std::isfinite(number)) return number + 0.0;
  const int decimals = kDigits - static_cast<int>(std::ceil(std::log10(std::abs(number))));
  const double factor = std::pow(10, std::abs(decimals));
  return decimals >= 0 ? std::round(number * factor) / factor : std::round(number / factor) * factor;
}

// The smallest of 1, 2 and 5 times a power of ten that divides the span into few enough steps.
double UnitFor(double span) {
  if (!(span > 0)) return 1;
  const double least = span / kMaxSteps * (1 - kRoundingSlack);
  const double power = std::pow(10, std::floor(std::log10(least)));
  for (const double factor : {1, 2, 5}) {
    if (factor * power >= least) return Tidy(factor * power);
  }
  return Tidy(10 * power);
}

// The stretch that an automatic axis must show, before it is rounded to whole units.
Extent Wanted(const Coverage& coverage, const model::Axis& axis) {
  const auto [low, high] = coverage.extent;
  if (coverage.extent.IsEmpty() || (low == 0 && high == 0)) return {0, 1};
  Extent wanted = {std::min(low, 0.0), std::max(high, 0.0)};
  if (coverage.percent) return wanted;

  const double spread = high - low;
  const bool narrow = spread > 0 && spread < kNarrowSpread * std::max(std::abs(low), std::abs(high));
  if (narrow) wanted = low > 0 ? Extent{low - spread / 2, high} : Extent{low, high + spread / 2};
  if (coverage.three_d) return wanted;

  const double room =
      kHeadroom * (narrow ? spread : axis.maximum.value_or(wanted.high) - axis.minimum.value_or(wanted.low));
  if (high > 0) wanted.high += room;
  if (low < 0) wanted.low -= room;
  return wanted;
}

Scale LinearScale(const Coverage& coverage, const model::Axis& axis) {
  const Extent wanted = Wanted(coverage, axis);
  const double low = axis.minimum.value_or(wanted.low);
  const double high = axis.maximum.value_or(wanted.high);
  const double unit = axis.major_unit > 0.0 ? *axis.major_unit : UnitFor(high - low);
  // The units count from a minimum that is set by hand.
  const double minimum = axis.minimum.value_or(Tidy(std::floor(low / unit + kRoundingSlack) * unit));
  const double steps = std::max(1.0, std::ceil((high - minimum) / unit - kRoundingSlack));
  return {minimum, axis.maximum.value_or(Tidy(minimum + steps * unit)), unit};
}

Scale LogarithmicScale(const Extent& extent, const model::Axis& axis) {
  const double low = extent.low > 0 && extent.low < 1 ? std::floor(std::log10(extent.low)) : 0;
  const double high = extent.high > 0 ? std::max(low + 1, std::ceil(std::log10(extent.high))) : 1;
  return {axis.minimum.value_or(std::pow(10, low)), axis.maximum.value_or(std::pow(10, high)),
          axis.major_unit.value_or(10)};
}

}  // namespace

Scale ValueScale(const ChartSite& site, bool secondary) {
  const model::Axis& axis = secondary ? site.chart.secondary_value_axis : site.chart.value_axis;
  const Coverage coverage = Cover(site, secondary);
  return axis.logarithmic ? LogarithmicScale(coverage.extent, axis) : LinearScale(coverage, axis);
}

}  // namespace excel::plot
