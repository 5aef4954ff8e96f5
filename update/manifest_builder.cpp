/*
 * Builds the signed manifest for a folder of update files: it lists them, describes each by path,
 * digest and size, signs the result twice and writes it last. Each step throws on what it cannot
 * accept, and BuildManifest alone turns that into a message.
 */
#include "update/manifest_builder.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/folders.h"
#include "update/manifest.h"
#include "update/signature.h"
#include "update/update_settings.h"

namespace update {
namespace {

namespace fs = std::filesystem;

// The local date as eight digits, such as 20240105, so a later day is a greater number. Two
// manifests of one day have equal versions, and a client that has installed the first does not
// take the second for newer.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  return (std::ostringstream() << std::put_time(std::localtime(&now), "%Y%m%d")).str();
}

// Throws rather than leave out what it cannot read: the update would be incomplete without a sign.
std::vector<fs::path> ListFiles(const fs::path& folder) {
  if (!platform::IsReadableFolder(folder)) throw std::runtime_error("폴더를 읽을 수 없습니다: " + folder.string());
  std::vector<fs::path> files;
  for (const fs::path& entry : platform::ListFolderTree(folder)) {
    // A link, to a file as to a folder, could deliver what lies outside the folder.
    std::error_code ignored;
    // The link test comes first because is_regular_file follows links.
    if (!fs::is_symlink(entry, ignored) && fs::is_regular_file(entry, ignored)) {
      files.push_back(entry);
    } else if (fs::is_symlink(entry, ignored) || !platform::IsReadableFolder(entry)) {
      throw std::runtime_error("읽을 수 있는 파일이나 폴더가 아닙니다: " + entry.string());
    }
  }
  return files;
}

ManifestEntry DescribeFile(const fs::path& file, const fs::path& folder) {
  const std::string relative = file.lexically_relative(folder);
  std::string path = relative;
  std::ranges::replace(path, '/', '\\');
  // Where a file's own name may hold "\", it would turn into a folder level. The way back shows
  // it: "a\b" returns as "a/b".
  if (!IsSafeEntry(path) || WithSlashes(path) != relative) {
    throw std::runtime_error("업데이트에 쓸 수 없는 파일 이름입니다: " + relative);
  }
  // The size is looked at before the file is read, and the read stops past the bound should the file grow meanwhile.
  const std::runtime_error too_large("업데이트로 보내기에 너무 큰 파일입니다: " + relative);
  std::error_code unknown_size;
  // On failure file_size returns the largest value, which is above the bound, so the error is
  // tested as well and the read decides.
  if (fs::file_size(file, unknown_size) > kMaxFileSize && !unknown_size) throw too_large;
  // One byte more than allowed tells a file of just the greatest size from a longer one.
  const std::string bytes = platform::ReadFileStart(file, kMaxFileSize + 1);
  if (bytes.size() > kMaxFileSize) throw too_large;
  // Digest and size come from the same bytes and so agree even if the file changes meanwhile.
  return {path, Sha256(bytes), bytes.size()};
}

void WriteSignedManifest(const fs::path& folder, const fs::path& signing_key) {
  // The old manifest goes before the listing, or it would be listed as a file to deliver.
  const fs::path file = platform::FindIgnoringCase(folder, kManifestName);
  std::error_code ignored;
  fs::remove(file, ignored);
  if (signing_key.empty()) throw std::runtime_error("서명 키가 없습니다. Update.ini의 SigningKey를 설정하세요");

  const std::vector<fs::path> files = ListFiles(folder);
  if (files.size() > kMaxManifestFiles) {
    throw std::runtime_error("업데이트 파일은 " + std::to_string(kMaxManifestFiles) + "개까지만 가능합니다 (현재 " +
                             std::to_string(files.size()) + "개)");
  }
  UpdateManifest manifest = {.version = Today()};
  for (const fs::path& listed : files) manifest.files.push_back(DescribeFile(listed, folder));
  manifest.signature = Sign(SignedText(manifest), signing_key);
  // DescribeFile gives each entry a size, so the text is there.
  manifest.size_signature = Sign(*SizedText(manifest), signing_key);
  // Measured only now, as both signatures count towards the size.
  if (const size_t size = TransferSize(manifest); size > kMaxManifestSize) {
    throw std::runtime_error("업데이트 목록(" + std::string(kManifestName) + ")은 " + std::to_string(kMaxManifestSize) +
                             "바이트까지만 가능합니다 (현재 " + std::to_string(size) +
                             "바이트). 파일과 폴더의 이름을 줄이세요");
  }
  WriteManifest(manifest, folder / kManifestName);
}

}  // namespace

void BuildManifest(UpdateView& view, const fs::path& program_folder) {
  const fs::path folder = view.BrowseForFolder("업데이트 파일이 있는 경로 선택", program_folder / "Upgrade");
  if (folder.empty()) return;
  try {
    WriteSignedManifest(folder, UpdateSettings(program_folder).SigningKey());
    view.ShowMessage("업데이트 생성파일 완료", UpdateView::Icon::kNone);
  } catch (const std::exception& error) {
    view.ShowMessage(error.what(), UpdateView::Icon::kCritical);
  }
}

}  // namespace update
