/*
 * Starts the server as a child process and talks to it through files in `folder`: the server
 * announces its port in one and its commands are read from another.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace test {

// Runs ftp_server.py, which explains the faults, on `folder`/root for as long as the object lives.
class FtpServer {
 public:
  static constexpr char kUser[] = "user";
  // Holds characters that have a meaning in URLs; %41 would turn into A if decoded once too often.
  static constexpr char kPassword[] = "비밀 p@ss:%41";

  FtpServer(const std::filesystem::path& folder, const std::string& fault, const std::string& faulty_file)
      : folder_(folder) {
    std::filesystem::create_directories(folder / "root");
    // A port file from an earlier server would otherwise end the wait in Port() too soon.
    std::filesystem::remove(folder / "port");
    WriteFile(folder / "commands", "");
    const std::string command = SYSTEM_PYTHON " -X utf8 '" SOURCE_FOLDER "/tests/update/ftp_server.py' '" +
                                folder.string() + "' '" + fault + "' '" + faulty_file + "'";
    input_ = popen(command.c_str(), "we");
    if (!input_) throw std::runtime_error("cannot run " + command);
  }
  // pclose ends the server's standard input, then waits for it to exit.
  ~FtpServer() { pclose(input_); }
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  std::string Port() const { return AwaitFile(folder_ / "port"); }
  std::string Commands() const { return ReadFile(folder_ / "commands"); }

 private:
  std::filesystem::path folder_;
  std::FILE* input_;
};

}  // namespace test
