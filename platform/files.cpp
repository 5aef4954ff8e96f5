#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCannotRead = "파일을 읽을 수 없습니다";
constexpr std::string_view kCannotWrite = "파일을 쓸 수 없습니다";
constexpr size_t kBlockSize = 64 * 1024;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (is_open()) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool is_open() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string Describe(std::error_code cause) {
  switch (cause.value()) {
    case ENOENT:
      return "파일이나 폴더가 없습니다";
    case EACCES:
    case EPERM:
      return "권한이 없습니다";
    case EROFS:
      return "읽기 전용 디스크입니다";
    case ENOSPC:
    case EDQUOT:
      return "디스크 공간이 부족합니다";
    case EISDIR:
      return "파일이 아니라 폴더입니다";
    case ENOTDIR:
      return "폴더가 아닙니다";
    case EEXIST:
      return "같은 이름이 이미 있습니다";
    default:
      return cause.message();
  }
}

bool WriteAll(const Descriptor& output, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(output.number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

FileError::FileError(std::string_view what_failed, const fs::path& path, std::error_code cause)
    : std::runtime_error(std::string(what_failed) + ": " + path.string() + " (" + Describe(cause) + ")") {}

std::string ReadFile(const fs::path& file) { return ReadFileStart(file, std::numeric_limits<size_t>::max()); }

std::string ReadFileStart(const fs::path& file, size_t max_size) {
  const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.is_open()) throw FileError(kCannotRead, file, LastError());
  std::string bytes;
  std::array<char, kBlockSize> block;
  while (bytes.size() < max_size) {
    const ssize_t count = read(input.number(), block.data(), std::min(block.size(), max_size - bytes.size()));
    if (count == 0) break;
    if (count < 0 && errno != EINTR) throw FileError(kCannotRead, file, LastError());
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

std::string ReadFileIfPresent(const fs::path& file) {
  std::error_code ignored;
  return fs::status(file, ignored).type() == fs::file_type::not_found ? "" : ReadFile(file);
}

void ReplaceFile(const fs::path& file, std::string_view bytes, fs::perms permissions) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(file, error);
  if (error) throw FileError(kCannotWrite, file, error);

  std::string temporary = target.string() + ".XXXXXX";
  const Descriptor output(mkostemp(temporary.data(), O_CLOEXEC));
  if (!output.is_open()) throw FileError(kCannotWrite, file, LastError());
  // The file starts out owner-only, so a medium that knows no permissions is no reason to fail.
  fchmod(output.number(), static_cast<mode_t>(permissions));
  if (!WriteAll(output, bytes) || fsync(output.number()) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
    error = LastError();
    unlink(temporary.c_str());
    throw FileError(kCannotWrite, file, error);
  }
}

}  // namespace platform
