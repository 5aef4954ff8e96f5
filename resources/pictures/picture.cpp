/*
 * Runs a Picture on a painter and supplies the text, panel and gradient helpers that pictures are
 * built from. The helpers change font, pen and brush without putting them back; Draw's save and
 * restore undo that.
 */
#include "resources/pictures/picture.h"

namespace resources {

void Draw(QPainter& painter, const Picture& picture, const QRect& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  picture(painter, box);
  painter.restore();
}

QImage Render(const Picture& picture, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it is cleared before anything is painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Draw(painter, picture, image.rect());
  painter.end();
  return image;
}

void DrawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
              const TextStyle& style) {
  QFont font = painter.font();
  font.setPixelSize(style.pixels);
  font.setBold(style.bold);
  painter.setFont(font);
  painter.setPen(style.color);
  painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextDontClip, text);
}

void DrawPanel(QPainter& painter, const QRectF& box, qreal radius, const QBrush& fill, const QColor& outline) {
  painter.setPen(outline);
  painter.setBrush(fill);
  // A one-pixel line is centred on its path, so the path lies half a pixel inside: a box from 0 to
  // 20 is outlined from 0.5 to 19.5.
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

QLinearGradient VerticalGradient(const QRectF& box, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

}  // namespace resources
