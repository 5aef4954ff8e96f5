#include "platform/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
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

// What the watcher of an opening writes when the opener has ended.
enum Outcome : char { kEndedWell, kFailed };

// The words of a command line, as exec takes them; they point into `words`.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

// Unlike execvp, posix_spawnp reports a file that cannot be executed and does not hand it to a shell. The program
// inherits no descriptor beyond the standard ones and `kept`, unless that is marked to close on exec. An ignored or
// blocked signal would outlive exec and reach every program that it starts in turn (a pipeline whose reader ends
// would never end), so the program begins with every signal at its default and none blocked.
pid_t SpawnInNewSession(char* const* argv, int kept = -1) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  // Every bit, for sigfillset leaves out the signals that the C library keeps for its threads, and posix_spawn would
  // start the program with those ignored.
  std::memset(&signals, 0xFF, sizeof signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  closefrom(std::max(STDERR_FILENO, kept) + 1);
  pid_t program = 0;
  const bool started = posix_spawnp(&program, argv[0], nullptr, &attributes, argv, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  return started ? program : -1;
}

// Runs in a go-between, which forks, ends at once, and leaves its child to start the program, wait for its end and
// write the outcome to `outcome`. Nobody has to collect an exit status but the program's watcher.
[[noreturn]] void StartAndWatch(char* const* argv, int outcome) {
  const pid_t watcher = fork();
  if (watcher != 0) _exit(watcher > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  // Keep the descriptor below those that the program must not inherit, and out of the program.
  const int kept = STDERR_FILENO + 1;
  if (outcome != kept && dup2(outcome, kept) < 0) _exit(EXIT_FAILURE);
  fcntl(kept, F_SETFD, FD_CLOEXEC);
  // Nobody may be left to read the outcome.
  signal(SIGPIPE, SIG_IGN);
  const pid_t program = SpawnInNewSession(argv, kept);
  int status = 0;
  while (program > 0 && waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by a signal gave no verdict.
  const bool failed = program < 0 || (WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS);
  const char written = failed ? kFailed : kEndedWell;
  ssize_t ignored = write(kept, &written, 1);
  static_cast<void>(ignored);
  _exit(EXIT_SUCCESS);
}

// Waits for the go-between that the program forked.
bool Collect(pid_t go_between) {
  int status = 0;
  while (waitpid(go_between, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe"); }

fs::path GetSpecialFolderPath(SpecialFolder folder) {
  const fs::path home = PathFromEnvironment("HOME");
  if (home.empty()) return {};
  return Tidy(folder == SpecialFolder::kDesktop ? DesktopFolder(home) : home);
}

bool StartDetached(const fs::path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argv = ArgumentVector(words);

  // A go-between starts the program and ends at once, so that we never have to collect the program's exit status.
  const pid_t go_between = fork();
  if (go_between < 0) return false;
  if (go_between == 0) _exit(SpawnInNewSession(argv.data()) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  return Collect(go_between);
}

Opening::Opening(const std::string& page) {
  std::vector<std::string> words = {kOpener, page};
  const std::vector<char*> argv = ArgumentVector(words);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) < 0) return;
  const pid_t go_between = fork();
  if (go_between == 0) {
    close(ends[0]);
    StartAndWatch(argv.data(), ends[1]);
  }
  close(ends[1]);
  if (go_between > 0 && Collect(go_between)) {
    end_ = ends[0];
  } else {
    close(ends[0]);
  }
}

Opening::~Opening() {
  if (end_ >= 0) close(end_);
}

bool Opening::Failed() {
  if (end_ < 0) return true;
  char outcome = kEndedWell;
  while (read(end_, &outcome, 1) < 0 && errno == EINTR) {
  }
  // A watcher that ended without a word gave no verdict either.
  return outcome == kFailed;
}

}  // namespace platform
