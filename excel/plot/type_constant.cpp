/*
 * Finds the chart type number of a series from its kind, its 3-D flag, its grouping and its look.
 * Kinds that can be grouped go through tables indexed directly by the model's enumeration values,
 * with no range check. The order and size of the tables must therefore follow those enumerations;
 * the other kinds choose among named constants.
 */
#include "excel/plot/type_constant.h"

#include <array>

namespace excel::plot {
namespace {

// By model::Grouping: side by side, stacked, percent, in depth.
using ByGrouping = std::array<int, 4>;

// Flat columns have no arrangement in depth, so the last entry repeats the first and every
// grouping has a valid index.
constexpr ByGrouping kColumns = {51, 52, 53, 51};
constexpr ByGrouping kBars = {57, 58, 59, 57};
// By model::BarShape: box, cylinder, cone, pyramid.
constexpr ByGrouping kColumns3D[] = {{54, 55, 56, -4100}, {92, 93, 94, 98}, {99, 100, 101, 105}, {106, 107, 108, 112}};
// Unlike the columns above, 3-D bars have no number of their own for the arrangement in depth,
// whatever the shape.
constexpr ByGrouping kBars3D[] = {{60, 61, 62, 60}, {95, 96, 97, 95}, {102, 103, 104, 102}, {109, 110, 111, 109}};
// Flat lines differ by markers as well as grouping, hence two tables; TypeConstant picks one by
// the series' `markers`.
constexpr ByGrouping kLines = {4, 63, 64, 4};
constexpr ByGrouping kMarkedLines = {65, 66, 67, 65};
constexpr ByGrouping kAreas = {1, 76, 77, 1};
constexpr ByGrouping kAreas3D = {-4098, 78, 79, -4098};

// The unnamed enumeration converts to int by itself, so these can be returned as they are.
enum : int {
  kPie = 5,
  kBubble = 15,
  kPieOfPie = 68,
  kExplodedPie = 69,
  kExplodedPie3D = 70,
  kBarOfPie = 71,
  kSmoothScatter = 72,
  kSmoothScatterWithoutMarkers = 73,
  kScatterLines = 74,
  kScatterLinesWithoutMarkers = 75,
  kExplodedDoughnut = 80,
  kMarkedRadar = 81,
  kFilledRadar = 82,
  kSurface = 83,
  kWireSurface = 84,
  kContour = 85,
  kWireContour = 86,
  kBubble3D = 87,
  kLine3D = -4101,
  kPie3D = -4102,
  kDoughnut = -4120,
  kRadar = -4151,
  kScatter = -4169
};

int PieConstant(const model::Series& series) {
  if (series.type.three_d) return series.exploded ? kExplodedPie3D : kPie3D;
  return series.exploded ? kExplodedPie : kPie;
}

int ScatterConstant(const model::Series& series) {
  // Without lines, neither smoothing nor the marker setting matters.
  if (!series.lines) return kScatter;
  if (series.smooth) return series.markers ? kSmoothScatter : kSmoothScatterWithoutMarkers;
  return series.markers ? kScatterLines : kScatterLinesWithoutMarkers;
}

}  // namespace

int TypeConstant(const model::Series& series) {
  using Kind = model::ChartKind;
  const bool three_d = series.type.three_d;
  const auto grouping = static_cast<size_t>(series.type.grouping);
  const auto shape = static_cast<size_t>(series.shape);
  switch (series.type.kind) {
    case Kind::kColumn:
      // The shape is looked up only for 3-D series. Stacked 3-D cones have shape 2 and grouping 1,
      // which gives 100.
      return (three_d ? kColumns3D[shape] : kColumns)[grouping];
    case Kind::kBar:
      return (three_d ? kBars3D[shape] : kBars)[grouping];
    case Kind::kLine:
      // The 3-D test covers the whole choice, so a 3-D line has one number whatever its grouping
      // and markers.
      return three_d ? kLine3D : (series.markers ? kMarkedLines : kLines)[grouping];
    case Kind::kArea:
      return (three_d ? kAreas3D : kAreas)[grouping];
    case Kind::kPie:
      return PieConstant(series);
    case Kind::kDoughnut:
      return series.exploded ? kExplodedDoughnut : kDoughnut;
    case Kind::kPieOfPie:
      return kPieOfPie;
    case Kind::kBarOfPie:
      return kBarOfPie;
    case Kind::kScatter:
      return ScatterConstant(series);
    case Kind::kBubble:
      return three_d ? kBubble3D : kBubble;
    case Kind::kRadar:
      return series.markers ? kMarkedRadar : kRadar;
    case Kind::kFilledRadar:
      return kFilledRadar;
    case Kind::kSurface:
      return series.filled ? kSurface : kWireSurface;
    case Kind::kContour:
      // Leaves the switch for the return at the end, so that the function has a result on every
      // path.
      break;
  }
  return series.filled ? kContour : kWireContour;
}

}  // namespace excel::plot
