#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>

// The windows' pictures are drawn, not stored, so they are sharp at any density.
namespace resources {

// Draws into the box, in device-independent pixels and in the family of the painter's font.
using Picture = std::function<void(QPainter& painter, const QRect& box)>;

inline constexpr QColor kFrameColor(66, 114, 148);
inline constexpr QColor kStripColor(217, 217, 217);
inline constexpr QColor kPaperColor(240, 244, 248);
inline constexpr QColor kLineColor(190, 203, 215);
inline constexpr QColor kInkColor(38, 50, 62);
inline constexpr QColor kFaintInkColor(104, 118, 132);
inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kGreen(22, 140, 66);
inline constexpr QColor kRed(212, 40, 40);

// Smooths the edges, and leaves the painter as it was.
void Draw(QPainter& painter, const Picture& picture, const QRect& box);

// The picture at one dot a pixel, transparent where it draws nothing.
QImage Render(const Picture& picture, QSize size);

struct TextStyle {
  int pixels = 12;
  bool bold = false;
  QColor color = kInkColor;
};

// One line, centred vertically.
void DrawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
              const TextStyle& style = {});

// A rounded rectangle whose one-pixel outline lies inside the box.
void DrawPanel(QPainter& painter, const QRectF& box, qreal radius, const QBrush& fill, const QColor& outline);

QLinearGradient VerticalGradient(const QRectF& box, const QColor& top, const QColor& bottom);

}  // namespace resources
