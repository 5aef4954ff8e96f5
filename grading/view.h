#pragma once

#include <string_view>

#include "grading/state.h"

namespace grading {

enum class MessageIcon { kNone, kInformation, kCritical };

// What grading asks of the main window. As it stands it shows nothing, which serves for a run without a window.
class GradingView {
 public:
  virtual ~GradingView() = default;

  // The score boxes, the progress bar or the deduction list have changed. Rows are only appended, or all removed.
  virtual void ShowState(const GradingState& /*state*/) {}
  virtual void SetStatusText(std::string_view /*text*/) {}
  virtual void SetStatusVisible(bool /*visible*/) {}
  virtual void SetHourglass(bool /*shown*/) {}
  // The four main buttons.
  virtual void SetButtonsEnabled(bool /*enabled*/) {}
  // Lets the queued window messages through.
  virtual void ProcessEvents() {}

  // These two return when the user has closed them.
  virtual void ShowMessage(std::string_view /*text*/, MessageIcon /*icon*/) {}
  virtual void ShowResult(std::string_view /*text*/, Stamp /*stamp*/) {}
};

}  // namespace grading
