#pragma once

#include "grading/view.h"
#include "shell/layout.h"

namespace shell {

// Shows a grading run in the main window.
class GradingDisplay final : public grading::GradingView {
 public:
  GradingDisplay(QWidget& window, const Controls& controls, const platform::ControlHost& host)
      : window_(window), controls_(controls), host_(host) {}

  void ShowState(const grading::GradingState& state) override;
  void SetStatusText(std::string_view text) override;
  void SetStatusVisible(bool visible) override;
  void SetHourglass(bool shown) override;
  void SetButtonsEnabled(bool enabled) override;
  void ProcessEvents() override;
  void ShowMessage(std::string_view text, grading::MessageIcon icon) override;
  void ShowResult(std::string_view text, grading::Stamp stamp) override;

 private:
  QWidget& window_;
  const Controls& controls_;
  const platform::ControlHost& host_;
  // The button that held the focus when the buttons were disabled.
  QWidget* focused_button_ = nullptr;
};

}  // namespace shell
