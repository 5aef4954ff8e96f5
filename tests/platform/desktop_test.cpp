/*
 * Tests finding the desktop folder and starting other programs. PATH and HOME are pointed at
 * temporary folders, where small shell scripts play the opener and leave files as evidence. A
 * started program runs on its own, so the tests wait for its file or ask Opening for the outcome.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>

#include <csignal>
#include <functional>
#include <optional>
#include <tuple>

#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives the owner all rights, above all the one to execute, without which the program could not be
// started.
void WriteProgram(const fs::path& file, const std::string& bytes) {
  test::WriteFile(file, bytes);
  fs::permissions(file, fs::perms::owner_all);
}

TEST(DesktopTest, TheDesktopFollowsTheUserDirectories) {
  const test::TemporaryFolder home;
  const test::ScopedVariable home_variable("HOME", home.path());
  // Unset, so that the settings are looked for in .config below the home folder.
  const test::ScopedVariable configuration("XDG_CONFIG_HOME", std::nullopt);
  // A commented line, another folder's entry and a relative path all fall back to Desktop. A slash
  // at the end is dropped, and escaped quotes lose their backslashes.
  const std::pair<std::string, fs::path> cases[] = {
      {"#XDG_DESKTOP_DIR=\"/old\"\nXDG_MUSIC_DIR=\"$HOME/음악\"\n", home / "Desktop"},
      {"XDG_DESKTOP_DIR=\"$HOME/바탕 화면\"\n", home / "바탕 화면"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", home.path()},
      {"XDG_DESKTOP_DIR=\"/srv/a \\\"b\\\"/\"\n", "/srv/a \"b\""},
      {"XDG_DESKTOP_DIR=\"relative\"\n", home / "Desktop"},
  };
  // Checked before the loop, while no settings file exists yet.
  EXPECT_EQ(GetSpecialFolderPath(SpecialFolder::kDesktop), home / "Desktop");
  for (const auto& [text, desktop] : cases) {
    test::WriteFile(home / ".config/user-dirs.dirs", text);
    EXPECT_EQ(GetSpecialFolderPath(SpecialFolder::kDesktop), desktop) << text;
  }
}

TEST(DesktopTest, ADocumentReachesTheOpenerUntouchedByAShell) {
  const test::TemporaryFolder folder;
  // Only this folder is searched, so an opener installed on the machine cannot step in. The first
  // opening therefore fails.
  const test::ScopedVariable search_path("PATH", folder.path());
  // A shell would run the $(exit), split the name at its blanks and strip the quotes. The recorded
  // argument must still match it exactly.
  const fs::path document = folder / "답안 $(exit); 'a'.xls";
  test::WriteFile(document, "");
  EXPECT_TRUE(Opening(document).Failed());

  WriteProgram(folder / "xdg-open", test::RecordingScript(folder / "opened"));
  ASSERT_FALSE(Opening(document).Failed());
  EXPECT_EQ(test::AwaitFile(folder / "opened"), document.string() + "\n");
}

TEST(DesktopTest, AProgramThatCannotBeExecutedIsReported) {
  const test::TemporaryFolder folder;
  test::WriteFile(folder / "no permission", "#!/bin/sh\n");
  // May be executed but has no #! line, so the kernel refuses it. That must be reported too, not
  // handed to a shell.
  WriteProgram(folder / "no program", "exit 0\n");
  for (const char* name : {"missing", "no permission", "no program"}) {
    EXPECT_FALSE(StartDetached(folder / name, {})) << name;
  }
}

// Ignores and blocks signals, as a caller may, for as long as it lives.
class ScopedSignals {
 public:
  ScopedSignals() {
    for (const int ignored : {SIGPIPE, SIGINT, SIGHUP}) {
      // std::signal returns the action it replaces, which is kept for the destructor.
      old_actions_.emplace_back(ignored, std::signal(ignored, SIG_IGN));
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    sigaddset(&blocked, SIGTERM);
    // Ignored signals and the mask of the starting thread survive an exec, so a child would
    // inherit both unless they are reset on the way.
    pthread_sigmask(SIG_BLOCK, &blocked, &old_mask_);
  }
  ~ScopedSignals() {
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
    for (const auto& [number, action] : old_actions_) std::signal(number, action);
  }
  // A copy would restore the old actions and mask a second time, and perhaps too early.
  ScopedSignals(const ScopedSignals&) = delete;
  ScopedSignals& operator=(const ScopedSignals&) = delete;

 private:
  std::vector<std::pair<int, sighandler_t>> old_actions_;
  sigset_t old_mask_;
};

TEST(DesktopTest, AStartedProgramIgnoresAndBlocksNoSignal) {
  const test::TemporaryFolder folder;
  const test::ScopedVariable search_path("PATH", folder.path());
  // The shell reads its own status before it starts anything, and reports beside itself.
  constexpr char kStub[] =
      "#!/bin/sh\n"
      "while read -r line; do\n"
      "  case $line in SigBlk:* | SigIgn:*) echo \"$line\" ;; esac\n"
      "done < /proc/$$/status > \"$0.signals.new\"\n"
      "PATH=/usr/bin:/bin mv \"$0.signals.new\" \"$0.signals\"\n";
  WriteProgram(folder / "xdg-open", kStub);
  WriteProgram(folder / "updater", kStub);
  test::WriteFile(folder / "답안.xls", "");
  const std::tuple<const char*, std::function<bool()>, fs::path> starts[] = {
      {"a document", [&] { return !Opening(folder / "답안.xls").Failed(); }, folder / "xdg-open.signals"},
      {"a program", [&] { return StartDetached(folder / "updater", {}); }, folder / "updater.signals"},
      {"a page", [] { return !Opening("http://www.example.org/").Failed(); }, folder / "xdg-open.signals"},
  };
  const ScopedSignals signals;
  for (const auto& [what, start, report] : starts) {
    // The document and the page report to the same file, so an old report would pass for the new
    // one.
    fs::remove(report);
    EXPECT_TRUE(start()) << what;
    // Sixteen zeros mean that not one signal is blocked or ignored.
    EXPECT_EQ(test::AwaitFile(report), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n") << what;
  }
}

TEST(DesktopTest, AnOpeningFailsWhenTheOpenerCannotStartOrEndsWithAnError) {
  const test::TemporaryFolder folder;
  const test::ScopedVariable search_path("PATH", folder.path());
  // Only an exit status other than 0 counts as a failure, besides an opener that is missing. One
  // killed by a signal does not.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true}, {"exit 0\n", false}, {"exit 3\n", true}, {"exit 4\n", true}, {"kill -9 $$\n", false},
  };
  for (const auto& [opener, fails] : cases) {
    fs::remove(folder / "xdg-open");
    if (opener) WriteProgram(folder / "xdg-open", "#!/bin/sh\n" + *opener);
    Opening opening("http://www.example.org/");
    EXPECT_EQ(opening.Failed(), fails) << opener.value_or("no opener");
  }
}

TEST(DesktopTest, AnOpeningGoesOnWithoutWaitingForTheOpener) {
  const test::TemporaryFolder folder;
  // The script calls sleep, so the system's folders are searched as well, but after the one with
  // the script.
  const test::ScopedVariable search_path("PATH", folder.path().string() + ":/usr/bin:/bin");
  const fs::path gate = folder / "gate";
  WriteProgram(folder / "xdg-open", "#!/bin/sh\nwhile [ ! -e '" + gate.string() + "' ]; do sleep 0.01; done\nexit 3\n");
  Opening opening("/srv/사용방법.htm");
  ASSERT_GE(opening.EndDescriptor(), 0);
  pollfd end = {.fd = opening.EndDescriptor(), .events = POLLIN, .revents = 0};
  // A timeout of 0 returns at once. The result 0 says that the descriptor is not ready, as the
  // opener still waits for the gate.
  EXPECT_EQ(poll(&end, 1, 0), 0);

  test::WriteFile(gate, "");
  // The script ends with 3 only after it notices the gate, so Failed has to wait for that end to
  // give the right answer.
  EXPECT_TRUE(opening.Failed());
}

}  // namespace
}  // namespace platform
