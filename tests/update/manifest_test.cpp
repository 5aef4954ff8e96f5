/*
 * Checks the rules that the builder and the client share: how a manifest is read and written,
 * which texts are signed, which paths are accepted and how versions compare. The manifest tests go
 * through real files in a temporary folder, while the path and version rules are called directly.
 * A last test covers the AutoUpgrade switch in Update.ini.
 */
#include "update/manifest.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "update/update_settings.h"

namespace update {
namespace {

TEST(UpdateManifestTest, ReadingSkipsGapsAndStopsAtOneHundred) {
  const test::TemporaryFolder folder;
  // Sections are joined by the number in the key, not by position: File100 becomes the second
  // entry and still gets its own digest. The empty File2 is skipped, "0012" reads as decimal 12,
  // and "1x2" leaves the size unset.
  test::WriteFile(folder / kManifestName,
                  "[UpGrade]\r\nFile100=last\r\nFile101=beyond\r\nFile1= data\\sub\\a.xls \r\nFile2=\r\n"
                  "[Signature]\r\nFile100=digest\r\n[Size]\r\nFile1=0012\r\nFile100=1x2\r\n");

  const UpdateManifest manifest = ReadManifest(folder / kManifestName);

  EXPECT_EQ(manifest.version, "");
  ASSERT_EQ(manifest.files.size(), 2u);
  EXPECT_EQ(manifest.files[0].FolderPart(), "data\\sub");
  EXPECT_EQ(manifest.files[0].FileName(), "a.xls");
  EXPECT_EQ(manifest.files[1].path, "last");
  EXPECT_EQ(manifest.files[1].sha256, "digest");
  EXPECT_EQ(manifest.files[0].size, 12u);
  EXPECT_EQ(manifest.files[1].size, std::nullopt);
}

TEST(UpdateManifestTest, SizesAreSignedApartFromTheTextThatEarlierInstallationsCheck) {
  const test::TemporaryFolder folder;
  UpdateManifest manifest = {.version = "20070101", .files = {{"update.exe", "d1", 7}, {"data\\a.xls", "d2", 0}}};
  // The two texts differ in their first line as well as in the size lines, so a signature of one
  // cannot pass for the other.
  EXPECT_EQ(SignedText(manifest), "Sollimark update\n20070101\nd1\nupdate.exe\nd2\ndata\\a.xls\n");
  EXPECT_EQ(SizedText(manifest), "Sollimark update with sizes\n20070101\nd1\n7\nupdate.exe\nd2\n0\ndata\\a.xls\n");

  manifest.signature = "old";
  manifest.size_signature = "new";
  WriteManifest(manifest, folder / kManifestName);
  const UpdateManifest read = ReadManifest(folder / kManifestName);
  EXPECT_EQ(SizedText(read), SizedText(manifest));
  EXPECT_EQ(read.signature, "old");
  EXPECT_EQ(read.size_signature, "new");

  // One entry without a size is enough to leave no sized text at all.
  manifest.files[1].size.reset();
  EXPECT_EQ(SizedText(manifest), std::nullopt);
}

TEST(UpdateManifestTest, OnlyPlainRelativePathsAreSafe) {
  std::string longest;
  // The limit counts characters, not bytes: 254 syllables are 762 bytes and pass, while one more
  // letter fails below.
  for (int count = 0; count < 254; ++count) longest += "가";
  for (const std::string path : {"update.exe", "[정답&예제]\\a b|c;%0a.xls", "..a\\.hidden", longest.c_str()}) {
    EXPECT_TRUE(IsSafeEntry(path)) << path;
  }
  // Dots are refused only as a whole path component; "..a" above is an ordinary name.
  for (const std::string path : {"", "..", "..\\a", "a\\..\\..\\b", "../a", "a\\.", "a\\", "\\a", "/etc/a",
                                 "\\\\host\\a", "C:a", "C:\\a", "a\rDELE b", "a\nDELE b", " a"}) {
    EXPECT_FALSE(IsSafeEntry(path)) << path;
  }
  EXPECT_FALSE(IsSafeEntry(longest + "a"));
}

TEST(UpdateManifestTest, VersionsCompareByTheirLeadingNumber) {
  // "10" against "9" and "2" against "0001" would come out wrong as text, and the long number
  // would overflow 64 bits. "v2" has no leading number and ranks below "1".
  const std::pair<const char*, const char*> later_and_earlier[] = {
      {"20070102", "20070101"}, {"10", "9"}, {"1", "v2"}, {"2", "0001"}, {"99999999999999999999999", "20070101"}};
  for (const auto& [later, earlier] : later_and_earlier) {
    EXPECT_TRUE(IsNewerVersion(later, earlier)) << later;
    EXPECT_FALSE(IsNewerVersion(earlier, later)) << later;
  }
  // The suffix is ignored, so these two count as equal.
  EXPECT_FALSE(IsNewerVersion("20070101b", "20070101"));
}

TEST(UpdateSettingsTest, AutoUpgradeNeedsTrueWithItsCapital) {
  const test::TemporaryFolder folder;
  UpdateSettings settings(folder.path());
  EXPECT_FALSE(settings.AutoUpgrade());
  // The value only has to contain "True", in that letter case.
  for (const auto& [value, is_on] : {std::pair("true", false), std::pair("so True!", true)}) {
    test::WriteFile(folder / "Update.ini", std::string("[Update]\nAutoUpgrade=") + value);
    EXPECT_EQ(settings.AutoUpgrade(), is_on) << value;
  }
  // The file last said on, so turning it off first makes both writes real changes.
  for (const bool is_on : {false, true}) {
    settings.SetAutoUpgrade(is_on);
    EXPECT_EQ(settings.AutoUpgrade(), is_on);
  }
}

}  // namespace
}  // namespace update
