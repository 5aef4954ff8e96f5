#include "platform/files.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The bound holds however large the file has become since its size was looked at.
TEST(ReadFileStartTest, ReadsNoFurtherThanTheBound) {
  const test::TemporaryFolder folder;
  const std::string block(64 << 10, 'x');
  test::WriteFile(folder / "file", block + "0123");
  const std::pair<size_t, std::string> cases[] = {{0, ""},
                                                  {2, "xx"},
                                                  {block.size() + 2, block + "01"},
                                                  {block.size() + 4, block + "0123"},
                                                  {block.size() + 5, block + "0123"}};
  for (const auto& [bound, bytes] : cases) {
    SCOPED_TRACE(bound);
    EXPECT_EQ(ReadFileStart(folder / "file", bound), bytes);
  }
  EXPECT_EQ(ReadFile(folder / "file"), block + "0123");
  EXPECT_THROW(ReadFileStart(folder / "missing", 1), FileError);
}

// What a run of the update stored is taken back so: a link that was put on the way meanwhile deletes nothing, and one
// in the file's place goes itself.
TEST(RemoveFileBelowTest, DeletesNothingThroughALink) {
  const test::TemporaryFolder folder;
  test::WriteFile(folder / "outside/b", "mine");
  fs::create_directory(folder / "root");
  fs::create_directory_symlink(folder / "outside", folder / "root/a");
  fs::create_symlink(folder / "outside/b", folder / "root/b");

  RemoveFileBelow(folder / "root", "a/b");
  RemoveFileBelow(folder / "root", "b");

  EXPECT_EQ(test::ReadFile(folder / "outside/b"), "mine");
  EXPECT_TRUE(fs::is_symlink(folder / "root/a"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "root/b")));
}

}  // namespace
}  // namespace platform
