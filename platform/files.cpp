/*
 * Reads, replaces and deletes files through POSIX descriptors. Both replacing functions write a
 * temporary file in the target's folder, flush it and rename it over the target. The functions for
 * files below a root hold each folder open and name the next level relative to it, so that a path
 * changed meanwhile cannot lead them elsewhere. Reading and replacing report failure as FileError,
 * whose reason comes from errno and must be taken before any clean-up call can change it.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCannotRead = "파일을 읽을 수 없습니다";
constexpr std::string_view kCannotWrite = "파일을 쓸 수 없습니다";
constexpr std::string_view kCannotMakeFolder = "폴더를 만들 수 없습니다";
constexpr size_t kBlockSize = 64 * 1024;

// Owns one descriptor, with -1 for none. It can be moved but not copied, so each number is closed
// once. Move assignment swaps, which leaves the old descriptor to the source; when that is a
// temporary, it is closed at the end of the statement.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (is_open()) close(number_);
  }
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }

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

// write may take only a part of the bytes, so the rest is offered again; a call interrupted by a
// signal is repeated.
bool WriteAll(const Descriptor& output, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(output.number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

// The folder of this name in the parent, opened without following a link. To make it, a link in its place is removed,
// never what it leads to, and a missing folder is created; anything else that stands there is ENOTDIR.
Descriptor OpenLevel(const Descriptor& parent, const std::string& name, bool make, std::error_code& error) {
  // The name must be a single level, since ".." or a slash would let openat leave the parent.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    error = std::make_error_code(std::errc::invalid_argument);
    return Descriptor(-1);
  }
  // Each try after the first finds what the one before it made or cleared, unless someone else came between.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Descriptor level(openat(parent.number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Without `make` the first try decides, and nothing on the disk is changed.
    if (level.is_open() || !make) {
      error = level.is_open() ? std::error_code() : LastError();
      return level;
    }
    error = LastError();
    if (error.value() == ENOENT) {
      // EEXIST means that someone else made the entry in the meantime; the next try opens it or
      // finds out what it is.
      if (mkdirat(parent.number(), name.c_str(), 0777) != 0 && errno != EEXIST) break;
      continue;
    }
    if (error.value() != ELOOP && error.value() != ENOTDIR) return level;
    struct stat entry;
    // The error from openat does not tell a link from an ordinary file, so the entry itself is
    // examined. A file stays and ends the attempt; a link goes on to be removed.
    if (fstatat(parent.number(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(entry.st_mode)) {
      error = std::make_error_code(std::errc::not_a_directory);
      return level;
    }
    // With no flags unlinkat removes the link itself and refuses a folder. ENOENT is fine, as the
    // place is then free for the next try.
    if (unlinkat(parent.number(), name.c_str(), 0) != 0 && errno != ENOENT) break;
  }
  error = LastError();
  return Descriptor(-1);
}

// The folder `relative` below `root`, each level opened as OpenLevel opens it. `reached` ends at the level that failed.
Descriptor OpenFolderBelow(const fs::path& root, const fs::path& relative, bool make, std::error_code& error,
                           fs::path& reached) {
  reached = root;
  // Links in the root's own path are followed; the strict rule begins with the first level below
  // it.
  Descriptor folder(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  error = folder.is_open() ? std::error_code() : LastError();
  // For "a/b" this opens a from the root and then b from a. An empty `relative` skips the loop and
  // yields the root itself, which serves files that lie directly in it.
  for (auto level = relative.begin(); folder.is_open() && level != relative.end(); ++level) {
    reached /= *level;
    // The parent stays open during the call and is closed once the new level has taken its place.
    folder = OpenLevel(folder, *level, make, error);
  }
  return folder;
}

// A suffix may hit a name that exists; the caller finds that out with O_EXCL and draws another.
std::string RandomSuffix() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix = ".";
  for (int count = 0; count < 6; ++count) suffix += kLetters[random() % kLetters.size()];
  return suffix;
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
    // The request shrinks to what is still allowed: for a limit of 100000, a full first block of
    // 65536 leaves 34464 to ask for.
    const ssize_t count = read(input.number(), block.data(), std::min(block.size(), max_size - bytes.size()));
    if (count == 0) break;
    // A folder can be opened for reading, so it is only here that it fails, with EISDIR.
    if (count < 0 && errno != EINTR) throw FileError(kCannotRead, file, LastError());
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

std::string ReadFileIfPresent(const fs::path& file) {
  std::error_code ignored;
  // Only a missing file counts as empty, and so does a link that leads nowhere. Any other trouble
  // goes on to ReadFile, which throws with the reason.
  return fs::status(file, ignored).type() == fs::file_type::not_found ? "" : ReadFile(file);
}

void ReplaceFile(const fs::path& file, std::string_view bytes, fs::perms permissions) {
  std::error_code error;
  // Resolves links first, because the rename would otherwise replace the link and leave the file
  // behind it unchanged.
  const fs::path target = fs::weakly_canonical(file, error);
  if (error) throw FileError(kCannotWrite, file, error);

  std::string temporary = target.string() + ".XXXXXX";
  // mkostemp writes the name it chose over the X's in the string, which from then on names the
  // file for the rename and the clean-up.
  const Descriptor output(mkostemp(temporary.data(), O_CLOEXEC));
  if (!output.is_open()) throw FileError(kCannotWrite, file, LastError());
  // The file starts out owner-only, so a medium that knows no permissions is no reason to fail.
  fchmod(output.number(), static_cast<mode_t>(permissions));
  // The order matters: the bytes reach the disk before the rename, so that the final name does not
  // lead to unfinished content after a crash. A failure at any step skips those after it.
  if (!WriteAll(output, bytes) || fsync(output.number()) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
    error = LastError();
    unlink(temporary.c_str());
    throw FileError(kCannotWrite, file, error);
  }
}

bool ClearFilesBelow(const fs::path& root, const fs::path& relative) {
  std::error_code error;
  fs::path reached;
  const Descriptor parent = OpenFolderBelow(root, relative.parent_path(), true, error, reached);
  if (!parent.is_open()) return false;
  // The last level is opened apart from the others to tell two cases: for "a/b", a file in the
  // place of b gives true, one in the place of a gives false.
  const Descriptor folder = OpenLevel(parent, relative.filename(), true, error);
  if (!folder.is_open()) return error == std::errc::not_a_directory;

  std::vector<std::string> names;
  // The listing takes a descriptor of its own and closes it; one that it cannot take is closed here.
  const int copy = fcntl(folder.number(), F_DUPFD_CLOEXEC, 0);
  if (DIR* const entries = copy >= 0 ? fdopendir(copy) : nullptr) {
    while (const dirent* entry = readdir(entries)) names.emplace_back(entry->d_name);
    closedir(entries);
  } else if (copy >= 0) {
    close(copy);
  }
  // The names are gathered before the first deletion, so that deleting does not disturb the
  // listing.
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    struct stat entry;
    // Links are not followed here, so one that leads to a folder is no folder itself and is
    // deleted.
    if (fstatat(folder.number(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(entry.st_mode)) {
      unlinkat(folder.number(), name.c_str(), 0);
    }
  }
  return true;
}

void ReplaceFileBelow(const fs::path& root, const fs::path& relative, std::string_view bytes, fs::perms permissions) {
  std::error_code error;
  fs::path reached;
  const Descriptor folder = OpenFolderBelow(root, relative.parent_path(), true, error, reached);
  if (!folder.is_open()) throw FileError(kCannotMakeFolder, reached, error);

  // The temporary file is made where nothing stands, so it can be no link; the renaming replaces a link itself.
  const std::string name = relative.filename();
  std::string temporary;
  Descriptor output(-1);
  for (int attempt = 0; attempt < 100 && !output.is_open(); ++attempt) {
    temporary = name + RandomSuffix();
    output = Descriptor(openat(folder.number(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    // Only a name already taken is worth another try; any other error would come back each time.
    if (!output.is_open() && errno != EEXIST) break;
  }
  if (!output.is_open()) throw FileError(kCannotWrite, root / relative, LastError());
  // Unlike the mode given to openat, this one is not narrowed by the umask.
  fchmod(output.number(), static_cast<mode_t>(permissions));
  // Both names are relative to the open descriptor, so the file lands in the folder that was
  // checked, even if its path now leads elsewhere.
  if (!WriteAll(output, bytes) || fsync(output.number()) != 0 ||
      renameat(folder.number(), temporary.c_str(), folder.number(), name.c_str()) != 0) {
    error = LastError();
    unlinkat(folder.number(), temporary.c_str(), 0);
    throw FileError(kCannotWrite, root / relative, error);
  }
}

void RemoveFileBelow(const fs::path& root, const fs::path& relative) {
  std::error_code error;
  fs::path reached;
  // Nothing is made on the way, so a missing level leaves the descriptor closed and the deletion
  // is skipped.
  const Descriptor folder = OpenFolderBelow(root, relative.parent_path(), false, error, reached);
  if (folder.is_open()) unlinkat(folder.number(), relative.filename().c_str(), 0);
}

}  // namespace platform
