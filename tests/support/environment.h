#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace test {

// Sets an environment variable, or with no value removes it, for as long as the object lives.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_value_;
};

// Makes permissions count although the test may run as root. Create it before the test's temporary folder.
class OrdinaryUser {
 public:
  OrdinaryUser();
  ~OrdinaryUser();
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  bool was_root_;
};

// A shell script that, when started, writes its arguments to the file, one a line.
std::string RecordingScript(const std::filesystem::path& record);

// How many KiB the process's peak memory grew while `run` ran: nothing where an earlier peak was as high.
long PeakGrowthKiB(const std::function<void()>& run);

// The bytes of a file that another process is about to make; throws when it never appears.
std::string AwaitFile(const std::filesystem::path& file);

}  // namespace test
