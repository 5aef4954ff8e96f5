/*
 * Changes the process's surroundings for a test and puts them back in the destructors, and offers
 * helpers for watching other processes. RecordingScript() and AwaitFile() belong together: the
 * script makes its record appear in one step, and the waiting side reads it as soon as it exists.
 */
#include "tests/support/environment.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/support/files.h"

namespace test {
namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;

void SetVariable(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), /*replace=*/1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  // Copied before the change, since setenv may invalidate the pointer that getenv gave.
  if (const char* old_value = std::getenv(name_.c_str())) old_value_ = old_value;
  SetVariable(name_, value);
}

ScopedVariable::~ScopedVariable() { SetVariable(name_, old_value_); }

OrdinaryUser::OrdinaryUser() : was_root_(geteuid() == kRoot) {
  // Only the effective user changes; the real one stays root, which lets the destructor switch
  // back.
  if (was_root_ && seteuid(kNobody) != 0) throw std::runtime_error("cannot give up root's rights");
}

OrdinaryUser::~OrdinaryUser() {
  if (was_root_ && seteuid(kRoot) != 0) std::abort();
}

std::string RecordingScript(const std::filesystem::path& record) {
  // Renaming the finished file keeps a reader from finding half a record. The path must not
  // contain a single quote.
  return "#!/bin/sh\nPATH=/usr/bin:/bin\nrecord='" + record.string() +
         "'\nprintf '%s\\n' \"$@\" > \"$record.new\" && mv \"$record.new\" \"$record\"\n";
}

long PeakGrowthKiB(const std::function<void()>& run) {
  rusage before = {};
  getrusage(RUSAGE_SELF, &before);
  run();
  rusage after = {};
  getrusage(RUSAGE_SELF, &after);
  return after.ru_maxrss - before.ru_maxrss;
}

std::string AwaitFile(const std::filesystem::path& file) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  return ReadFile(file);
}

}  // namespace test
