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

}  // namespace platform
