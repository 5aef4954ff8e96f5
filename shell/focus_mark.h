#pragma once

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>

namespace shell {

// The mark of the keyboard's focus: a dotted line just inside a control, shown only while the control has the focus
// that the keyboard brought, so that the mouse leaves the control's look alone.
class FocusMark {
 public:
  // From the control's focusInEvent.
  void FocusIn(const QFocusEvent& event);

  void Draw(QPainter& painter, const QWidget& control, const QRect& inside) const;

 private:
  bool from_keyboard_ = false;
};

// The box of the answer file's path.
class AnswerBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 private:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  FocusMark focus_mark_;
};

}  // namespace shell
