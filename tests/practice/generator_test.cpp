/*
 * Runs the generator as a separate process on a temporary program folder, then grades the samples
 * it made through the same dispatch that takes a row of the problem set list. Build can be called
 * again on the same folder and ledger path, which is how the second test finds out what a later
 * run keeps and what it makes anew.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "grading/dispatch.h"
#include "platform/settings.h"
#include "problem_sets/list.h"
#include "tests/support/files.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class Generator : public testing::Test {
 protected:
  void Build() {
    // GENERATOR is a string literal joined to its neighbours. The single quotes keep the shell
    // from splitting the program folder's name at its space.
    const std::string command = "'" GENERATOR "' '" + program_.string() + "' '" + (folder_ / "ledger").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  std::string TotalOf(int row, const fs::path& answer) {
    grading::GradingState state;
    grading::GradingView no_window;
    grading::Dispatch(state, no_window, problem_sets::ProblemSets(), program_).StartGrading(answer, row);
    return state.boxes.Label4();
  }

  const TemporaryFolder folder_;
  const fs::path program_ = folder_ / "채점 프로그램";
  const fs::path samples_ = program_ / "[2007컴활3급실기예제&정답파일]";
  const fs::path settings_file_ = program_ / platform::kSettingsFileName;
};

TEST_F(Generator, MakesForEverySetAKeyThatOpensOnlyWithItsOwnPasswordAndTheSamples) {
  Build();
  EXPECT_EQ(fs::status(settings_file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  std::set<std::string> passwords;
  for (int row = -1; const grading::ProblemSet& set : problem_sets::ProblemSets()) {
    // Separators count as rows too, since StartGrading takes the index in the whole list. The
    // increment therefore comes before they are skipped.
    ++row;
    if (set.IsSeparator()) continue;
    SCOPED_TRACE(set.text);
    const std::string name = grading::AnswerKeyName(set.text);
    passwords.insert(platform::Settings(settings_file_).Read(grading::kPasswordSection, name));
    EXPECT_EQ(TotalOf(row, samples_ / "정답" / (name + ".xls")), "100.00");
    EXPECT_THAT(TotalOf(row, samples_ / "예제" / (name + ".xls")), testing::AnyOf("0.00", "3.00"));
    EXPECT_THAT(ReadFile(samples_ / "문제" / (name + ".html")), testing::HasSubstr("../예제/" + name + ".xls"));
    EXPECT_THROW(excel::Application().Open(grading::GetAnswerKeyPath(program_, set.text)), excel::Error);
  }
  // A repeated password would make the set smaller than 21, so its size also proves that no two
  // keys share one.
  EXPECT_THAT(passwords, testing::AllOf(testing::SizeIs(21), testing::Each(testing::SizeIs(6))));
}

TEST_F(Generator, LaterBuildsKeepTheSettingsAndWhatWasChangedByHand) {
  Build();
  platform::Settings(settings_file_).Write("Update", "AutoUpgrade", "True");
  const std::string settings = ReadFile(settings_file_);
  const fs::path own_key = program_ / "정답/3급기초다지기1회.xls";
  const fs::path answer = samples_ / "예제/3급기출문제2회.xls";
  WriteFile(own_key, "a teacher's key");
  WriteFile(answer, "a candidate's work");

  Build();
  EXPECT_EQ(ReadFile(settings_file_), settings);
  EXPECT_EQ(ReadFile(own_key), "a teacher's key");
  EXPECT_EQ(ReadFile(answer), "a candidate's work");

  // Without the settings file the passwords are gone, so the next build has to choose new ones and
  // write the keys again to match. The key graded here is not the one overwritten by hand above.
  fs::remove(settings_file_);
  Build();
  EXPECT_EQ(TotalOf(14, samples_ / "정답/3급합격다지기1회.xls"), "100.00") << "the key follows its new password";
}

}  // namespace
}  // namespace test
