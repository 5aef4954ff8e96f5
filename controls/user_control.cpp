#include "controls/user_control.h"

#include <QMouseEvent>
#include <QPointer>
#include <QtMath>

namespace controls {

UserControl::UserControl(QSize size) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  resize(size);
}

bool UserControl::IsInside(QPoint position) const {
  return QRect(QPoint(), SurfaceRect().size() + QSize(1, 1)).contains(position);
}

QPoint UserControl::PointerPosition() const { return mapFromGlobal(QCursor::pos()) - SurfaceRect().topLeft(); }

Mouse UserControl::ToMouse(const QMouseEvent& event) const {
  const QPoint pixel(qFloor(event.position().x()), qFloor(event.position().y()));
  return {.button = ButtonState(event.type() == QEvent::MouseMove ? event.buttons() : event.button()),
          .shift = ShiftState(event.modifiers()),
          .position = pixel - SurfaceRect().topLeft()};
}

bool UserControl::Raise(control_interface::DispatchId event, std::span<control_interface::PropertyValue> arguments) {
  const QPointer<QWidget> self(this);
  site_->RaiseEvent(event, arguments);
  return !self.isNull();
}

bool UserControl::RaiseMouse(control_interface::DispatchId event, Mouse& mouse) {
  control_interface::PropertyValue arguments[] = {mouse.button, mouse.shift, static_cast<float>(mouse.position.x()),
                                                  static_cast<float>(mouse.position.y())};
  const bool alive = Raise(event, arguments);
  mouse.button = control_interface::As<int16_t>(arguments[0]);
  return alive;
}

void UserControl::showEvent(QShowEvent* event) {
  // A window that comes back from being minimised was never hidden.
  if (!event->spontaneous()) Show();
}

}  // namespace controls
