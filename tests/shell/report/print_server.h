#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace test {

// Runs print_server.sh for as long as the object lives, and makes it the only print server that this process and its
// children know.
class PrintServer {
 public:
  // The names are separated by blanks.
  explicit PrintServer(const std::string& printers) {
    const std::string command =
        "sh '" SOURCE_FOLDER "/tests/shell/report/print_server.sh' '" + folder_.path().string() + "' " + printers;
    input_ = popen(command.c_str(), "we");
    if (!input_) throw std::runtime_error("cannot run " + command);
    AwaitFile(folder_ / "ready");
  }
  ~PrintServer() { pclose(input_); }
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // Waits until the printer has printed, and gives the PDF file.
  std::filesystem::path AwaitDocument(const std::string& printer) const {
    const std::filesystem::path file = folder_ / "out" / (printer + ".pdf");
    AwaitFile(file);
    return file;
  }

 private:
  TemporaryFolder folder_;
  ScopedVariable server_{"CUPS_SERVER", folder_ / "socket"};
  // Each of these could name a default printer of the user's.
  ScopedVariable system_settings_{"CUPS_SERVERROOT", folder_ / "etc"};
  ScopedVariable home_{"HOME", folder_.path()};
  ScopedVariable printer_{"PRINTER", std::nullopt};
  ScopedVariable destination_{"LPDEST", std::nullopt};
  std::FILE* input_;
};

}  // namespace test
