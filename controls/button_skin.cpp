/*
 * Computes a strip of button pictures pixel by pixel and stretches any one of them to a requested
 * size without distorting its corners. MakeSkinStrip asks CellPixel for each pixel, which takes a
 * colour from the Look of that cell: the frame first, then the optional band, then the inner
 * stripes. StretchFace cuts one cell into nine slices, scales each by itself and draws them edge
 * to edge. Both find a cell by its index, so the order of kLooks has to follow ButtonFace.
 */
#include "controls/button_skin.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace controls {
namespace {

constexpr int kCellWidth = 18;
constexpr int kCellHeight = 21;
constexpr int kCorner = 3;

// `rows` inner rows of one colour.
struct Stripe {
  int rows;
  QRgb color;
};

struct Frame {
  QRgb line;
  QRgb corner;
  QRgb beside_corner;
};

// Two pixels wide, just inside the frame.
struct Band {
  std::array<QRgb, 2> top;
  QRgb sides;
  std::array<QRgb, 2> bottom;
};

struct Look {
  Frame frame;
  std::span<const Stripe> inside;
  std::optional<Band> band;
};

constexpr Frame kBlueFrame = {qRgb(0, 60, 115), qRgb(222, 227, 231), qRgb(99, 134, 156)};
constexpr Frame kPaleFrame = {qRgb(206, 199, 189), qRgb(255, 255, 255), qRgb(206, 199, 189)};

// The rows of each set add up to 19, the cell height less the two frame rows: here
// 2+2+2+4+2+3+2+1+1.
constexpr Stripe kRaised[] = {{2, qRgb(255, 255, 255)}, {2, qRgb(252, 252, 252)}, {2, qRgb(250, 250, 250)},
                              {4, qRgb(247, 247, 247)}, {2, qRgb(247, 245, 243)}, {3, qRgb(247, 243, 239)},
                              {2, qRgb(241, 238, 232)}, {1, qRgb(230, 226, 217)}, {1, qRgb(214, 211, 198)}};
constexpr Stripe kSunken[] = {{1, qRgb(214, 207, 198)},
                              {1, qRgb(222, 219, 206)},
                              {15, qRgb(231, 227, 222)},
                              {1, qRgb(239, 235, 231)},
                              {1, qRgb(247, 243, 239)}};
constexpr Stripe kFlat[] = {{19, qRgb(247, 247, 239)}};

constexpr Band kOrangeBand = {
    {qRgb(255, 243, 206), qRgb(255, 219, 140)}, qRgb(255, 203, 107), {qRgb(255, 178, 49), qRgb(231, 150, 0)}};
constexpr Band kBlueBand = {
    {qRgb(206, 231, 255), qRgb(189, 215, 247)}, qRgb(165, 190, 239), {qRgb(140, 174, 231), qRgb(107, 130, 239)}};

// By ButtonFace.
constexpr Look kLooks[] = {
    {kBlueFrame, kRaised},
    {kBlueFrame, kSunken},
    {kPaleFrame, kFlat},
    {kBlueFrame, kRaised, kOrangeBand},
    {kBlueFrame, kRaised, kBlueBand},
};

// Counts `row` down until it turns negative: row 5 of kRaised goes 3, 1, -1 and gets the third
// colour. A row past the end takes the last colour. The span must not be empty.
QRgb StripeColor(std::span<const Stripe> stripes, int row) {
  for (const Stripe& stripe : stripes) {
    row -= stripe.rows;
    if (row < 0) return stripe.color;
  }
  return stripes.back().color;
}

QRgb CellPixel(const Look& look, int x, int y) {
  const int from_side = std::min(x, kCellWidth - 1 - x);
  const int from_bottom = kCellHeight - 1 - y;
  // This is 0 just in a corner pixel and 1 just in its two neighbours along the edges, so both
  // tests have to come before the one for the frame line, which would claim these pixels too.
  const int from_corner = from_side + std::min(y, from_bottom);
  if (from_corner == 0) return look.frame.corner;
  if (from_corner == 1) return look.frame.beside_corner;
  if (from_side == 0 || y == 0 || from_bottom == 0) return look.frame.line;
  if (look.band) {
    // Rows 1 and 2 read top[0] and top[1]; below, distances 2 and 1 read bottom[0] and bottom[1].
    // Both pairs thus run downwards.
    if (y < kCorner) return look.band->top[y - 1];
    if (from_bottom < kCorner) return look.band->bottom[kCorner - 1 - from_bottom];
    if (from_side < kCorner) return look.band->sides;
  }
  return StripeColor(look.inside, y - 1);
}

// Where the three slices of a length begin, and where the last one ends.
std::array<int, 4> Cuts(int length, int corner) {
  // Length 18 with corner 3 gives 0, 3, 15, 18. For length 4 the corner shrinks to 2 and the
  // middle slice is empty: 0, 2, 2, 4.
  corner = std::min(corner, length / 2);
  return {0, corner, length - corner, length};
}

QRect Slice(const std::array<int, 4>& xs, const std::array<int, 4>& ys, int column, int row) {
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

QImage MakeSkinStrip() {
  QImage strip(kCellWidth * std::size(kLooks), kCellHeight, QImage::Format_RGB888);
  for (int y = 0; y < strip.height(); ++y) {
    for (int x = 0; x < strip.width(); ++x) strip.setPixel(x, y, CellPixel(kLooks[x / kCellWidth], x % kCellWidth, y));
  }
  return strip;
}

QImage StretchFace(const QImage& strip, ButtonFace face, QSize size, qreal density) {
  QImage result(qFloor(size.width() * density), qFloor(size.height() * density), QImage::Format_RGB32);
  // An empty size gives a null image, which no painter can draw on.
  if (result.isNull()) return result;
  result.fill(Qt::white);

  // A whole number of dots to each pixel of the skin keeps the frame crisp and even at fractional densities too.
  const int corner = kCorner * std::max(1, qFloor(density));
  const auto xs = Cuts(result.width(), corner);
  const auto ys = Cuts(result.height(), corner);
  const QImage cell = strip.copy(kCellWidth * static_cast<int>(face), 0, kCellWidth, kCellHeight);
  QPainter painter(&result);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRect target = Slice(xs, ys, column, row);
      if (target.isEmpty()) continue;
      const QImage piece = cell.copy(Slice(Cuts(kCellWidth, kCorner), Cuts(kCellHeight, kCorner), column, row));
      // By default scaled() ignores the proportions and repeats whole pixels without blending,
      // which suits the one-pixel lines.
      painter.drawImage(target.topLeft(), piece.scaled(target.size()));
    }
  }
  painter.end();
  // Set after the painting, or the painter would take the slice positions for pixels and not for
  // dots.
  result.setDevicePixelRatio(density);
  return result;
}

}  // namespace controls
