#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

struct FtpAccount {
  std::string host;
  std::string port;
  std::string user;
  std::string password;
};

// A connection or transfer that failed. Its text is for developers and never holds the password.
class FtpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A session with an FTP server, in active mode. Every call throws FtpError when the connection breaks or the server
// makes no progress for the time-out: it is silent for so long, or a transfer falls so far behind 1 KiB a second since
// its start. A burst thus carries over to the next what it brought beyond that rate, while a trickle cannot stretch a
// transfer. Closing waits for the answer to QUIT a moment at most.
class FtpConnection {
 public:
  // Connects and logs in. `on_wait` is called again and again while any call waits for the server; an exception that
  // it throws ends the call and passes to the caller.
  FtpConnection(const FtpAccount& account, std::chrono::milliseconds timeout, std::function<void()> on_wait);
  ~FtpConnection();

  // Makes the folder current, sending its path with a closing "/". False, and the current folder stays, when the
  // path is empty or the server refuses it.
  bool FtpChangeDirectory(std::string path);

  // The name under which the current folder lists the file, in whichever letter case. A list of names of which more
  // than `max_size` bytes arrive, each "\r\n" counted as two, is an FtpError.
  std::optional<std::string> FindFile(const std::string& name, size_t max_size);

  // The bytes of a file in the current folder, sent as binary. A missing, cut-off or larger file is an FtpError.
  std::string Download(const std::string& name, size_t max_size);

 private:
  class Session;

  std::unique_ptr<Session> session_;
  std::string current_folder_;
};

}  // namespace platform
