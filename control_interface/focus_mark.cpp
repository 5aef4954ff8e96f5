#include "control_interface/focus_mark.h"

namespace control_interface {

void FocusMark::FocusIn(const QFocusEvent& event) {
  switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      from_keyboard_ = true;
      break;
    // The focus comes back as it went.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      break;
    default:
      from_keyboard_ = false;
  }
}

void FocusMark::Draw(QPainter& painter, const QWidget& control, const QRect& inside, const QColor& color) const {
  if (!control.hasFocus() || !from_keyboard_) return;
  painter.save();
  // Single dots, also at a fractional scale.
  painter.setPen(QPen(color, 0, Qt::DotLine));
  painter.drawRect(inside.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace control_interface
