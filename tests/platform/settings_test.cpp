/*
 * Reads and writes an ini file through one Settings object, which is made from a path before the
 * file exists. The tests then put text there directly, so each Read has to take the file as it is
 * at that moment. Written results are checked as raw text, permissions and folder contents, and
 * failures by their message and by the old text being intact.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
 protected:
  test::OrdinaryUser user_;
  test::TemporaryFolder folder_;
  fs::path file_ = folder_ / "Update.ini";
  Settings settings_{file_};
};

TEST_F(SettingsTest, ReadsWhatAnEditorWroteAndDefaultsForTheRest) {
  EXPECT_EQ(settings_.Read("Update", "UPDATE_VERSION", "1"), "1");

  // Covers a byte order mark, CRLF line ends, spaces around key and value, and ; and # inside a
  // value. [web] and HOST are asked for below in another case. HOST= is present but empty, so it
  // gives "" and not the default.
  test::WriteFile(file_, "\xEF\xBB\xBF[Password]\r\n3급합격다지기1회 = a;b#=c \r\n[web]\r\nHOST=\r\n");
  EXPECT_EQ(settings_.Read("Password", "3급합격다지기1회"), "a;b#=c");
  EXPECT_EQ(settings_.Read("Password", "3급합격다지기2회", "none"), "none");
  EXPECT_EQ(settings_.Read("Web", "Host", "none"), "");
}

// As for a user of a program folder that belongs to someone else.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNamedAndNotTakenForOneWithoutTheKey) {
  test::WriteFile(file_, "[Password]\n3급합격다지기1회=secret\n");
  fs::permissions(file_, fs::perms::none);
  const std::string reason = "파일을 읽을 수 없습니다: " + file_.string() + " (권한이 없습니다)";
  EXPECT_THAT([&] { settings_.Read("Password", "3급합격다지기1회"); }, ThrowsMessage<FileError>(reason));
  EXPECT_THAT([&] { settings_.Write("Update", "AutoUpgrade", "True"); }, ThrowsMessage<FileError>(reason));
  fs::permissions(file_, kOwnerOnly);
  EXPECT_EQ(test::ReadFile(file_), "[Password]\n3급합격다지기1회=secret\n");
}

TEST_F(SettingsTest, WritingKeepsOtherKeysAndCommentsAndShutsOthersOut) {
  test::WriteFile(file_, "[Update]\n; why\nA=1\nB=2\n\n[비밀]\n키=값\n;Host=old\n");
  fs::permissions(file_, kReadableByAll);

  settings_.Write("Update", "A", "3");

  EXPECT_THAT(test::ReadFile(file_),
              testing::MatchesRegex("\\[Update]\n+; why\nA=3\nB=2\n+\\[비밀]\n키=값\n;Host=old\n"));
  EXPECT_EQ(fs::status(file_).permissions(), kOwnerOnly);
  // The file must be alone in its folder, so a write may leave no temporary file behind.
  EXPECT_THAT(ListFolder(folder_.path()), ElementsAre(file_));
}

TEST_F(SettingsTest, ValuesComeBackAsWrittenAndCannotAddLines) {
  for (const std::string value : {"", " padded ", "a=b;c", "[한글]"}) {
    settings_.Write("S", "Key", value);
    EXPECT_EQ(settings_.Read("S", "Key", "missing"), value);
  }
  EXPECT_THROW(settings_.Write("S", "Key", "1\nPublicKey=theirs"), std::runtime_error);
}

TEST_F(SettingsTest, AFailedWriteSaysWhyAndLosesNothing) {
  test::WriteFile(file_, "[S]\nKey=old\n");
  for (const fs::path& locked : {file_, folder_.path()}) {
    // With the execute bit alone, the file cannot be read. The folder can still be passed through
    // to the file, but takes no new entry, so the second round fails although the file itself is
    // writable.
    fs::permissions(locked, fs::perms::owner_exec);
    EXPECT_THAT([&] { settings_.Write("S", "Other", "new"); }, ThrowsMessage<FileError>(HasSubstr("권한이 없습니다")));
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(test::ReadFile(file_), "[S]\nKey=old\n");
  }
}

}  // namespace
}  // namespace platform
