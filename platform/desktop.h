#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The full path of the running program.
std::filesystem::path ProgramPath();

enum class SpecialFolder { kHome, kDesktop };

// The user's folder, without a closing separator; empty when the user has no home. The Desktop is the one that the
// XDG user directories name, else ~/Desktop. The folder need not exist.
std::filesystem::path GetSpecialFolderPath(SpecialFolder folder);

// Open a document or a web page in its associated program, without waiting for it. False when the document does not
// exist or the desktop's opener, xdg-open, cannot be started.
bool OpenDocument(const std::filesystem::path& document);
bool OpenWebPage(const std::string& address);

// Starts the program without a shell and lets it run on its own; a bare name is searched on PATH. False when it
// cannot be executed.
bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace platform
