#pragma once

#include <QLineEdit>

#include "control_interface/focus_mark.h"

namespace shell {

// The box of the answer file's path.
class AnswerBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 private:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  control_interface::FocusMark focus_mark_;
};

}  // namespace shell
