/*
 * Paints a picture over the whole of a widget, once as a plain surface and once as a button that
 * shows its state. Both keep the picture they were given and hand it to the drawing helper with
 * the current rectangle at each paint.
 */
#include "shell/picture_widgets.h"

#include <QPainter>
#include <utility>

namespace shell {

PictureBox::PictureBox(resources::Picture picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
  setAttribute(Qt::WA_NoMousePropagation);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  resources::Draw(painter, picture_, rect());
}

PictureButton::PictureButton(resources::Picture picture, const QString& name, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)) {
  setAccessibleName(name);
  // With this attribute Qt repaints the button when the pointer enters or leaves, so that the look
  // chosen from underMouse() stays current.
  setAttribute(Qt::WA_Hover);
  setAttribute(Qt::WA_NoMousePropagation);
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::SetPicture(resources::Picture picture) {
  picture_ = std::move(picture);
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  constexpr QColor kLit(255, 255, 255, 80);
  constexpr QColor kPressed(0, 30, 60, 40);
  constexpr QColor kOutline(0, 30, 60, 50);
  constexpr qreal kRadius = 3;
  constexpr qreal kFaded = 0.45;

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) {
    // The opacity stays in force for the picture drawn below. A disabled button gets no panel,
    // even under the pointer.
    painter.setOpacity(kFaded);
  } else if (isDown() || underMouse()) {
    resources::DrawPanel(painter, rect(), kRadius, isDown() ? kPressed : kLit, kOutline);
  }
  resources::Draw(painter, picture_, rect());
}

}  // namespace shell
