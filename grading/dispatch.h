#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "grading/problem_set.h"

namespace grading {

// Turns the user's request into a grading run and shows its result.
class Dispatch {
 public:
  static constexpr int kNoRow = -1;
  using Clock = std::function<excel::LocalTime()>;

  // The state and the view must outlive it.
  Dispatch(GradingState& state, GradingView& view, std::vector<ProblemSet> sets, std::filesystem::path program_folder,
           Clock clock = excel::CurrentLocalTime);

  // Grades the workbook by the set in that row of the list, or says what is missing. Every failure ends in a message.
  // A request during a run is ignored.
  void StartGrading(const std::filesystem::path& answer_file, int row);

  // True from the reset until the result dialog or the failure's message has been closed.
  bool running() const { return running_; }

 private:
  void GradeSelectedSet(const std::filesystem::path& answer_file, int row);
  void Reset(const std::filesystem::path& answer_file);
  void RunDriver(const ProblemSet& set, const std::filesystem::path& answer_file);
  void ShowResult(std::string_view set_text);
  void CleanUpAfterGradingError(std::string_view reason);

  GradingState& state_;
  GradingView& view_;
  std::vector<ProblemSet> sets_;
  std::filesystem::path program_folder_;
  Clock clock_;
  bool running_ = false;
};

}  // namespace grading
