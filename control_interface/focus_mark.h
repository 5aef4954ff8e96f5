#pragma once

#include <QColor>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace control_interface {

// The mark of the keyboard's focus: a dotted line just inside a control, shown only while the control has the focus
// that the keyboard brought, so that the mouse leaves the control's look alone. The window's controls and the
// library's buttons share it, so that the focus looks alike on both.
class FocusMark {
 public:
  // From the control's focusInEvent.
  void FocusIn(const QFocusEvent& event);

  // Draws the mark inside `inside`, in single dots of `color`, when the control has the keyboard's focus.
  void Draw(QPainter& painter, const QWidget& control, const QRect& inside, const QColor& color) const;

 private:
  bool from_keyboard_ = false;
};

}  // namespace control_interface
