#include "shell/grading_display.h"

#include <QCoreApplication>
#include <algorithm>

#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/result_dialog.h"
#include "shell/text.h"

namespace shell {
namespace {

QMessageBox::Icon ToBoxIcon(grading::MessageIcon icon) {
  if (icon == grading::MessageIcon::kCritical) return QMessageBox::Critical;
  return icon == grading::MessageIcon::kInformation ? QMessageBox::Information : QMessageBox::NoIcon;
}

}  // namespace

void GradingDisplay::ShowState(const grading::GradingState& state) {
  for (const auto& [index, box] : controls_.Label1) box->setText(ToQString(state.boxes.Label1(index)));
  controls_.Label4->setText(ToQString(state.boxes.Label4()));
  controls_.PBar->setValue(static_cast<int>(state.section));
  controls_.ListView1->ShowRows(state.rows);
}

void GradingDisplay::SetStatusText(std::string_view text) { controls_.lbl_status->setText(ToQString(text)); }

void GradingDisplay::SetStatusVisible(bool visible) { controls_.lbl_status->setVisible(visible); }

void GradingDisplay::SetHourglass(bool shown) { shell::SetHourglass(shown); }

void GradingDisplay::SetButtonsEnabled(bool enabled) {
  const std::initializer_list<QWidget*> buttons = {controls_.Btn_문제열기, controls_.Btn_채점시작,
                                                   controls_.Btn_감점내역인쇄, controls_.Btn_찾기};
  if (!enabled) {
    const auto focused = std::ranges::find_if(buttons, &QWidget::hasFocus);
    focused_button_ = focused == buttons.end() ? nullptr : *focused;
  }
  for (QWidget* button : buttons) button->setEnabled(enabled);
  // A disabled button loses the focus, which the window's activation after the result dialog may give to another
  // control. The button takes it back with the look that it had, so that the keys go on where they were.
  if (enabled && focused_button_) focused_button_->setFocus(Qt::ActiveWindowFocusReason);
}

void GradingDisplay::ProcessEvents() { QCoreApplication::processEvents(); }

void GradingDisplay::ShowMessage(std::string_view text, grading::MessageIcon icon) {
  shell::ShowMessage(&window_, ToQString(text), ToBoxIcon(icon));
}

void GradingDisplay::ShowResult(std::string_view text, grading::Stamp stamp) {
  try {
    Frm_message dialog(window_, host_, ToQString(text), stamp);
    ShowModally(dialog);
  } catch (const control_interface::ControlError&) {
    // The control library has gone since the start. The user is still due the result.
    ShowMessage(text, grading::MessageIcon::kNone);
  }
}

}  // namespace shell
