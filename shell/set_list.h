#pragma once

#include <QComboBox>

#include "control_interface/focus_mark.h"

namespace shell {

// The drop-down list of problem sets. It shows all rows at once, and even the longest name in full.
class SetList final : public QComboBox {
 public:
  explicit SetList(QWidget* parent);

  void showPopup() override;

 private:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  control_interface::FocusMark focus_mark_;
};

}  // namespace shell
