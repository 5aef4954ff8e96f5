#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Skips the test where the real workbooks, which are not part of the project, do not lie beside it.
#define SKIP_WITHOUT_REAL_WORKBOOKS() \
  if (!std::filesystem::exists(REAL_WORKBOOKS)) GTEST_SKIP() << "no workbooks in " REAL_WORKBOOKS

namespace test {

// A new empty folder that goes, with its content, when the object does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The file's bytes; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Writes the file, and makes the folders above it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace test
