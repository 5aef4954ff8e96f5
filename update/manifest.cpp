/*
 * Turns a manifest into its INI file and back, and builds the texts that its signatures cover. One
 * number ties an entry's path, digest and size together across three sections. Writing and
 * measuring share ManifestText, so the size that is checked is that of the file that is written.
 * The signed texts come from the values and not from the file's layout, so a reader can rebuild
 * them from what ReadManifest returns. The path and version checks at the end work on text alone
 * and touch no disk.
 */
#include "update/manifest.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>
#include <utility>

#include "platform/files.h"
#include "platform/settings.h"

namespace update {
namespace {

constexpr char kFilesSection[] = "UpGrade";
constexpr char kVersionKey[] = "Version";
constexpr char kSignatureSection[] = "Signature";
constexpr char kSignatureKey[] = "Ed25519";
constexpr char kSizeSection[] = "Size";
constexpr char kSeparator = '\\';
constexpr std::ptrdiff_t kMaxPathCharacters = 254;

// Both sections keep an entry's part under this key.
std::string FileKey(size_t number) { return "File" + std::to_string(number); }

// Spaces go before the cut at the null, so those in front of a null stay: "a \0b" gives "a ". Text
// of spaces alone becomes empty, as npos + 1 is 0.
std::string TrimAtNull(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text.substr(0, text.find('\0'));
}

// Decimal digits alone; anything else is no size.
std::optional<size_t> ParseSize(const std::string& text) {
  size_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The end is compared because from_chars stops quietly at the first other character: "12 " would
  // pass for 12. A number too large for size_t comes back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return size;
}

// Unsigned, because as a signed char each byte of a Korean letter would be negative and count as a
// control character.
bool IsForbidden(unsigned char byte) { return byte < ' ' || byte == '/' || byte == ':' || byte == '"'; }

// UTF-8 marks the bytes that continue a character with the top bits 10, so a Korean syllable of
// three bytes counts once.
bool StartsCharacter(unsigned char byte) { return (byte & 0b1100'0000) != 0b1000'0000; }

// Digits without leading zeros compare as numbers, however long, by their count first.
std::pair<size_t, std::string_view> LeadingNumber(std::string_view text) {
  text = text.substr(0, text.find_first_not_of("0123456789"));
  while (text.starts_with('0')) text.remove_prefix(1);
  // "9" gives {1, "9"} and "10" gives {2, "10"}, so 10 is the greater although "9" sorts after
  // "10" as text. The view points into the caller's text.
  return {text.size(), text};
}

std::string ManifestText(const UpdateManifest& manifest) {
  std::ostringstream text;
  const auto write_entries = [&](const auto& part) {
    size_t number = 0;
    for (const ManifestEntry& entry : manifest.files) {
      // The number rises even where a part is missing, so that File3 means the same entry in each
      // section.
      ++number;
      if (const auto value = std::invoke(part, entry)) text << FileKey(number) << '=' << *value << '\n';
    }
  };
  text << '[' << kFilesSection << "]\n" << kVersionKey << '=' << manifest.version << '\n';
  write_entries([](const ManifestEntry& entry) { return std::optional(entry.path); });
  text << "\n[" << kSignatureSection << "]\n" << kSignatureKey << '=' << manifest.signature << '\n';
  write_entries([](const ManifestEntry& entry) { return std::optional(entry.sha256); });
  const bool has_sizes =
      std::ranges::any_of(manifest.files, [](const ManifestEntry& entry) { return entry.size.has_value(); });
  if (has_sizes || !manifest.size_signature.empty()) {
    text << "\n[" << kSizeSection << "]\n" << kSignatureKey << '=' << manifest.size_signature << '\n';
    write_entries(&ManifestEntry::size);
  }
  return text.str();
}

}  // namespace

std::string ManifestEntry::FolderPart() const {
  const size_t separator = path.rfind(kSeparator);
  return separator == std::string::npos ? "" : path.substr(0, separator);
}

// Without a separator, npos + 1 wraps to 0 and the whole path is the name.
std::string ManifestEntry::FileName() const { return path.substr(path.rfind(kSeparator) + 1); }

UpdateManifest ReadManifest(const std::filesystem::path& file) {
  const platform::Settings ini(file);
  UpdateManifest manifest = {.version = ini.Read(kFilesSection, kVersionKey),
                             .signature = ini.Read(kSignatureSection, kSignatureKey),
                             .size_signature = ini.Read(kSizeSection, kSignatureKey)};
  for (size_t number = 1; number <= kMaxManifestFiles; ++number) {
    const std::string path = TrimAtNull(ini.Read(kFilesSection, FileKey(number)));
    if (path.empty()) continue;
    // Digest and size are looked up by the key's number, not by the place in the list: after a gap
    // at File2, File3 becomes the second entry.
    manifest.files.push_back(
        {path, ini.Read(kSignatureSection, FileKey(number)), ParseSize(ini.Read(kSizeSection, FileKey(number)))});
  }
  return manifest;
}

size_t TransferSize(const UpdateManifest& manifest) {
  const std::string text = ManifestText(manifest);
  // Each "\n" counts twice, once more for the "\r" that a transfer may add.
  return text.size() + std::ranges::count(text, '\n');
}

void WriteManifest(const UpdateManifest& manifest, const std::filesystem::path& file) {
  platform::ReplaceFile(file, ManifestText(manifest), platform::kReadableByAll);
}

std::string SignedText(const UpdateManifest& manifest) {
  // No value that is read from an INI file holds a line break, so no two manifests share a text.
  std::string text = "Sollimark update\n" + manifest.version + '\n';
  // Signer and client must build the same bytes, so a change to the order or the line ends here
  // invalidates the signatures already given.
  for (const ManifestEntry& entry : manifest.files) text += entry.sha256 + '\n' + entry.path + '\n';
  return text;
}

std::optional<std::string> SizedText(const UpdateManifest& manifest) {
  // Its first line keeps it apart from every text of SignedText.
  std::string text = "Sollimark update with sizes\n" + manifest.version + '\n';
  for (const ManifestEntry& entry : manifest.files) {
    if (!entry.size) return std::nullopt;
    text += entry.sha256 + '\n' + std::to_string(*entry.size) + '\n' + entry.path + '\n';
  }
  return text;
}

bool IsSafeEntry(const std::string& path) {
  if (std::ranges::any_of(path, IsForbidden) || path != TrimAtNull(path)) return false;
  if (std::ranges::count_if(path, StartsCharacter) > kMaxPathCharacters) return false;
  // The added separator brings out an empty last level, which getline would otherwise drop: "a\"
  // becomes "a" and "", and is refused. An empty path gives one empty level and is refused too.
  std::istringstream levels(path + kSeparator);
  for (std::string level; std::getline(levels, level, kSeparator);) {
    if (level.empty() || level == "." || level == "..") return false;
  }
  return true;
}

std::string WithSlashes(std::string path) {
  std::ranges::replace(path, kSeparator, '/');
  return path;
}

bool IsReadableVersion(std::string_view version) { return version.find_first_of("0123456789") == 0; }

bool IsNewerVersion(std::string_view version, std::string_view other) {
  return LeadingNumber(version) > LeadingNumber(other);
}

}  // namespace update
