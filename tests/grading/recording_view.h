/*
 * Stands in for the window in the grading tests. State, status and buttons keep only their latest
 * value, while messages, status texts and results pile up in order, so a test can check both how
 * things ended and what was shown on the way.
 */
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "grading/view.h"

namespace grading {

using Texts = std::vector<std::string>;
using Rows = std::vector<DeductionRow>;

// GoogleTest finds this by its name and argument and uses it to print rows when a comparison
// fails.
inline void PrintTo(const DeductionRow& row, std::ostream* out) {
  *out << row.section << " | " << row.item << " | " << row.points << " | " << row.reason;
}

// The four boxes and the total.
inline Texts BoxTexts(const ScoreBoxes& boxes) {
  return {boxes.Label1(4), boxes.Label1(5), boxes.Label1(6), boxes.Label1(7), boxes.Label4()};
}

// Keeps what a window would show.
struct RecordingView : GradingView {
  using Message = std::pair<std::string, MessageIcon>;

  void ShowState(const GradingState& state) override {
    // Copies, so the view keeps what was last shown even if the state changes afterwards without
    // another call.
    rows = state.rows;
    boxes = BoxTexts(state.boxes);
    progress = static_cast<int>(state.section);
  }
  void SetStatusText(std::string_view text) override { statuses.emplace_back(text); }
  void SetStatusVisible(bool visible) override { status_visible = visible; }
  void SetHourglass(bool shown) override { hourglass = shown; }
  void SetButtonsEnabled(bool enabled) override { buttons_enabled = enabled; }
  // Runs a command in the middle of a grading, as a click handled by a real event loop would.
  void ProcessEvents() override { queued_command(); }
  void ShowMessage(std::string_view text, MessageIcon icon) override { messages.emplace_back(text, icon); }
  void ShowResult(std::string_view text, Stamp stamp) override { results.emplace_back(text, stamp); }

  // Does nothing by default but must not be empty, since calling an empty std::function throws.
  std::function<void()> queued_command = [] {};

  Rows rows;
  Texts boxes;
  int progress = 0;
  Texts statuses;
  bool status_visible = false;
  bool hourglass = false;
  bool buttons_enabled = true;
  std::vector<Message> messages;
  std::vector<std::pair<std::string, Stamp>> results;
};

}  // namespace grading
