/*
 * Draws the program's small symbols as strokes and fills on a grid of 16 units a side. OnGrid fits
 * that grid to the box and sets a default pen, and OnDisc adds a filled disc under a white mark.
 * Both leave the painter moved and scaled, so a symbol must be run through Draw, which restores
 * it. ToIcon does so by way of Render.
 */
#include "resources/pictures/symbols.h"

#include <QPainterPath>
#include <QPixmap>
#include <utility>

namespace resources {
namespace {

// Every symbol is designed on a grid of this many units a side.
constexpr qreal kGrid = 16;
// QPainter counts arc angles in sixteenths of a degree.
constexpr int kStepsPerDegree = 16;

QPen Stroke(const QColor& color, qreal width) { return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

Picture OnGrid(const QColor& color, std::function<void(QPainter&)> draw) {
  // The pen is scaled with the grid: in a box of 32 pixels a unit is 2 pixels, and the stroke of
  // 1.6 becomes 3.2. A box that is not square stretches the symbol.
  return [color, draw = std::move(draw)](QPainter& painter, const QRect& box) {
    painter.translate(box.topLeft());
    painter.scale(box.width() / kGrid, box.height() / kGrid);
    painter.setPen(Stroke(color, 1.6));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
  };
}

void DrawLines(QPainter& painter, std::initializer_list<QPointF> points) {
  painter.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void DrawArc(QPainter& painter, const QRectF& circle, int start_degrees, int span_degrees) {
  painter.drawArc(circle, start_degrees * kStepsPerDegree, span_degrees * kStepsPerDegree);
}

// The mark is drawn in white.
Picture OnDisc(const QColor& color, std::function<void(QPainter&)> draw_mark) {
  return OnGrid(color, [color, draw_mark = std::move(draw_mark)](QPainter& painter) {
    painter.setBrush(color);
    // The pen from OnGrid adds half its width to the radius, 6.8 + 0.8 = 7.6, so the disc reaches
    // from 0.4 to 15.6 and stays on the grid.
    painter.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    painter.setPen(Stroke(kWhite, 1.6));
    draw_mark(painter);
  });
}

void DrawCross(QPainter& painter) {
  DrawLines(painter, {{5, 5}, {11, 11}});
  DrawLines(painter, {{11, 5}, {5, 11}});
}

}  // namespace

Picture ProgramSymbol() {
  return OnGrid(kGreen, [](QPainter& painter) {
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(1, 1, 14, 14), 2.5, 2.5);
    painter.fillPath(sheet, kWhite);
    QPainterPath heading;
    heading.addRect(0, 0, kGrid, 4.5);
    // Cutting the band with the sheet gives it the sheet's rounded upper corners.
    painter.fillPath(sheet.intersected(heading), kGreen);
    painter.setPen(Stroke(kLineColor, 0.5));
    for (const qreal y : {8.0, 11.5}) DrawLines(painter, {{1.3, y}, {14.7, y}});
    for (const qreal x : {5.7, 10.3}) DrawLines(painter, {{x, 4.8}, {x, 14.7}});
    // Stroked after the band and the grid lines, so that they do not cover the sheet's edge.
    painter.strokePath(sheet, Stroke(kGreen.darker(125), 0.5));
    painter.setPen(Stroke(kRed, 1.9));
    DrawLines(painter, {{4.3, 9.6}, {7, 12.3}, {12.2, 6.7}});
  });
}

Picture DeductionSymbol() {
  return OnGrid(kFrameColor, [](QPainter& painter) {
    painter.setBrush(kWhite);
    painter.setPen(Stroke(kFaintInkColor, 1));
    painter.drawRect(QRectF(1.5, 1.5, 10, 13));
    DrawLines(painter, {{4, 4.5}, {9, 4.5}});
    DrawLines(painter, {{4, 7.5}, {5, 7.5}});
    painter.setBrush(QColor(214, 236, 252));
    painter.setPen(Stroke(kFrameColor, 1.3));
    painter.drawEllipse(QPointF(9.8, 9.6), 3, 3);
    painter.setPen(Stroke(kFrameColor, 2));
    // The handle starts at the rim of the lens: (12.4, 12.2) is about 3.7 from its centre, and the
    // rim ends at 3 + 0.65.
    DrawLines(painter, {{12.4, 12.2}, {14.6, 14.4}});
  });
}

Picture PrintSymbol(const QColor& color) {
  return OnGrid(color, [color](QPainter& painter) {
    painter.setPen(Stroke(color, 1));
    painter.setBrush(kWhite);
    painter.drawRect(QRectF(3.5, 1.5, 9, 5));
    painter.setBrush(color);
    // The order makes the overlap: the body hides the foot of the upper sheet, and the lower sheet
    // is then drawn over the body.
    painter.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1.2, 1.2);
    painter.setBrush(kWhite);
    painter.drawRect(QRectF(3.5, 8.5, 9, 6));
    DrawLines(painter, {{6, 11.5}, {10, 11.5}});
  });
}

Picture UpdateSymbol(const QColor& color) {
  return OnGrid(color, [](QPainter& painter) {
    DrawLines(painter, {{8, 1.5}, {8, 10}});
    DrawLines(painter, {{4.4, 6.8}, {8, 10.4}, {11.6, 6.8}});
    DrawLines(painter, {{1.8, 10.8}, {1.8, 14.2}, {14.2, 14.2}, {14.2, 10.8}});
  });
}

Picture HelpSymbol(const QColor& color) {
  return OnDisc(color, [](QPainter& painter) {
    QPainterPath hook({5.7, 6.1});
    hook.cubicTo({5.7, 3.1}, {10.4, 3.1}, {10.4, 6});
    hook.cubicTo({10.4, 7.7}, {8, 7.6}, {8, 9.4});
    painter.strokePath(hook, painter.pen());
    // With a round cap a point becomes a dot as wide as the pen.
    painter.drawPoint(QPointF(8, 12));
  });
}

Picture ExitSymbol(const QColor& color) {
  return OnGrid(color, [](QPainter& painter) {
    // Runs counterclockwise from 125° through 290° to 415°, which is 55°. The gap of 70° is
    // centred on the top, where the upright line passes through.
    DrawArc(painter, QRectF(2, 2.8, 12, 12), 125, 290);
    DrawLines(painter, {{8, 1.3}, {8, 8}});
  });
}

Picture MinimiseSymbol() {
  return OnGrid(kWhite, [](QPainter& painter) { DrawLines(painter, {{4.5, 11}, {11.5, 11}}); });
}

Picture CloseSymbol() { return OnGrid(kWhite, DrawCross); }

Picture InformationSymbol() {
  return OnDisc(kFrameColor, [](QPainter& painter) {
    painter.drawPoint(QPointF(8, 4.4));
    DrawLines(painter, {{8, 7.2}, {8, 11.8}});
  });
}

Picture FailureSymbol() { return OnDisc(kRed, DrawCross); }

QIcon ToIcon(const Picture& symbol) {
  QIcon icon;
  // Each size is drawn afresh rather than scaled from another, so the strokes stay sharp.
  for (const int side : {16, 32, 48, 96}) icon.addPixmap(QPixmap::fromImage(Render(symbol, {side, side})));
  return icon;
}

}  // namespace resources
