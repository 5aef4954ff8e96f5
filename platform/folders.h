#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The entries directly in the folder, hidden ones too, in the file system's order. A folder that is missing or cannot
// be read counts as empty.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

// The list so far, then every file and folder below the folder, each folder followed at once by its own tree. A link
// is listed but not followed. A folder that is missing or cannot be read counts as empty.
std::vector<std::filesystem::path> ListFolderTree(const std::filesystem::path& folder,
                                                  std::vector<std::filesystem::path> list = {});

// Whether the path is a folder whose entries can be read: it tells an empty folder from one that only counts as such.
bool IsReadableFolder(const std::filesystem::path& path);

// The folder's entry of this name; failing that, one whose name differs only in letter case; failing that, the path
// that an entry of this name would have.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, const std::string& name);

struct CopyOptions {
  // Otherwise a file that the target already holds is left alone, which is no failure.
  bool replace_existing = false;
  // Deletes each file after its copy, and at the end the folders below the source root.
  bool move = false;
  // A file whose full path holds this text, in any letter case, is passed over.
  std::string skip_text;
  // Called before each entry of the listing, folders included.
  std::function<void(int index, int count)> on_progress;
};

// Copies everything below the source root to the target root; a link is copied as a link. A missing or empty source
// creates nothing. True when everything was done. At the first failure, an unreadable folder included, it stops with
// false and undoes nothing, but leaves no half-copied file: a second call can complete the copy.
bool CopyFolderTree(const std::filesystem::path& source_root, const std::filesystem::path& target_root,
                    const CopyOptions& options = {});

}  // namespace platform
