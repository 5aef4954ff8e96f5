#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

// Whether the file or folder's name begins with a dot or stands in the `.hidden` file of the folder that holds it.
bool IsHidden(const std::filesystem::path& path);

// Answers IsHidden for many entries, reading the `.hidden` file of each folder once: at the first question about an
// entry of that folder. Every later answer holds the folder's `.hidden` as it was then.
class HiddenEntries {
 public:
  bool IsHidden(const std::filesystem::path& path);

 private:
  // By the path of the `.hidden` file.
  std::unordered_map<std::string, std::unordered_set<std::string>> listed_by_folder_;
};

// Adds the name to that `.hidden` file, unless it is hidden already. Throws FileError.
void Hide(const std::filesystem::path& path);

// Gives the owner write permission and takes the name out of `.hidden`, as far as we may change either.
// Throws FileError when the file does not exist or cannot be reached.
void SetAttributesNormal(const std::filesystem::path& file);

}  // namespace platform
