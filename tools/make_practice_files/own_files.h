#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

// Remembers from build to build what was written, so that a file which somebody has since replaced or worked in, such
// as a teacher's own key or a candidate's answer, is never written over.
class OwnFiles {
 public:
  OwnFiles(std::filesystem::path folder, std::filesystem::path ledger);

  // Has `write` make the file, which is named from the folder on, unless it is somebody else's by now.
  void Update(const std::filesystem::path& name, const std::function<void(const std::filesystem::path&)>& write);

 private:
  void SaveLedger() const;

  std::filesystem::path folder_;
  std::filesystem::path ledger_;
  std::map<std::filesystem::path, size_t> digests_;
};

// Throws when the file cannot be written.
void WriteText(const std::filesystem::path& file, const std::string& text);
