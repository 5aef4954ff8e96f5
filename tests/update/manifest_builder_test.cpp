/*
 * Runs BuildManifest against a temporary program folder and checks the manifest it writes, or the
 * single critical message it gives when it refuses. The fixture supplies a signing key, an
 * Update.ini that names it, and an Upgrade folder that the fake window returns as the user's
 * choice. Each test arranges files, settings or permissions first, then calls Build or
 * ExpectRefusal, which read the window's messages and the folder afterwards.
 */
#include "update/manifest_builder.h"

#include <gmock/gmock.h>

#include "platform/folders.h"
#include "platform/settings.h"
#include "tests/support/environment.h"
#include "tests/update/fake_window.h"
#include "tests/update/keys.h"
#include "update/manifest.h"

namespace update {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kDone[] = "업데이트 생성파일 완료";

class UpdateBuilderTest : public testing::Test {
 protected:
  UpdateBuilderTest() {
    test::MakeKey(program_ / "key.pem");
    // The name is relative, and the key lies in the program folder rather than the working
    // directory, so the builder has to resolve it there.
    settings_.Write("Update", "SigningKey", "key.pem");
    fs::create_directory(upgrade_);
    window_.chosen_folder = upgrade_;
  }

  // Exchanging the messages for an empty list lets a test build several times and see only the
  // latest run's messages.
  std::vector<std::string> Build() {
    BuildManifest(window_, program_.path());
    return std::exchange(window_.messages, {});
  }

  // Besides the one message, no entry of the folder may have the manifest's name in its path, so a
  // refusal must also clear away a manifest from an earlier build.
  void ExpectRefusal(const std::string& reason) {
    EXPECT_THAT(Build(), ElementsAre(AllOf(StartsWith("critical: "), HasSubstr(reason))));
    EXPECT_THAT(platform::ListFolder(upgrade_), testing::Each(testing::Not(HasSubstr(kManifestName))));
  }

  // Declared first because settings_, upgrade_ and manifest_ are initialised from it, in
  // declaration order.
  test::TemporaryFolder program_;
  platform::Settings settings_{program_ / "Update.ini"};
  fs::path upgrade_ = program_ / "Upgrade";
  fs::path manifest_ = upgrade_ / kManifestName;
  test::FakeWindow window_;
};

TEST_F(UpdateBuilderTest, ListsFilesButNeitherFoldersNorTheOldManifest) {
  test::WriteFile(upgrade_ / "update.exe", "");
  test::WriteFile(upgrade_ / ".data/정답/a|b.xls", "abc");
  test::WriteFile(upgrade_ / "version.ini", "[UpGrade]\nFile3=old");
  // Appending "" adds a trailing separator, which must not leak into the listed relative paths.
  window_.chosen_folder = upgrade_ / "";

  ASSERT_THAT(Build(), ElementsAre(kDone));

  EXPECT_EQ(window_.browser_start, upgrade_);
  // The blank line right after File2 proves that there is no third entry, neither the old File3
  // nor version.ini itself.
  EXPECT_THAT(
      test::ReadFile(manifest_),
      testing::ContainsRegex("^\\[UpGrade]\nVersion=20[0-9]{2}[01][0-9][0-3][0-9]\nFile1=[^\n]+\nFile2=[^\n]+\n\n"));
  EXPECT_THAT(
      ReadManifest(manifest_).files,
      testing::UnorderedElementsAre(
          FieldsAre("update.exe", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", 0u),
          FieldsAre(".data\\정답\\a|b.xls", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 3u)));
}

TEST_F(UpdateBuilderTest, CancellingChangesNothing) {
  test::WriteFile(manifest_, "old");
  window_.chosen_folder.clear();

  EXPECT_THAT(Build(), IsEmpty());
  EXPECT_EQ(test::ReadFile(manifest_), "old");
}

TEST_F(UpdateBuilderTest, TakesFromNoneToOneHundredFiles) {
  EXPECT_THAT(Build(), ElementsAre(kDone));
  for (int number = 1; number <= 100; ++number) test::WriteFile(upgrade_ / "data" / std::to_string(number), "");
  // The first build left a manifest in the folder; it must not count as a file, or these hundred
  // would be one too many.
  EXPECT_THAT(Build(), ElementsAre(kDone));
  EXPECT_EQ(ReadManifest(manifest_).files.size(), 100u);

  test::WriteFile(upgrade_ / "one more", "");
  ExpectRefusal("100개");
}

TEST_F(UpdateBuilderTest, RefusesAManifestLargerThanAClientTakes) {
  std::string level;
  // A syllable takes 3 bytes in UTF-8, so a level is 240 bytes and each path over 720. A hundred
  // paths pass 72,000 bytes, above the 64 KiB cap, while the file count and path lengths stay
  // allowed.
  for (int count = 0; count < 80; ++count) level += "가";
  for (int number = 1; number <= 100; ++number) {
    test::WriteFile(upgrade_ / (std::to_string(number) + level) / level / level, "");
  }
  ExpectRefusal(std::to_string(kMaxManifestSize) + "바이트까지만");
}

TEST_F(UpdateBuilderTest, NeedsAUsableSigningKey) {
  test::MakeKey(program_ / "other.pem", "-algorithm ed448");
  test::MakeKey(program_ / "locked.pem", "-algorithm ed25519 -aes256 -pass pass:word");
  // The locked key has the right algorithm but is encrypted, and gets the same reason as the ed448
  // one.
  for (const auto& [key, reason] : {std::pair("", "SigningKey"), std::pair("missing.pem", "missing.pem"),
                                    std::pair("other.pem", "Ed25519"), std::pair("locked.pem", "Ed25519")}) {
    settings_.Write("Update", "SigningKey", key);
    ExpectRefusal(reason);
  }
}

TEST_F(UpdateBuilderTest, RefusesWhatAClientCouldNotFetch) {
  // In a manifest the backslash would read as a folder separator, the line break would start
  // another entry, and the trailing blank would be trimmed.
  for (const std::string name : {"a\\b", "a\nFile9=b", "blank "}) {
    test::WriteFile(upgrade_ / name, "");
    ExpectRefusal(name);
    fs::remove(upgrade_ / name);
  }
}

TEST_F(UpdateBuilderTest, RefusesATooLargeFileWithoutReadingIt) {
  test::WriteFile(upgrade_ / "update.exe", "");
  test::WriteFile(upgrade_ / "data/large", "");
  fs::resize_file(upgrade_ / "data/large", kMaxFileSize + 1);  // Sparse: it takes no room on the disk.
  const long growth = test::PeakGrowthKiB([&] { ExpectRefusal("업데이트로 보내기에 너무 큰 파일입니다: data/large"); });
  EXPECT_LT(growth, 16 << 10) << "KiB more at the peak";
}

TEST_F(UpdateBuilderTest, RefusesLinksToFilesAsToFolders) {
  test::WriteFile(upgrade_ / "update.exe", "");
  // "." resolves to the link's own folder, and the program folder contains Upgrade, so following
  // either would loop.
  const std::pair<fs::path, bool> targets[] = {
      {program_ / "Update.ini", false}, {upgrade_ / "update.exe", false}, {".", true}, {program_.path(), true}};
  for (const auto& [target, is_folder] : targets) {
    SCOPED_TRACE(target);
    is_folder ? fs::create_directory_symlink(target, upgrade_ / "link") : fs::create_symlink(target, upgrade_ / "link");
    ExpectRefusal("읽을 수 있는 파일이나 폴더가 아닙니다: " + (upgrade_ / "link").string());
    fs::remove(upgrade_ / "link");
  }
}

TEST_F(UpdateBuilderTest, ReportsAFolderThatCannotBeReadOrWritten) {
  // Opened up so that the later failures come from the folder under test, not from the settings or
  // the key.
  for (const fs::path& path : {program_.path(), program_ / "Update.ini", program_ / "key.pem"}) {
    fs::permissions(path, fs::perms::all);
  }
  fs::create_directory(upgrade_ / "closed");
  fs::permissions(upgrade_ / "closed", fs::perms::none);
  fs::permissions(upgrade_, fs::perms::all);
  const test::OrdinaryUser user;
  ExpectRefusal("closed");
  fs::remove(upgrade_ / "closed");

  // upgrade_ changes too, because ExpectRefusal lists that folder.
  window_.chosen_folder = upgrade_ = upgrade_ / "read-only";
  fs::create_directory(upgrade_);
  fs::permissions(upgrade_, fs::perms::owner_write, fs::perm_options::remove);
  ExpectRefusal("파일을 쓸 수 없습니다");
}

}  // namespace
}  // namespace update
