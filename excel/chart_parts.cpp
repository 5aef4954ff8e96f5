/*
 * Builds the parts of a chart that callers ask about: titles, axes, tick labels, legend, surfaces
 * and chart area. Most parts copy what they need when they are made and later answer from the
 * copy, while an Axis keeps its link and reads the chart on each call. On the way, stored
 * rotations, colours, positions and outlines become the numbers of the object model.
 */
#include <algorithm>

#include "excel/chart.h"

namespace excel {
namespace {

// Only the four special rotations have constants; any other angle passes through, so 45 stays 45.
int OrientationConstant(int rotation) {
  constexpr int kHorizontal = -4128;
  constexpr int kVertical = -4166;
  constexpr int kDownward = -4170;
  constexpr int kUpward = -4171;
  switch (rotation) {
    case 0:
      return kHorizontal;
    case model::kStackedLetters:
      return kVertical;
    case -model::kRightAngle:
      return kDownward;
    case model::kRightAngle:
      return kUpward;
    default:
      return rotation;
  }
}

int ColorIndexConstant(model::ColorIndex color, const model::Palette& palette) {
  // The two special values are no palette positions, so they must be handled before the lookup.
  if (color == model::kNoColor) return kNone;
  if (color == model::kAutomaticColor) return kAutomatic;
  // A current Excel keeps the colour itself and may save either index for it.
  return static_cast<int>(std::ranges::find(palette, palette.at(color - 1)) - palette.begin()) + 1;
}

const model::Title& Existing(const std::optional<model::Title>& title) {
  if (!title) throw Error("제목이 없습니다");
  return *title;
}

}  // namespace

Title::Title(const ChartLink& link, const std::optional<model::Title>& title, plot::TitlePlace place)
    : Title(link.site(), Existing(title), place) {}

// font_ is built from text_, so text_ has to stay declared before it in the class.
Title::Title(const plot::ChartSite& site, const model::Title& title, plot::TitlePlace place)
    : text_(plot::TitleText(site, title, place)),
      font_(model::RichText{text_, title.runs}, title.font, site.book.palette),
      orientation_(OrientationConstant(plot::TitleRotation(site.chart, title, place))),
      shadow_(title.frame.shadow) {}

TickLabels::TickLabels(const model::Axis& axis, const model::Palette& palette)
    : font_(axis.tick_font, palette),
      orientation_(axis.tick_rotation ? OrientationConstant(*axis.tick_rotation) : kAutomatic) {}

Axis::Axis(ChartLink link, AxisType type, AxisGroup group)
    : link_(std::move(link)), type_(type), secondary_(group == AxisGroup::kSecondary) {
  // An axis exists only if some series is plotted in its group, and round chart types do not
  // count.
  const bool used = std::ranges::any_of(link_.chart().series, [this](const model::Series& series) {
    return series.secondary == secondary_ && !series.type.IsRound();
  });
  // The title of a deleted axis may stay.
  if (!used || !(axis().shown || axis().title)) throw Error("축이 없습니다");
}

double Axis::MaximumScale() const { return Scale().maximum; }

double Axis::MinimumScale() const { return Scale().minimum; }

double Axis::MajorUnit() const { return Scale().major_unit; }

Title Axis::AxisTitle() const {
  return {link_, axis().title,
          type_ == AxisType::kValue ? plot::TitlePlace::kValueAxis : plot::TitlePlace::kCategoryAxis};
}

TickLabels Axis::TickLabels() const {
  // An axis can pass the constructor on its title alone, and then it has no labels to describe.
  if (!axis().shown) throw Error("축에 눈금 레이블이 없습니다");
  return {axis(), link_.palette()};
}

const model::Axis& Axis::axis() const {
  const model::Chart& chart = link_.chart();
  if (type_ == AxisType::kValue) return secondary_ ? chart.secondary_value_axis : chart.value_axis;
  return secondary_ ? chart.secondary_category_axis : chart.category_axis;
}

plot::Scale Axis::Scale() const {
  if (type_ != AxisType::kValue) throw Error("항목 축에는 눈금 범위가 없습니다");
  return plot::ValueScale(link_.site(), secondary_);
}

int Legend::Position() const {
  // By model::LegendPosition: bottom, corner, top, right, left.
  constexpr int kDocked[] = {-4107, 2, -4160, -4152, -4131};
  // A custom position has no entry in kDocked, so it is tested before the array is indexed.
  constexpr int kCustom = -4161;
  return position_ == model::LegendPosition::kCustom ? kCustom : kDocked[static_cast<size_t>(position_)];
}

int Legend::BorderLineStyle() const {
  // By model::Outline: solid, dash, dot, dash-dot, dash-dot-dot, none, the three grays, automatic. The automatic line
  // is a thin solid one, and LibreOffice saves such a line as automatic.
  constexpr int kLineStyles[] = {1, -4115, -4118, 4, 5, kNone, -4126, -4125, -4124, 1};
  // The enum value is the index, so the table must keep the order of model::Outline.
  return kLineStyles[static_cast<size_t>(frame_.border)];
}

Surface::Surface(const model::Frame& frame, const model::Palette& palette)
    : color_index_(ColorIndexConstant(frame.color, palette)) {}

// The three gradient getters come through here, so each of them throws when the area has no
// gradient.
const model::Gradient& ChartArea::gradient() const {
  if (!frame_.gradient) throw Error("차트 영역에 그라데이션이 없습니다");
  return *frame_.gradient;
}

}  // namespace excel
