#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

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

}  // namespace
}  // namespace test
