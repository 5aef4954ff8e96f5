/*
 * Takes a grading request through its checks, the reset, the driver of the chosen problem set and
 * the display of the result. StartGrading guards against overlapping runs, and GradeSelectedSet
 * routes exceptions from the reset and the driver to CleanUpAfterGradingError instead of
 * ShowResult. All steps share `state_`, which Reset replaces at the start of a run and the view
 * shows at its end.
 */
#include "grading/dispatch.h"

#include <utility>

#include "platform/file_attributes.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace grading {

Dispatch::Dispatch(GradingState& state, GradingView& view, std::vector<ProblemSet> sets,
                   std::filesystem::path program_folder, Clock clock)
    : state_(state),
      view_(view),
      sets_(std::move(sets)),
      program_folder_(std::move(program_folder)),
      clock_(std::move(clock)) {}

void Dispatch::StartGrading(const std::filesystem::path& answer_file, int row) {
  // ShowResult lets the view process events in the middle of a run, so a second request can arrive
  // before the first has ended.
  if (running_) return;
  if (answer_file.empty()) return view_.ShowMessage("답안파일을 선택하세요", MessageIcon::kInformation);
  if (row == kNoRow) return view_.ShowMessage("문제유형을 선택하세요", MessageIcon::kInformation);

  // Set only after the checks, so a request with something missing does not count as a run.
  running_ = true;
  view_.SetButtonsEnabled(false);
  GradeSelectedSet(answer_file, row);
  view_.SetButtonsEnabled(true);
  running_ = false;
}

void Dispatch::GradeSelectedSet(const std::filesystem::path& answer_file, int row) {
  // A row outside the list gives no set. That run still resets, shows its message and ends in
  // ShowResult with an empty name.
  const ProblemSet* set = row >= 0 && row < std::ssize(sets_) ? &sets_[row] : nullptr;
  try {
    Reset(answer_file);
    if (!set) {
      view_.ShowMessage("해당하는 문제가 없습니다", MessageIcon::kNone);
    } else if (set->IsSeparator()) {
      // A separator row ends the run after the reset, without a result.
      return;
    } else {
      // Has to follow Reset, which would wipe it.
      state_.set_text = set->text;
      RunDriver(*set, answer_file);
    }
  } catch (const std::exception& failure) {
    return CleanUpAfterGradingError(failure.what());
  }
  ShowResult(set ? set->text : "");
}

void Dispatch::Reset(const std::filesystem::path& answer_file) {
  platform::SetAttributesNormal(answer_file);
  state_ = GradingState();
  view_.SetStatusVisible(true);
  view_.ShowState(state_);
}

void Dispatch::RunDriver(const ProblemSet& set, const std::filesystem::path& answer_file) {
  Run run{.state = state_,
          .view = view_,
          .answer_file = answer_file,
          .key_file = GetAnswerKeyPath(program_folder_, set.text),
          .now = clock_()};
  // A key without a password grades without the settings.
  try {
    run.password = platform::Settings(program_folder_ / platform::kSettingsFileName)
                       .Read(kPasswordSection, AnswerKeyName(set.text));
  } catch (const platform::FileError& failure) {
    // The failure is passed on with the run rather than ending it here. Other exceptions go on to
    // GradeSelectedSet.
    run.password_failure = failure.what();
  }
  set.GradeExamSet(run);
}

void Dispatch::ShowResult(std::string_view set_text) {
  // Only a folder goes, and only an empty one.
  const std::filesystem::path temp = program_folder_ / "temp";
  std::error_code ignored;
  // symlink_status does not follow links, so a link to a folder stays. Removing a folder with
  // contents fails, and that error is dropped.
  if (is_directory(symlink_status(temp, ignored))) remove(temp, ignored);

  view_.ShowState(state_);
  view_.ProcessEvents();
  view_.SetHourglass(false);
  view_.ShowResult(ResultText(set_text, state_.boxes), state_.stamp);
}

void Dispatch::CleanUpAfterGradingError(std::string_view reason) {
  // Closes the books but keeps the rest of the state, so the view shows how far grading came.
  state_.books.Close();
  view_.ShowState(state_);
  view_.SetHourglass(false);
  view_.ShowMessage(std::string(kGradingError) + "\n\n" + std::string(reason), MessageIcon::kCritical);
}

}  // namespace grading
