/*
 * Makes a working copy of the installed sample folder on the Desktop, with the hidden attribute of
 * the installed one as the mark that this is done. The lookup passes over hidden folders, so a
 * marked folder is not copied again.
 */
#include "shell/sample_folder.h"

#include <optional>

#include "platform/desktop.h"
#include "platform/file_attributes.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

constexpr char kInstalledFolder[] = "[2007컴활3급실기예제&정답파일]";
constexpr char kWorkingFolder[] = "2007컴활3급실기예제&정답파일";

std::optional<fs::path> FindOnDesktop(const fs::path& name) {
  const fs::path desktop = platform::GetSpecialFolderPath(platform::SpecialFolder::kDesktop);
  const fs::path folder = desktop / name;
  std::error_code ignored;
  // An empty Desktop path would make `folder` relative to the current folder, so it is ruled out
  // before the disk is asked.
  if (desktop.empty() || !is_directory(folder, ignored) || platform::IsHidden(folder)) return std::nullopt;
  return folder;
}

}  // namespace

void CopySampleFolderOnce() {
  const std::optional<fs::path> installed = FindOnDesktop(kInstalledFolder);
  // The two folders lie side by side, and their names differ only in the brackets.
  if (!installed || !platform::CopyFolderTree(*installed, installed->parent_path() / kWorkingFolder)) return;
  try {
    platform::Hide(*installed);
  } catch (const platform::FileError&) {
    // The next start copies again, which does no harm.
  }
}

fs::path AnswerStartFolder(const fs::path& program_folder) {
  return FindOnDesktop(kWorkingFolder).value_or(program_folder);
}

}  // namespace shell
