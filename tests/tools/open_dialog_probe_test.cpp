#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/files.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::_;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Runs the probe on a screen of its own, with the folders for temporary files in the test's folder.
class OpenDialogProbe : public testing::Test {
 protected:
  OpenDialogProbe() { fs::create_directory(temporary_); }

  // The exit status, the standard output and the standard error. A probe that hangs is stopped after 30 seconds.
  std::tuple<int, std::string, std::string> Probe(const std::string& arguments) {
    const std::string command = "cd '" + folder_.path().string() + "' && TMPDIR='" + temporary_.string() +
                                "' XDG_RUNTIME_DIR='" + runtime_.path().string() +
                                "' QT_QPA_PLATFORM=offscreen timeout 30 '" OPEN_DIALOG_PROBE "' " + arguments +
                                " >out 2>err";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadFile(folder_ / "out"), ReadFile(folder_ / "err")};
  }

  // What the probe left among the temporary files.
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TemporaryFolder folder_;
  TemporaryFolder runtime_;
  const fs::path temporary_ = folder_ / "temporary";
};

// Each of these would have kept the dialog from ever listing the rows that the probe waits for, or had no round.
TEST_F(OpenDialogProbe, RefusesWhatItCannotMeasureWithItsUsageBeforeMakingAnything) {
  for (const std::string arguments :
       {"x", "1e3", "-1", "99999999999", "10 -1", "10 6", "10 20", "10 5 0", "10 5 -2", "10 5 1 1"}) {
    EXPECT_THAT(Probe(arguments), FieldsAre(2, "", StartsWith("usage: open_dialog_probe"))) << arguments;
    EXPECT_THAT(Left(), IsEmpty()) << arguments;
  }
}

TEST_F(OpenDialogProbe, MeasuresAHiddenNameForEverySecondFileAndRemovesItsFolder) {
  EXPECT_THAT(Probe("11 6 1"), FieldsAre(0, StartsWith("11 files, 6 names in .hidden, median of 1 rounds\n"), _));
  EXPECT_THAT(Left(), IsEmpty());
}

}  // namespace
}  // namespace test
