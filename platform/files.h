#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// A failed file operation. Its text is for the user: what failed, on which path, and why, in Korean.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view what_failed, const std::filesystem::path& path, std::error_code cause);
};

inline constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr auto kReadableByAll =
    kOwnerOnly | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

// The file's bytes. Throws FileError.
std::string ReadFile(const std::filesystem::path& file);

// As ReadFile, but no more than the file's first `max_size` bytes, however large it is or grows.
std::string ReadFileStart(const std::filesystem::path& file, size_t max_size);

// As ReadFile, but a file that does not exist is empty.
std::string ReadFileIfPresent(const std::filesystem::path& file);

// Creates or replaces the file in one step, so that nobody sees it half written; a link is written through.
// Throws FileError and then leaves the file as it was.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::filesystem::perms permissions);

// The calls below reach each level of `relative` below `root` without following a link, however the disk changes
// meanwhile; `root` itself is taken as it is, and `relative` holds neither "." nor "..". Where they write, a link in
// the place of a level or of the file is removed, never what it leads to, and a real folder or file takes its place.

// Makes the folder, with its missing levels, and deletes every entry directly in it that is not a folder, links to
// folders too, ignoring a failure. False when it cannot be made; a file in its place is left, as a folder without
// files, for the next call to fail on.
bool ClearFilesBelow(const std::filesystem::path& root, const std::filesystem::path& relative);

// As ReplaceFile, once the file's folder is made as ClearFilesBelow makes one; a level that cannot be made is a
// FileError on its path.
void ReplaceFileBelow(const std::filesystem::path& root, const std::filesystem::path& relative, std::string_view bytes,
                      std::filesystem::perms permissions);

// Deletes the file, or a link in its place, ignoring a failure. A link or a missing level on the way deletes nothing.
void RemoveFileBelow(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace platform
