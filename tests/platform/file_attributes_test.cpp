/*
 * Exercises hiding and normal attributes on real files in a temporary folder. Hidden names are
 * lines of the folder's `.hidden` file, so the tests write that list and read it back, while the
 * owner's right to write is checked in the file's mode bits.
 */
#include "platform/file_attributes.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileAttributesTest : public testing::Test {
 protected:
  test::OrdinaryUser user_;
  test::TemporaryFolder folder_;
  fs::path list_ = folder_ / ".hidden";
  fs::path file_ = folder_ / "답안.xls";
};

TEST_F(FileAttributesTest, HidingAddsTheWholeNameOnceAndKeepsTheOthers) {
  // This entry begins with the name hidden below and has no newline at its end. A match on part of
  // a line would report the name as hidden too early, and a bare append would join both names on
  // one line.
  test::WriteFile(list_, "[예제] 2");
  EXPECT_FALSE(IsHidden(folder_ / "[예제]"));
  EXPECT_TRUE(IsHidden(folder_ / ".dotted"));

  Hide(folder_ / "[예제]/");
  Hide(folder_ / "[예제]");

  EXPECT_TRUE(IsHidden(folder_ / "[예제]"));
  EXPECT_EQ(test::ReadFile(list_), "[예제] 2\n[예제]\n");
}

TEST_F(FileAttributesTest, NormalMeansWritableByTheOwnerOnlyAndNotHidden) {
  test::WriteFile(file_, "");
  test::WriteFile(list_, "other\n답안.xls\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);

  SetAttributesNormal(file_);

  EXPECT_EQ(fs::status(file_).permissions(), kOwnerOnly | fs::perms::group_read);
  EXPECT_EQ(test::ReadFile(list_), "other\n");
}

TEST_F(FileAttributesTest, OnlyAMissingFileCannotBeSetToNormal) {
  EXPECT_THAT([&] { SetAttributesNormal(file_); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("파일을 찾을 수 없습니다")));

  fs::create_symlink("/etc/passwd", file_);  // Readable, and not ours to change.
  Hide(file_);
  fs::permissions(folder_.path(), fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_NO_THROW(SetAttributesNormal(file_));
  fs::permissions(folder_.path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace platform
