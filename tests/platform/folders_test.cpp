/*
 * Lists, copies and moves a small tree of one file at the top and one in a subfolder. The copying
 * tests send it to a target whose parent does not exist at first, then compare names and contents
 * on both sides. CopyFolderTree reports by its boolean whether the copy is complete, so a partial
 * copy is judged by that result and by what a later call adds.
 */
#include "platform/folders.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> NamesBelow(const fs::path& root) {
  std::vector<std::string> names;
  // The path is cut by its text alone, so a link keeps its own name instead of that of the folder
  // it leads to.
  for (const fs::path& entry : ListFolderTree(root)) names.push_back(entry.lexically_relative(root));
  return names;
}

class FoldersTest : public testing::Test {
 protected:
  FoldersTest() {
    test::WriteFile(source_ / ".a|b", "top");
    test::WriteFile(source_ / "예제/1회.xls", "start");
  }

  test::OrdinaryUser user_;
  test::TemporaryFolder folder_;
  fs::path source_ = folder_ / "source";
  fs::path target_ = folder_ / "new/target";
};

TEST_F(FoldersTest, AFolderIsFollowedByItsTreeAndALoopIsNot) {
  fs::create_directory_symlink("..", source_ / "loop");

  const std::vector<std::string> names = NamesBelow(source_);
  ASSERT_THAT(names, UnorderedElementsAre(".a|b", "예제", "예제/1회.xls", "loop"));
  // The folder must stand directly before its file. The match above leaves the order of siblings
  // open.
  EXPECT_EQ(std::ranges::find(names, "예제") + 1, std::ranges::find(names, "예제/1회.xls"));
  EXPECT_EQ(ListFolderTree(source_ / ""), ListFolderTree(source_));
  EXPECT_THAT(ListFolderTree(folder_ / "missing", {"before"}), ElementsAre(fs::path("before")));
}

TEST_F(FoldersTest, CopyingReplacesOnlyTheLeadingRootAndKeepsLinks) {
  // Repeats the source's own path inside the source, as in /t/source/t/source/deep. Replacing
  // every occurrence of the root, not just the leading one, would send this file elsewhere.
  const fs::path root_again = source_.relative_path() / "deep";
  test::WriteFile(source_ / root_again, "deep");
  fs::create_directory_symlink("..", source_ / "loop");

  ASSERT_TRUE(CopyFolderTree(source_ / "", target_));

  EXPECT_THAT(NamesBelow(target_), testing::UnorderedElementsAreArray(NamesBelow(source_)));
  EXPECT_EQ(test::ReadFile(target_ / root_again), "deep");
  EXPECT_EQ(fs::read_symlink(target_ / "loop"), "..");
}

TEST_F(FoldersTest, AnExistingFileIsReplacedOnlyOnRequest) {
  test::WriteFile(target_ / "예제/1회.xls", "work");

  EXPECT_TRUE(CopyFolderTree(source_, target_));
  EXPECT_EQ(test::ReadFile(target_ / "예제/1회.xls"), "work");
  EXPECT_EQ(test::ReadFile(target_ / ".a|b"), "top");

  EXPECT_TRUE(CopyFolderTree(source_, target_, {.replace_existing = true}));
  EXPECT_EQ(test::ReadFile(target_ / "예제/1회.xls"), "start");
}

TEST_F(FoldersTest, AnIncompleteCopyIsReportedAndCanBeCompleted) {
  for (const fs::path& unreadable : {source_, source_ / "예제", source_ / "예제/1회.xls"}) {
    fs::permissions(unreadable, fs::perms::none);
    EXPECT_FALSE(CopyFolderTree(source_, target_)) << unreadable;
    fs::permissions(unreadable, fs::perms::owner_all);
  }
  // An empty folder now blocks the file's place. This needs the target's 예제 to exist without the
  // file, which is how the rounds above leave it.
  fs::create_directory(target_ / "예제/1회.xls");
  EXPECT_FALSE(CopyFolderTree(source_, target_));
  fs::remove(target_ / "예제/1회.xls");

  EXPECT_TRUE(CopyFolderTree(source_, target_));
  EXPECT_THAT(NamesBelow(target_), UnorderedElementsAre(".a|b", "예제", "예제/1회.xls"));
}

TEST_F(FoldersTest, AMissingSourceCreatesNothing) {
  EXPECT_TRUE(CopyFolderTree(folder_ / "missing", target_));
  EXPECT_FALSE(fs::exists(target_.parent_path()));
}

TEST_F(FoldersTest, SkippedFilesLeaveTheirFoldersAndCountAsProgress) {
  std::vector<std::string> steps;
  const auto record = [&](int index, int count) {
    steps.push_back(std::to_string(index) + "/" + std::to_string(count));
  };

  EXPECT_TRUE(CopyFolderTree(source_, target_, {.skip_text = ".XLS", .on_progress = record}));

  EXPECT_THAT(NamesBelow(target_), UnorderedElementsAre(".a|b", "예제"));
  // The tree has three entries, and the skipped .xls still counts, so the total is 3 and the index
  // runs from 0 to 2. The skip text matches although its case differs.
  EXPECT_THAT(steps, ElementsAre("0/3", "1/3", "2/3"));
}

TEST_F(FoldersTest, MovingEmptiesTheSourceButNeverOntoItself) {
  // The refused move must also leave the files alone, or the next move would have nothing to bring
  // to the target.
  EXPECT_FALSE(CopyFolderTree(source_, source_, {.replace_existing = true, .move = true}));
  EXPECT_TRUE(CopyFolderTree(source_, target_, {.move = true}));

  EXPECT_TRUE(fs::is_empty(source_));
  EXPECT_EQ(test::ReadFile(target_ / "예제/1회.xls"), "start");
}

}  // namespace
}  // namespace platform
