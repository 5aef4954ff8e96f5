#include "platform/folders.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/letter_case.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A link to a folder is not one, so no walk can loop or leave its tree.
bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(fs::symlink_status(path, ignored));
}

bool IsSkipped(const fs::path& file, const std::string& skip_text) {
  return !skip_text.empty() && FoldCase(file).find(FoldCase(skip_text)) != std::string::npos;
}

// The copy gets its name only when it is whole; a later run would take a stump for the user's own file.
void CopyWhole(const fs::path& source, const fs::path& target) {
  const fs::path partial = target.parent_path() / (".copying-" + std::to_string(getpid()));
  try {
    if (fs::is_symlink(source)) {
      fs::copy_symlink(source, partial);
    } else {
      fs::copy_file(source, partial);
    }
    fs::rename(partial, target);
  } catch (const fs::filesystem_error&) {
    fs::remove(partial);
    throw;
  }
}

void CopyFile(const fs::path& source, const fs::path& target, const CopyOptions& options) {
  const bool is_there = fs::exists(fs::symlink_status(target)) && !IsFolder(target);
  if (is_there && !options.replace_existing) return;
  CopyWhole(source, target);
  if (options.move) fs::remove(source);
}

void RemoveFoldersBelow(const fs::path& root) {
  const std::vector<fs::path> entries = ListFolderTree(root);
  std::for_each(entries.rbegin(), entries.rend(), [](const fs::path& entry) {
    if (IsFolder(entry)) fs::remove(entry);
  });
}

// Throws filesystem_error; false when a folder of the source could not be read.
bool CopyTree(const fs::path& source_root, const fs::path& target_root, const CopyOptions& options) {
  const std::vector<fs::path> entries = ListFolderTree(source_root);
  if (entries.empty()) return !fs::exists(source_root) || IsReadableFolder(source_root);
  const auto target_of = [&](const fs::path& entry) { return target_root / entry.lexically_relative(source_root); };

  fs::create_directories(target_root);
  if (fs::equivalent(source_root, target_root)) return false;
  for (const fs::path& entry : entries) {
    if (IsFolder(entry)) fs::create_directories(target_of(entry));
  }
  const int count = static_cast<int>(entries.size());
  for (int index = 0; index < count; ++index) {
    if (options.on_progress) options.on_progress(index, count);
    const fs::path& entry = entries[index];
    if (IsFolder(entry)) {
      if (!IsReadableFolder(entry)) return false;
    } else if (!IsSkipped(entry, options.skip_text)) {
      CopyFile(entry, target_of(entry), options);
    }
  }
  if (options.move) RemoveFoldersBelow(source_root);
  return true;
}

}  // namespace

std::vector<fs::path> ListFolder(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    entries.push_back(entry->path());
  }
  return entries;
}

std::vector<fs::path> ListFolderTree(const fs::path& folder, std::vector<fs::path> list) {
  for (const fs::path& entry : ListFolder(folder)) {
    list.push_back(entry);
    if (IsFolder(entry)) list = ListFolderTree(entry, std::move(list));
  }
  return list;
}

bool IsReadableFolder(const fs::path& path) {
  std::error_code error;
  const fs::directory_iterator entries(path, error);
  return !error;
}

fs::path FindIgnoringCase(const fs::path& folder, const std::string& name) {
  fs::path found = folder / name;
  for (const fs::path& entry : ListFolder(folder)) {
    if (entry.filename() == name) return entry;
    if (FoldCase(entry.filename()) == FoldCase(name)) found = entry;
  }
  return found;
}

bool CopyFolderTree(const fs::path& source_root, const fs::path& target_root, const CopyOptions& options) {
  try {
    return CopyTree(source_root, target_root, options);
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

}  // namespace platform
