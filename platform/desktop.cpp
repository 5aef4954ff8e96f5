#include "platform/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kOpener[] = "xdg-open";

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

fs::path Tidy(const fs::path& folder) { return (folder / "").lexically_normal().parent_path(); }

// The file holds lines such as XDG_DESKTOP_DIR="$HOME/바탕화면"; a value is below $HOME or absolute.
fs::path DesktopFolder(const fs::path& home) {
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR=";
  constexpr std::string_view kHome = "$HOME";
  const fs::path configuration = PathFromEnvironment("XDG_CONFIG_HOME");
  std::ifstream lines((configuration.is_absolute() ? configuration : home / ".config") / "user-dirs.dirs");

  fs::path desktop = home / "Desktop";
  for (std::string line; std::getline(lines >> std::ws, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string value;
    std::istringstream(line.substr(kKey.size())) >> std::quoted(value);
    if (value.starts_with(kHome)) value.replace(0, kHome.size(), home.string());
    if (value.starts_with('/')) desktop = value;
  }
  return desktop;
}

// Unlike execvp, posix_spawnp reports a file that cannot be executed and does not hand it to a shell.
bool SpawnInNewSession(char* const* argv) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  closefrom(STDERR_FILENO + 1);
  pid_t program = 0;
  return posix_spawnp(&program, argv[0], nullptr, &attributes, argv, environ) == 0;
}

}  // namespace

fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe"); }

fs::path GetSpecialFolderPath(SpecialFolder folder) {
  const fs::path home = PathFromEnvironment("HOME");
  if (home.empty()) return {};
  return Tidy(folder == SpecialFolder::kDesktop ? DesktopFolder(home) : home);
}

bool OpenDocument(const fs::path& document) {
  std::error_code error;
  // A full path cannot be mistaken for an option or an address.
  return fs::exists(document, error) && StartDetached(kOpener, {fs::absolute(document, error)});
}

bool OpenWebPage(const std::string& address) { return StartDetached(kOpener, {address}); }

bool StartDetached(const fs::path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // A go-between starts the program and ends at once, so that we never have to collect the program's exit status.
  const pid_t go_between = fork();
  if (go_between < 0) return false;
  if (go_between == 0) _exit(SpawnInNewSession(argv.data()) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  while (waitpid(go_between, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace platform
