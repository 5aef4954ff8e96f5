#include "platform/files.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace platform {
namespace {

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

}  // namespace
}  // namespace platform
