#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The control library and the program meet only in the contract, which lies below both and uses neither.
TEST(Layout, TheLibraryAndItsContractIncludeNothingOfTheProgram) {
  const struct {
    const char* folder;
    std::set<std::string> may_include;
  } kFolders[] = {
      {"controls", {"controls", "control_interface"}},
      {"control_interface", {"control_interface"}},
  };
  const std::regex project_include(R"re(#include "([^/"]+)/)re");
  for (const auto& [folder, may_include] : kFolders) {
    int sources = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / folder)) {
      if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
      ++sources;
      const std::string text = ReadFile(entry.path());
      for (auto include = std::sregex_iterator(text.begin(), text.end(), project_include);
           include != std::sregex_iterator(); ++include) {
        EXPECT_THAT(may_include, testing::Contains((*include)[1].str())) << entry.path() << ": " << include->str();
      }
    }
    EXPECT_GT(sources, 0) << folder;
  }
}

// The tests mirror the other folders: they may use any of them, and none of them uses the tests.
constexpr char kTests[] = "tests";

// The folders of ARCHITECTURE.md from the top down, a subfolder as its path below its folder ("excel/xls").
std::vector<std::string> DocumentedFolders() {
  std::istringstream lines(ReadFile(fs::path(SOURCE_FOLDER) / "ARCHITECTURE.md"));
  const std::regex folder_line(R"re(    ( *)([a-z_]+)/( .*)?)re");
  std::vector<std::string> folders;
  std::string parent;
  bool in_section = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("## ")) in_section = line == "## Folders";
    std::smatch match;
    if (!in_section || !std::regex_match(line, match, folder_line)) continue;
    if (match[1].length() == 0) parent = match[2];
    folders.push_back(match[1].length() == 0 ? parent : parent + "/" + match[2].str());
  }
  return folders;
}

// The place in `folders` of the deepest folder that holds `path`, or -1 when none does.
int FolderOf(const std::vector<std::string>& folders, const std::string& path) {
  int found = -1;
  for (int place = 0; place < std::ssize(folders); ++place) {
    const std::string& folder = folders[place];
    const bool holds = path.starts_with(folder + "/");
    if (holds && (found < 0 || folder.size() > folders[found].size())) found = place;
  }
  return found;
}

// The includes of the sources outside the tests that go up the list or into the tests, as lines "file: include".
std::vector<std::string> UpwardIncludes(const std::vector<std::string>& folders) {
  const fs::path source = SOURCE_FOLDER;
  const std::regex include_line(R"re(^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">])re", std::regex::multiline);
  std::vector<std::string> upward;
  for (const std::string& top : folders) {
    if (top.find('/') != std::string::npos || top == kTests) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / top)) {
      if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
      const std::string file = entry.path().lexically_relative(source).generic_string();
      const int from = FolderOf(folders, file);
      const std::string text = ReadFile(entry.path());
      for (auto include = std::sregex_iterator(text.begin(), text.end(), include_line);
           include != std::sregex_iterator(); ++include) {
        const std::string path = (*include)[1];
        const std::string first = path.substr(0, path.find('/'));
        // An include without a folder stays in the file's own; one whose first folder is not ours is the system's.
        if (first == path || !fs::is_directory(source / first)) continue;
        const int to = FolderOf(folders, path);
        if (first == kTests || to < from) upward.push_back(file + ": " + path);
      }
    }
  }
  return upward;
}

// Includes run downwards only, in the order in which ARCHITECTURE.md lists the folders, and within a folder.
TEST(Layout, EachFolderIncludesOnlyItselfAndTheFoldersListedBelowIt) {
  const std::vector<std::string> folders = DocumentedFolders();
  // Every folder that the build makes a target of is in the document, and every folder there exists.
  std::set<std::string> built, documented;
  for (const fs::directory_entry& entry : fs::directory_iterator(SOURCE_FOLDER)) {
    if (fs::exists(entry.path() / "CMakeLists.txt")) built.insert(entry.path().filename().string());
  }
  for (const std::string& folder : folders) {
    if (folder.find('/') == std::string::npos) documented.insert(folder);
    EXPECT_TRUE(fs::is_directory(fs::path(SOURCE_FOLDER) / folder)) << folder;
  }
  ASSERT_EQ(documented, built);
  EXPECT_THAT(folders, testing::IsSupersetOf({"excel/xls", "excel/model"}));
  EXPECT_THAT(UpwardIncludes(folders), testing::IsEmpty());
}

}  // namespace
}  // namespace test
