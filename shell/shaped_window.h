#pragma once

#include <QImage>
#include <QWidget>

#include "resources/pictures/picture.h"

namespace shell {

// A window without a border. Its background picture gives it its outline, and it is dragged by its own surface.
class ShapedWindow : public QWidget {
 public:
  explicit ShapedWindow(resources::Picture background);

  // The background at one dot a pixel.
  QImage Surface() const;

  // Makes every pixel of the key colour in the rows 0 to `rows`, and its right-hand neighbour, see-through. With
  // `rows` 0 it goes through the whole window.
  void ApplyColorKeyRegion(QRgb key_color, int rows);

 private:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  resources::Picture background_;
  int DragStartX = 0;
  int DragStartY = 0;
};

}  // namespace shell
