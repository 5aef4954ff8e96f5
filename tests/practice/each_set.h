#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "grading/state.h"
#include "problem_sets/exam_set.h"
#include "resources/practice/practice_set.h"
#include "tests/support/files.h"

namespace grading {

// Lets a failing test show the rows.
void PrintTo(const DeductionRow& row, std::ostream* out);

}  // namespace grading

namespace test {

// The fixture of the tests that run once for each practice set.
class EachSet : public testing::TestWithParam<int> {
 protected:
  static constexpr char kPassword[] = "k3y9Pw";

  // Writes the set's answer key into a folder of the test's own.
  EachSet();

  std::filesystem::path Save(const excel::model::Book& book, const std::string& name) const;
  // One run of `exam_` against that key.
  grading::GradingState Grade(const std::filesystem::path& answer, excel::LocalTime when) const;

  const TemporaryFolder folder_;
  const excel::LocalTime now_ = excel::CurrentLocalTime();
  const practice::PracticeSet set_;
  const std::filesystem::path key_ = folder_ / "key.xls";
  problem_sets::ExamSet exam_;
};

}  // namespace test
