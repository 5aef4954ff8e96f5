/*
 * Stands in for the update window: each call from the updater is recorded in a plain field for the
 * test to inspect, and the answers come from two replaceable functions and a folder. The test sets
 * those before it runs the update.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "update/update_view.h"

namespace test {

// Records what a user would see, and answers as the test tells it to.
struct FakeWindow : update::UpdateView {
  // `status` is the text now on show and `statuses` the full history, so hiding clears only the
  // first.
  void ShowUpdateStatus(const std::string& text) override { statuses.push_back(status = text); }
  void SetUpdateProgress(int value, int maximum) override { progress.emplace_back(value, maximum); }
  void HideUpdateStatus() override { status.clear(); }
  void ShowUpToDate() override { is_up_to_date = true; }
  void SetHourglass(bool shown) override { has_hourglass = shown; }
  bool ProcessUpdateEvents() override { return on_events(); }
  void ShowMessage(const std::string& text, Icon icon) override {
    messages.push_back((icon == Icon::kCritical ? "critical: " : "") + text);
  }
  bool Ask(const std::string& question) override {
    // Recorded before the answer is worked out, so on_question can already look at the question.
    questions.push_back(question);
    return on_question();
  }
  std::filesystem::path BrowseForFolder(const std::string&, const std::filesystem::path& start) override {
    browser_start = start;
    return chosen_folder;
  }
  void CloseForUpdater() override { is_closed = true; }

  std::function<bool()> on_events = [] { return true; };
  std::function<bool()> on_question = [] { return true; };
  // Left empty, it makes BrowseForFolder() return an empty path.
  std::filesystem::path chosen_folder;

  std::string status;
  std::vector<std::string> statuses;
  std::vector<std::pair<int, int>> progress;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::filesystem::path browser_start;
  bool is_up_to_date = false;
  bool has_hourglass = false;
  bool is_closed = false;
};

}  // namespace test
