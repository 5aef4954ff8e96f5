/*
 * Draws the check box and option button pictures from two tables that pair a set of colours with a
 * mark. Each picture is built from the outside in: every fill covers the middle of the one before
 * and leaves a ring of it showing. The check box fills squares in whole dots and switches to
 * smooth shapes for its check mark, while the option button uses smooth shapes throughout.
 */
#include "controls/glyphs.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>

namespace controls {
namespace {

constexpr int kGlyphPixels = 13;
constexpr QRectF kGlyphRect(0, 0, kGlyphPixels, kGlyphPixels);
constexpr int kBandPixels = 2;
constexpr int kSquareInset = 3;
constexpr qreal kDotInset = 4;
// The upper edge from left to right, then the same edge three pixels lower on the way back.
constexpr std::array<QPointF, 6> kCheckMark = {{{3, 5}, {5.5, 7.5}, {10, 3}, {10, 6}, {5.5, 10.5}, {3, 8}}};

struct Look {
  QRgb frame;
  QRgb band;  // Just inside the frame.
  QRgb face;
  QRgb mark;
};

constexpr QRgb kBlue = qRgb(28, 78, 132);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(208, 206, 198);
constexpr QRgb kGreen = qRgb(36, 160, 40);

constexpr Look kNormal = {kBlue, kWhite, kWhite, kGreen};
constexpr Look kHover = {kBlue, qRgb(250, 186, 70), kWhite, kGreen};
constexpr Look kPressed = {kBlue, kGrey, kGrey, kGreen};
constexpr Look kDisabled = {qRgb(200, 198, 190), kWhite, kWhite, qRgb(180, 180, 180)};

enum Mark { kNoMark, kCheck, kSquare, kDot };

struct Glyph {
  Look look;
  Mark mark;
};

// The position is the index that CheckBoxGlyph takes. kCheckGlyphs in
// multi_transparent_painting.cpp refers to these positions, so reordering one table means changing
// the other.
constexpr std::array<Glyph, 12> States = {{
    {kDisabled, kCheck},
    {kDisabled, kSquare},
    {kNormal, kCheck},
    {kNormal, kSquare},
    {kNormal, kNoMark},
    {kHover, kCheck},
    {kHover, kSquare},
    {kHover, kNoMark},
    {kDisabled, kNoMark},
    {kPressed, kCheck},
    {kPressed, kSquare},
    {kPressed, kNoMark},
}};

// Likewise tied to kSelectedGlyphs and kUnselectedGlyphs.
constexpr std::array<Glyph, 8> optStates = {{
    {kPressed, kDot},
    {kPressed, kNoMark},
    {kHover, kDot},
    {kHover, kNoMark},
    {kNormal, kDot},
    {kNormal, kNoMark},
    {kDisabled, kDot},
    {kDisabled, kNoMark},
}};

QImage Holder(qreal density) {
  // Rounded to whole dots: a density of 1.5 makes 19.5 into 20.
  const int dots = qRound(kGlyphPixels * density);
  QImage holder(dots, dots, QImage::Format_ARGB32_Premultiplied);
  holder.fill(Qt::transparent);
  return holder;
}

// From here on the painter draws smooth shapes, in pixels of the glyph.
void BeginShapes(QPainter& painter) {
  // Maps 13 by 13 units onto the whole image, whatever its size in dots. Anything measured in dots
  // has to be drawn before this.
  painter.setWindow(kGlyphRect.toRect());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
}

void FillDisc(QPainter& painter, qreal inset, QRgb color) {
  painter.setBrush(QColor(color));
  painter.drawEllipse(kGlyphRect.adjusted(inset, inset, -inset, -inset));
}

void DrawRingDots(QPainter& painter, QRgb ring) {
  constexpr int kDots = 12;
  constexpr qreal kRadius = 0.5;
  constexpr int kLightPercent = 190;
  painter.setBrush(QColor(ring).lighter(kLightPercent));
  for (int dot = 0; dot < kDots; ++dot) {
    // The dots sit at 15, 45, 75 degrees and so on, 6 pixels from the centre. With their radius of
    // 0.5 they just fill the one-pixel ring that the next disc leaves uncovered.
    const QLineF spoke = QLineF::fromPolar(kGlyphPixels / 2.0 - kRadius, 360.0 * (dot + 0.5) / kDots);
    painter.drawEllipse(kGlyphRect.center() + spoke.p2(), kRadius, kRadius);
  }
}

}  // namespace

QImage CheckBoxGlyph(int index, qreal density) {
  // at() throws std::out_of_range for an index outside the table.
  const auto [look, mark] = States.at(index);
  QImage holder = Holder(density);
  {
    QPainter painter(&holder);
    // Straight edges fall on whole dots, or they would blur.
    const auto fill_square = [&](int inset, QRgb color) {
      // At density 1.5 an inset of 1 stays 1 dot and 3 becomes 4. The minimum of 1 keeps the frame
      // visible at densities below 1.
      const int dots = inset == 0 ? 0 : std::max(1, qFloor(inset * density));
      painter.fillRect(holder.rect().adjusted(dots, dots, -dots, -dots), color);
    };
    fill_square(0, look.frame);
    fill_square(1, look.band);
    fill_square(1 + kBandPixels, look.face);
    if (mark == kSquare) fill_square(kSquareInset, look.mark);
    if (mark == kCheck) {
      BeginShapes(painter);
      painter.setBrush(QColor(look.mark));
      painter.drawPolygon(kCheckMark.data(), kCheckMark.size());
    }
  }
  // Set once the painter is gone; earlier, it would scale the coordinates in dots a second time.
  holder.setDevicePixelRatio(density);
  return holder;
}

QImage OptionGlyph(int index, qreal density) {
  const auto [look, mark] = optStates.at(index);
  QImage holder = Holder(density);
  {
    QPainter painter(&holder);
    BeginShapes(painter);
    FillDisc(painter, 0, look.frame);
    if (look.frame == kBlue) DrawRingDots(painter, look.frame);
    FillDisc(painter, 1, look.band);
    FillDisc(painter, 1 + kBandPixels, look.face);
    if (mark == kDot) FillDisc(painter, kDotInset, look.mark);
  }
  holder.setDevicePixelRatio(density);
  return holder;
}

}  // namespace controls
