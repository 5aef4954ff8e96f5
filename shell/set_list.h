#pragma once

#include <QComboBox>

namespace shell {

// The drop-down list of problem sets. It shows all rows at once, and even the longest name in full.
class SetList final : public QComboBox {
 public:
  explicit SetList(QWidget* parent);

  void showPopup() override;

 private:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace shell
