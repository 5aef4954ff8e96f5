#pragma once

#include <filesystem>

namespace shell {

// Copies the installed sample folder on the Desktop, when it is there and not hidden, to the working sample folder,
// and hides it once the copy is complete. It replaces no file and reports no failure: the next start tries again.
void CopySampleFolderOnce();

// Where the open dialog starts: the working sample folder unless it is missing or hidden, else the program folder.
std::filesystem::path AnswerStartFolder(const std::filesystem::path& program_folder);

}  // namespace shell
