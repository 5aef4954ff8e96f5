#pragma once

#include <QDialog>

#include "grading/state.h"
#include "platform/hosting/control_host.h"

namespace shell {

// The dialog that follows a grading run: the result text, the stamp if there is one, and a button that closes it.
class Frm_message final : public QDialog {
 public:
  // Throws platform::ControlError when the button cannot be created.
  Frm_message(QWidget& owner, const platform::ControlHost& host, QString text, grading::Stamp stamp);
};

}  // namespace shell
