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

// Hands a full path or an address to the desktop's opener, without waiting for it. The opener's end tells whether it
// found a program for the page; it may run as long as that program does.
class Opening {
 public:
  explicit Opening(const std::string& page);
  ~Opening();
  Opening(const Opening&) = delete;
  Opening& operator=(const Opening&) = delete;

  // Becomes readable when the opener has ended; -1 when this process could not fork to start it.
  int EndDescriptor() const { return end_; }
  // Whether the opener could not be started or exited with an error status; one that a signal ended has not failed.
  // Waits for the opener's end; ask once.
  bool Failed();

 private:
  int end_ = -1;
};

// Starts the program without a shell and lets it run on its own; a bare name is searched on PATH. False when it
// cannot be executed.
bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace platform
