/*
 * Draws a frameless window from its background picture, cuts it to shape with a mask and lets the
 * left button drag it. The mask is worked out for the size the window has at that moment, so a
 * later resize needs a new call. A press stores the point where the window was gripped, which each
 * move subtracts from the pointer's place on the screen.
 */
#include "shell/shaped_window.h"

#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace shell {

ShapedWindow::ShapedWindow(resources::Picture background)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), background_(std::move(background)) {}

QImage ShapedWindow::Surface() const { return resources::Render(background_, size()); }

void ShapedWindow::ApplyColorKeyRegion(QRgb key_color, int rows) {
  constexpr QSize kHole(2, 1);
  const QImage surface = Surface();
  // The last row is included: in a window 200 pixels high, `rows` 50 scans the rows 0 to 50, while
  // 0 and 500 both scan to 199.
  const int last_row = rows == 0 ? height() - 1 : std::min(rows, height() - 1);
  QRegion region(rect());
  for (int y = 0; y <= last_row; ++y) {
    for (int x = 0; x < width(); ++x) {
      // A match at x = 10 clears 10 and 11. The colours are read from the surface, not the region,
      // so a pixel already cleared as a neighbour still clears the next one if it has the key
      // colour.
      if (surface.pixel(x, y) == key_color) region -= QRect({x, y}, kHole);
    }
  }
  setMask(region);
}

void ShapedWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  resources::Draw(painter, background_, rect());
}

void ShapedWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  DragStartX = qRound(event->position().x());
  DragStartY = qRound(event->position().y());
}

void ShapedWindow::mouseMoveEvent(QMouseEvent* event) {
  // From the place on the screen: the place in the window lags behind while the window is moving.
  if (event->buttons() == Qt::LeftButton) move(event->globalPosition().toPoint() - QPoint(DragStartX, DragStartY));
}

}  // namespace shell
