#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace update {

inline constexpr char kManifestName[] = "Version.ini";
inline constexpr size_t kMaxManifestFiles = 100;
inline constexpr size_t kMaxFileSize = 512 << 20;
// The most that a client takes of a manifest, as TransferSize counts it; the builder writes no larger one. A hundred
// entries with their keys, digests and sizes, the version and both signatures take 10,306 bytes at most, which leaves
// the paths 552 bytes each on average: 184 Korean characters, where the client allows any one path 254 characters. At
// the least rate of 1 KiB a second the manifest takes 64 s, and the listing that comes before it less.
inline constexpr size_t kMaxManifestSize = 64 << 10;

struct ManifestEntry {
  std::string path;  // Below the server's update folder, with "\" between its levels.
  std::string sha256;
  std::optional<size_t> size;  // In bytes; manifests from before sizes were signed have none.

  // The text before the last "\", empty when there is none, and the text after it.
  std::string FolderPart() const;
  std::string FileName() const;
};

// What an update delivers. The section "UpGrade" of its file holds version and paths, "Signature" the digests and
// their signature, "Size" the sizes and a signature of everything. Installations that predate the sizes check only
// the first signature, so a manifest carries both.
struct UpdateManifest {
  std::string version;
  std::vector<ManifestEntry> files;
  std::string signature;
  std::string size_signature;
};

// Reads the file as it is, trusting nothing in it yet. A missing version is empty; gaps between the entries are
// skipped.
UpdateManifest ReadManifest(const std::filesystem::path& file);

// The size of the file that WriteManifest writes, as it may reach a client: a transfer as text makes "\r\n" of each
// line's end.
size_t TransferSize(const UpdateManifest& manifest);

// Replaces the file in one step. Throws platform::FileError.
void WriteManifest(const UpdateManifest& manifest, const std::filesystem::path& file);

// What the signature vouches for: the version, and each file's digest and path in their order.
std::string SignedText(const UpdateManifest& manifest);

// What the size signature vouches for: the version, and each file's digest, size and path in their order. Nullopt when
// a file has no size.
std::optional<std::string> SizedText(const UpdateManifest& manifest);

// Whether an entry with this path stays inside its folder, carries no FTP command and is read back unchanged.
bool IsSafeEntry(const std::string& path);

// The path with "/" in place of "\".
std::string WithSlashes(std::string path);

// Whether the text can be a manifest's version: it starts with a digit. Anything else, such as an error page or an
// empty file, is no manifest at all, whatever it may be older or newer than.
bool IsReadableVersion(std::string_view version);

// Whether the first version is the later one. A version is the number of its leading digits, 0 when it has none.
bool IsNewerVersion(std::string_view version, std::string_view other);

}  // namespace update
