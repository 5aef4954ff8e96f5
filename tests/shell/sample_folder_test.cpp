/*
 * Checks how the installed sample folder is copied to the working folder on the desktop, and which
 * folder the open dialog starts in. The copy leaves existing files alone and hides the installed
 * folder once it has succeeded; after a failure that folder stays visible and the next call tries
 * again. The tests run in a temporary home, which HOME must name before the code under test looks
 * for the desktop.
 */
#include "shell/sample_folder.h"

#include <gtest/gtest.h>

#include "platform/file_attributes.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class SampleFolderTest : public testing::Test {
 protected:
  SampleFolderTest() {
    test::WriteFile(installed_ / "예제/1회.xls", "first");
    test::WriteFile(installed_ / "예제/2회.xls", "second");
  }

  const test::TemporaryFolder home_;
  const test::ScopedVariable home_variable_{"HOME", home_.path()};
  const test::ScopedVariable configuration_{"XDG_CONFIG_HOME", std::nullopt};
  const fs::path installed_ = home_ / "Desktop/[2007컴활3급실기예제&정답파일]";
  const fs::path working_ = home_ / "Desktop/2007컴활3급실기예제&정답파일";
};

TEST_F(SampleFolderTest, IsCopiedOnceAndSparesTheCandidatesWork) {
  test::WriteFile(working_ / "예제/1회.xls", "my work");
  CopySampleFolderOnce();
  EXPECT_EQ(test::ReadFile(working_ / "예제/1회.xls"), "my work");
  EXPECT_EQ(test::ReadFile(working_ / "예제/2회.xls"), "second");
  EXPECT_TRUE(platform::IsHidden(installed_));

  // The candidate may delete the working folder for good: a later call must not bring it back.
  fs::remove_all(working_);
  CopySampleFolderOnce();
  EXPECT_FALSE(exists(working_));
}

TEST_F(SampleFolderTest, AFailedCopyIsTriedAgainAtTheNextStart) {
  // A file at this path keeps the folder of the same name from being created, so the copy cannot
  // be completed.
  test::WriteFile(working_ / "예제", "a file where a folder belongs");
  CopySampleFolderOnce();
  EXPECT_FALSE(platform::IsHidden(installed_));

  fs::remove(working_ / "예제");
  CopySampleFolderOnce();
  EXPECT_EQ(test::ReadFile(working_ / "예제/1회.xls"), "first");
  EXPECT_TRUE(platform::IsHidden(installed_));
}

TEST_F(SampleFolderTest, TheOpenDialogStartsInTheWorkingFolderWhileItIsVisible) {
  // Before the copy there is no working folder, so the fallback is given back, just as for a
  // hidden one below.
  EXPECT_EQ(AnswerStartFolder("/program"), "/program");
  CopySampleFolderOnce();
  EXPECT_EQ(AnswerStartFolder("/program"), working_);
  platform::Hide(working_);
  EXPECT_EQ(AnswerStartFolder("/program"), "/program");
}

}  // namespace
}  // namespace shell
