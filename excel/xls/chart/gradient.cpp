/*
 * Translates between the drawing properties of a gradient fill and the model's preset, style and
 * variant. ReadGradient takes the property table from the record, matches the stop colours with
 * the presets, and leaves the geometry to ReadRoundShape or ReadLinearShape. MakeGradient goes the
 * other way: ShapeProperties gives the geometry, and the stops and fixed switches are added to it.
 * Both directions share kAngles and MirroredFocus, so a change to either shifts what is read as
 * well as what is written.
 */
#include "excel/xls/chart/gradient.h"

#include <algorithm>
#include <cmath>

#include "excel/xls/drawing_escher.h"

namespace excel::xls::chart {
namespace {

using model::GradientPreset;
using model::GradientStyle;

enum : uint16_t {
  kFillType = 0x0180,
  kFirstColor = 0x0181,
  kLastColor = 0x0183,
  kAngle = 0x018B,
  kFocus = 0x018C,
  kToLeft = 0x018D,
  kToTop = 0x018E,
  kToRight = 0x018F,
  kToBottom = 0x0190,
  kStops = 0x0197,
  kShadeType = 0x019C,
  kFillSwitches = 0x01BF
};
// These run from 4 to 7 without a gap, which the range test in ReadGradient relies on.
enum : uint32_t { kShade = 4, kShadeFromPoint, kShadeFromShape, kShadeScaled };

// Fractions and angles have 16 binary places.
constexpr int32_t kOne = 0x10000;
constexpr uint32_t kPlainShade = 0x40000000;
constexpr uint32_t kFilled = 0x001F001C;
constexpr uint32_t kRgbColor = 0x02000000;
constexpr size_t kStopsHeaderSize = 6;
constexpr size_t kStopSize = 8;

// Where the last colour lies, in percent of the way: at the end, at the start, or in the middle.
constexpr int kForwards = 100;
constexpr int kBackwards = 0;
constexpr int kMirrored = 50;

// The angles of the first variant, in the order of model::GradientStyle.
constexpr int kAngles[] = {0, -90, -135, -45};

// Between 0xRRGGBB and 0xBBGGRR.
uint32_t Swapped(uint32_t color) { return Bits(color, 0, 8) << 16 | (color & 0xFF00) | Bits(color, 16, 8); }

// The remainder of a negative number is not positive in C++, hence the second step: -45 becomes
// 315.
int FullTurnOf(int degrees) { return (degrees % 360 + 360) % 360; }

// Where the colours run to, in degrees clockwise from the right. The sign of the angle reverses it.
int DirectionOf(int angle) { return FullTurnOf((angle < 0 ? 270 : 90) - angle); }

// From an angle of half a turn on, the sign of a focus in the middle means the opposite.
int MirroredFocus(int angle, int variant) {
  // At 0 degrees variant 3 has focus 50 and variant 4 has -50; at -90, which is 270, the signs
  // change places.
  return (FullTurnOf(angle) < 180) == (variant == 3) ? kMirrored : -kMirrored;
}

std::vector<uint32_t> ReadColors(const escher::Properties& properties) {
  std::vector<uint32_t> colors;
  const auto stops = properties.find(kStops);
  if (stops == properties.end() || stops->second.data.size() < kStopsHeaderSize) return colors;
  Record data(stops->second.data);
  data.Skip(kStopsHeaderSize);
  while (data.Remaining() >= kStopSize) {
    // The swap drops the top byte, so the kRgbColor that MakeGradient sets there does not disturb
    // the comparison with the presets.
    colors.push_back(Swapped(data.U32()));
    data.Skip(sizeof(uint32_t));
  }
  return colors;
}

GradientPreset PresetOf(const std::vector<uint32_t>& colors) {
  for (int number = 1; number <= static_cast<int>(GradientPreset::kSapphire); ++number) {
    const auto preset = static_cast<GradientPreset>(number);
    // The colours must agree in number and order; the positions of the stops play no part.
    if (std::ranges::equal(colors, model::StopsOf(preset), {}, {}, &model::GradientStop::color)) return preset;
  }
  return GradientPreset::kCustom;
}

void ReadLinearShape(int angle, int focus, model::Gradient& gradient) {
  constexpr int kEighthTurn = 45;
  // Rounds to the nearest eighth of a turn. Opposite directions share a style, so the search goes
  // by the remainder of 180. The four angles give 90, 0, 45 and 135, which covers each rounded
  // value, so there is always a match.
  const int direction = FullTurnOf((DirectionOf(angle) + kEighthTurn / 2) / kEighthTurn * kEighthTurn);
  const int* first = std::ranges::find(kAngles, direction % 180, [](int one) { return DirectionOf(one) % 180; });
  gradient.style = static_cast<GradientStyle>(first - kAngles + 1);
  if (std::abs(focus) == kMirrored) {
    gradient.variant = focus == MirroredFocus(angle, 3) ? 3 : 4;
  } else {
    // Reversing the direction and reversing the focus cancel out. An angle of 180 runs to 270
    // while the table's 0 runs to 90, so focus 100 makes this variant 2 and focus 0 makes it
    // variant 1.
    gradient.variant = (direction == DirectionOf(*first)) == (focus != kBackwards) ? 1 : 2;
  }
}

void ReadRoundShape(const escher::Properties& properties, int focus, model::Gradient& gradient) {
  const uint32_t left = escher::ValueOf(properties, kToLeft);
  const uint32_t top = escher::ValueOf(properties, kToTop);
  // A corner lies at a whole 0 or 1, the centre at a half. With left at kOne and top at 0 the
  // variant is 1 + 1 + 0 = 2.
  if (escher::ValueOf(properties, kFillType) == kShadeFromPoint && left % kOne == 0) {
    gradient.style = GradientStyle::kFromCorner;
    gradient.variant = 1 + (left != 0) + 2 * (top != 0);
  } else {
    gradient.style = GradientStyle::kFromCenter;
    gradient.variant = focus == kBackwards ? 2 : 1;
  }
}

escher::Properties ShapeProperties(const model::Gradient& gradient) {
  const auto round = [](uint32_t type, int focus, uint32_t left, uint32_t top) -> escher::Properties {
    return {{kFillType, {type}}, {kFocus, {static_cast<uint32_t>(focus)}},
            {kToLeft, {left}},   {kToTop, {top}},
            {kToRight, {left}},  {kToBottom, {top}}};
  };
  const int variant = gradient.variant;
  if (gradient.style == GradientStyle::kFromCorner) {
    return round(kShadeFromPoint, kForwards, variant % 2 == 0 ? kOne : 0, variant > 2 ? kOne : 0);
  }
  const int one_way = variant == 1 ? kForwards : kBackwards;
  if (gradient.style == GradientStyle::kFromCenter) return round(kShadeFromShape, one_way, kOne / 2, kOne / 2);
  // Corner and centre have returned by now; the index needs one of the four linear styles,
  // numbered from 1.
  const int angle = kAngles[static_cast<size_t>(gradient.style) - 1];
  const int focus = variant > 2 ? MirroredFocus(angle, variant) : one_way;
  return {{kFillType, {kShadeScaled}},
          {kAngle, {static_cast<uint32_t>(angle * kOne)}},
          {kFocus, {static_cast<uint32_t>(focus)}}};
}

}  // namespace

std::optional<model::Gradient> ReadGradient(Record record) {
  const Bytes bytes = record.TakeRest();
  ByteView rest = bytes;
  const std::optional<escher::Atom> atom = escher::TakeAtom(rest);
  if (!atom || atom->type != escher::Type::kProperties) return std::nullopt;
  const escher::Properties properties = escher::ReadProperties(*atom);
  const uint32_t type = escher::ValueOf(properties, kFillType);
  if (type < kShade || type > kShadeScaled) return std::nullopt;

  model::Gradient gradient = {.preset = PresetOf(ReadColors(properties))};
  // Stored unsigned, but meant as signed. The clamp also keeps std::abs away from the lowest
  // integer, which has no positive counterpart.
  const int focus = std::clamp(static_cast<int32_t>(escher::ValueOf(properties, kFocus)), -kForwards, kForwards);
  if (type == kShadeFromPoint || type == kShadeFromShape) {
    ReadRoundShape(properties, focus, gradient);
  } else {
    ReadLinearShape(static_cast<int32_t>(escher::ValueOf(properties, kAngle)) / kOne, focus, gradient);
  }
  return gradient;
}

Fields MakeGradient(const model::Gradient& gradient) {
  const std::vector<model::GradientStop>& stops =
      gradient.own_stops.empty() ? model::StopsOf(gradient.preset) : gradient.own_stops;
  Fields data;
  // These three words are the six bytes that ReadColors skips as kStopsHeaderSize.
  data.U16(stops.size()).U16(stops.size()).U16(kStopSize);
  // Multiplying first keeps the fraction: 50 percent becomes 32768.
  for (const auto& [percent, color] : stops) data.U32(kRgbColor | Swapped(color)).U32(percent * kOne / 100);

  escher::Properties properties = ShapeProperties(gradient);
  // front() and back() need at least one stop.
  properties[kFirstColor].value = kRgbColor | Swapped(stops.front().color);
  properties[kLastColor].value = kRgbColor | Swapped(stops.back().color);
  properties[kStops].data = data.bytes();
  properties[kShadeType].value = kPlainShade;
  properties[kFillSwitches].value = kFilled;
  return escher::MakeProperties(properties);
}

}  // namespace excel::xls::chart
