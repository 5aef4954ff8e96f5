#pragma once

#include <chrono>
#include <filesystem>

#include "update/update_view.h"

namespace update {

// The status line's text from the start of a run; also what a command that must wait for the run is told.
inline constexpr char kCheckingForUpdate[] = "업데이트 파일을 확인중입니다. 잠시만 기다리세요.....";

// The test folder is the one to use while the maintainer's Chk_test is visible.
enum class ServerFolder { kNormal, kTest };

// Brings the program up to date from the FTP server that the settings beside it name.
class UpdateClient {
 public:
  static constexpr std::chrono::seconds kDefaultTimeout{30};

  // `program` is the running program's full path; `timeout` is how long the server may stay silent.
  UpdateClient(UpdateView& view, std::filesystem::path program, std::chrono::milliseconds timeout = kDefaultTimeout);

  // One run: version check, question, download, verification, hand-over. Failures are shown, not thrown. A call while
  // a run is in progress is ignored.
  void RunUpdate(ServerFolder folder);

  // A run lets window messages through, so the window must hold back commands that would disturb it.
  bool is_running() const { return is_running_; }

 private:
  UpdateView& view_;
  std::filesystem::path program_;
  std::chrono::milliseconds timeout_;
  bool is_running_ = false;
};

}  // namespace update
