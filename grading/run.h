#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "grading/view.h"

namespace grading {

inline constexpr std::string_view kDisqualified = "실격";
inline constexpr std::string_view kGradingError = "잘못된 문제유형선택 및 오류 등의 이유로 오류가 발생하였습니다";

// What the dispatch hands to the driver of a problem set.
struct Run {
  // Lists a deduction under the present section and item; it changes no score. Without a tag, the reason names the
  // key's worksheet. Before the first section only the disqualification is listed.
  void RecordDeduction(float points, std::string_view message, std::string_view tag = {});

  // Sets the pass stamp for "합격", the fail stamp for any other text.
  void ShowPassFailPicture(std::string_view result);

  GradingState& state;
  GradingView& view;
  std::filesystem::path answer_file;
  std::filesystem::path key_file;
  std::string password;
  // One moment for both workbooks, so that TODAY cannot differ between them.
  excel::LocalTime now;
  // Why the password could not be read from the settings, empty when it could. Only a file that needs one fails so.
  std::string password_failure;
};

}  // namespace grading
