/*
 * Hands each focus event to the mark after the base class, and draws the mark last, over the
 * finished line edit.
 */
#include "shell/answer_box.h"

namespace shell {

void AnswerBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  focus_mark_.FocusIn(*event);
}

void AnswerBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  constexpr int kInset = 2;
  focus_mark_.Draw(painter, *this, rect().adjusted(kInset, kInset, -kInset, -kInset), palette().color(QPalette::Text));
}

}  // namespace shell
