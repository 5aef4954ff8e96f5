#pragma once

#include <QDialog>

#include "grading/state.h"
#include "platform/hosting/control_host.h"
#include "shell/button_keys.h"

namespace shell {

// The dialog that follows a grading run: the result text, the stamp if there is one, and a button that closes it.
class Frm_message final : public QDialog {
 public:
  // Throws control_interface::ControlError when the button cannot be created.
  Frm_message(QWidget& owner, const platform::ControlHost& host, QString text, grading::Stamp stamp);

 private:
  bool focusNextPrevChild(bool next) override;
  // The keys that the button ignores come here.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

  platform::HostedControl* Command1;
  ButtonKeys button_keys_;
};

}  // namespace shell
