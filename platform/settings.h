#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace platform {

// The name of the program's settings file, which lies in the program folder.
inline constexpr char kSettingsFileName[] = "Update.ini";

// One INI file in UTF-8. Every call goes to the file; sections and keys match without regard to letter case.
class Settings {
 public:
  explicit Settings(std::filesystem::path file) : file_(std::move(file)) {}

  // The key's value, or the default when the key or the file is missing. Throws FileError for a file that exists but
  // cannot be read, which must not pass for one without the key: a password that is not there is a wrong one.
  std::string Read(const std::string& section, const std::string& key, const std::string& default_value = "") const;

  // Sets one key and keeps the other keys and the comments. The file is replaced in one step and is then readable by
  // its owner only. Throws std::runtime_error with a Korean reason, and then leaves the file as it was.
  void Write(const std::string& section, const std::string& key, const std::string& value);

 private:
  std::filesystem::path file_;
};

}  // namespace platform
