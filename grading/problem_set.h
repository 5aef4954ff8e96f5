#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "grading/run.h"

namespace grading {

// A row of the problem-set list.
struct ProblemSet {
  bool IsSeparator() const { return !GradeExamSet; }

  std::string text;
  // The set's driver. What it throws ends the run in the dispatch's clean-up.
  std::function<void(Run&)> GradeExamSet;
};

// The section of the settings file that holds each answer key's password under the key's name.
inline constexpr char kPasswordSection[] = "Password";

// "3급기출문제1회" for the list text "기출문제 1회(2005년 1회 시행)".
std::string AnswerKeyName(std::string_view set_text);

std::filesystem::path GetAnswerKeyPath(const std::filesystem::path& program_folder, std::string_view set_text);

}  // namespace grading
