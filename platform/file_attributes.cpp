/*
 * Treats an entry as hidden by its leading dot or by its line in the `.hidden` file beside it.
 * Changes read the whole list, edit the names in memory and replace the file through ReplaceFile.
 * Queries go through HiddenEntries, which keeps what it has read, while Hide and Unhide read the
 * list afresh.
 */
#include "platform/file_attributes.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "/a/b/" has an empty filename. Without this step its name would be empty and its list would be
// sought in /a/b instead of /a.
fs::path WithoutClosingSeparator(const fs::path& path) { return path.has_filename() ? path : path.parent_path(); }

std::string NameOf(const fs::path& path) { return WithoutClosingSeparator(path).filename(); }

fs::path HiddenListFor(const fs::path& path) { return WithoutClosingSeparator(path).parent_path() / ".hidden"; }

std::vector<std::string> ReadNames(const fs::path& list) {
  std::vector<std::string> names;
  std::istringstream lines(ReadFileIfPresent(list));
  for (std::string name; std::getline(lines, name);) names.push_back(name);
  return names;
}

void WriteNames(const fs::path& list, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + '\n';
  std::error_code missing;
  // ReplaceFile puts a new file in the old one's place, so the list's permissions are fetched
  // first and handed on.
  const fs::perms permissions = fs::status(list, missing).permissions();
  ReplaceFile(list, text, missing ? kReadableByAll : permissions);
}

void Unhide(const fs::path& path) {
  const fs::path list = HiddenListFor(path);
  std::vector<std::string> names = ReadNames(list);
  // Removes repeated lines of the name too, and leaves the list untouched when the name is not in
  // it.
  if (std::erase(names, NameOf(path)) > 0) WriteNames(list, names);
}

}  // namespace

// A fresh HiddenEntries for each call, so the answer reflects the list as it is now.
bool IsHidden(const fs::path& path) { return HiddenEntries().IsHidden(path); }

bool HiddenEntries::IsHidden(const fs::path& path) {
  const std::string name = NameOf(path);
  if (name.starts_with('.')) return true;
  const fs::path list = HiddenListFor(path);
  auto listed = listed_by_folder_.find(list.native());
  if (listed == listed_by_folder_.end()) {
    std::unordered_set<std::string> names;
    try {
      std::ranges::move(ReadNames(list), std::inserter(names, names.end()));
    } catch (const FileError&) {
      // A list that cannot be read hides nothing.
    }
    // A list that could not be read is remembered as empty and not tried again.
    listed = listed_by_folder_.emplace(list.native(), std::move(names)).first;
  }
  return listed->second.contains(name);
}

void Hide(const fs::path& path) {
  if (IsHidden(path)) return;
  const fs::path list = HiddenListFor(path);
  // IsHidden takes an unreadable list for an empty one, but this second read throws, so such a
  // list is not replaced by one that holds the new name alone.
  std::vector<std::string> names = ReadNames(list);
  names.push_back(NameOf(path));
  WriteNames(list, names);
}

void SetAttributesNormal(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(fs::status(file, error))) throw FileError("파일을 찾을 수 없습니다", file, error);
  // A failure ends up in `error` and is ignored, so the name is still taken out of the list.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
  try {
    Unhide(file);
  } catch (const FileError&) {
    // A file in a folder that we may not change can still be read.
  }
}

}  // namespace platform
