#include "platform/ftp/ftp_connection.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/letter_case.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMilliseconds = 20;
// The least rate of a transfer on average: one that falls a whole time-out behind it counts as making no progress.
constexpr intmax_t kLeastBytesPerSecond = 1 << 10;
// How long closing waits for the server to answer QUIT, with the window standing still.
constexpr int kGoodbyeMilliseconds = 250;

enum class Request { kEnterFolder, kListNames, kRetrieve };

struct Reply {
  CURLcode code = CURLE_OK;
  std::string bytes;
};

void ThrowIfFailed(const Reply& reply) {
  if (reply.code != CURLE_OK) throw FtpError(curl_easy_strerror(reply.code));
}

}  // namespace

// Runs one request after the other over a control connection that libcurl keeps open between them.
class FtpConnection::Session {
 public:
  Session(const FtpAccount& account, std::chrono::milliseconds timeout, std::function<void()> on_wait)
      : server_("ftp://" + account.host + ":" + account.port + "/"), timeout_(timeout), on_wait_(std::move(on_wait)) {
    if (!easy_ || !multi_) throw FtpError("libcurl cannot be started");
    Set(CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
    Set(CURLOPT_OPENSOCKETDATA, this);
    Set(CURLOPT_CLOSESOCKETFUNCTION, &OnCloseSocket);
    Set(CURLOPT_CLOSESOCKETDATA, this);
    if (!account.user.empty()) {
      Set(CURLOPT_USERNAME, account.user.c_str());
      Set(CURLOPT_PASSWORD, account.password.c_str());
    }
    Set(CURLOPT_FTPPORT, "-");
    // A proxy named in the environment speaks HTTP, which knows neither active mode nor a current folder.
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_SINGLECWD});
    // OnProgress times the requests; this is a second bound on each answer of the server.
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(timeout).count()));
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  // libcurl would say QUIT when it closes the connection and wait for the answer as long as for any other, letting no
  // window message through. So the session says it itself, waits a moment, and then cuts the connection, on which
  // libcurl's own QUIT fails at once.
  ~Session() {
    // Between requests the only socket left open is the control connection.
    if (open_sockets_.size() == 1) SayGoodbye(*open_sockets_.begin());
    for (const curl_socket_t socket : open_sockets_) shutdown(socket, SHUT_RDWR);
  }

  Reply Perform(Request request, const std::string& folder, const std::string& name = "", size_t max_size = 0) {
    // Escaped as a whole, the folder reaches the server as it stands, in one CWD.
    Set(CURLOPT_URL, (server_ + (folder.empty() ? "" : Escape(folder) + "/") + Escape(name)).c_str());
    Set(CURLOPT_NOBODY, long{request == Request::kEnterFolder});
    Set(CURLOPT_DIRLISTONLY, long{request == Request::kListNames});
    max_size_ = max_size;
    rate_deadline_ = silence_deadline_ = Clock::now() + timeout_;

    CURLcode code = RunToEnd();
    // The "\n" of a listing's last "\r\n" may come alone and leave OnData nothing to receive.
    if (code == CURLE_OK && Arrived() > max_size_) code = CURLE_WRITE_ERROR;
    Reply reply = {code, std::exchange(received_, {})};
    if (interruption_) std::rethrow_exception(std::exchange(interruption_, nullptr));
    return reply;
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    ThrowIfFailed({curl_easy_setopt(easy_.get(), option, value)});
  }

  std::string Escape(const std::string& text) const {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(easy_.get(), text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
  }

  // curl_easy_perform would report to OnProgress only once a second while the server is silent.
  CURLcode RunToEnd() {
    curl_multi_add_handle(multi_.get(), easy_.get());
    int running = 0;
    while (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued);
    const CURLcode code = done ? done->data.result : CURLE_FAILED_INIT;
    curl_multi_remove_handle(multi_.get(), easy_.get());
    return code;
  }

  static size_t OnData(char* bytes, size_t /*one*/, size_t count, void* session) {
    Session& self = *static_cast<Session*>(session);
    if (self.received_.size() + count > self.max_size_ || self.Arrived() > self.max_size_) return CURL_WRITEFUNC_ERROR;
    self.received_.append(bytes, count);
    self.silence_deadline_ = Clock::now() + self.timeout_;
    return count;
  }

  // The bytes of the current transfer that have arrived, the one that OnData is called for included. A transfer as
  // text hands over "\n" for each "\r\n", so OnData receives fewer.
  size_t Arrived() const {
    curl_off_t count = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_DOWNLOAD_T, &count);
    return static_cast<size_t>(count);
  }

  // Every byte that has arrived earns the request its share of a second at the least rate, so a burst carries over
  // whatever it brought beyond the rate, while a server that trickles its bytes falls behind and cannot hold a request
  // open for ever. Silence is bounded on its own.
  Clock::time_point Deadline() const {
    const auto earned =
        std::chrono::duration<int64_t, std::ratio<1, kLeastBytesPerSecond>>(static_cast<int64_t>(received_.size()));
    return std::min(silence_deadline_, rate_deadline_ + std::chrono::duration_cast<Clock::duration>(earned));
  }

  static curl_socket_t OnOpenSocket(void* session, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t opened = socket(address->family, address->socktype, address->protocol);
    if (opened != CURL_SOCKET_BAD) static_cast<Session*>(session)->open_sockets_.insert(opened);
    return opened;
  }

  static int OnCloseSocket(void* session, curl_socket_t socket) {
    static_cast<Session*>(session)->open_sockets_.erase(socket);
    return close(socket);
  }

  // Sends QUIT and waits a moment for the server to answer or to close. Anything else it may answer is not read.
  static void SayGoodbye(curl_socket_t control) {
    constexpr std::string_view kQuit = "QUIT\r\n";
    if (send(control, kQuit.data(), kQuit.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kQuit.size())) return;
    pollfd answer = {.fd = control, .events = POLLIN, .revents = 0};
    poll(&answer, 1, kGoodbyeMilliseconds);
  }

  // A result other than 0 ends the request. No exception may pass through libcurl.
  static int OnProgress(void* session, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    Session& self = *static_cast<Session*>(session);
    const Clock::time_point start = Clock::now();
    if (self.interruption_ || start > self.Deadline()) return 1;
    try {
      self.on_wait_();
    } catch (...) {
      self.interruption_ = std::current_exception();
      return 1;
    }
    // Time spent in a dialog of the caller is not the server's.
    const Clock::duration waited = Clock::now() - start;
    self.rate_deadline_ += waited;
    self.silence_deadline_ += waited;
    return 0;
  }

  std::string server_;
  std::chrono::milliseconds timeout_;
  std::function<void()> on_wait_;
  size_t max_size_ = 0;
  Clock::time_point rate_deadline_;     // The time-out from the start, before what the bytes earned.
  Clock::time_point silence_deadline_;  // The time-out from the last bytes.
  std::string received_;
  std::exception_ptr interruption_;
  // Declared before the handles, which close their sockets through OnCloseSocket when they go.
  std::set<curl_socket_t> open_sockets_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

FtpConnection::FtpConnection(const FtpAccount& account, std::chrono::milliseconds timeout,
                             std::function<void()> on_wait)
    : session_(std::make_unique<Session>(account, timeout, std::move(on_wait))) {
  ThrowIfFailed(session_->Perform(Request::kEnterFolder, current_folder_));
}

FtpConnection::~FtpConnection() = default;

bool FtpConnection::FtpChangeDirectory(std::string path) {
  if (path.empty()) return false;
  if (!path.ends_with('/')) path += '/';
  const Reply reply = session_->Perform(Request::kEnterFolder, path);
  if (reply.code == CURLE_REMOTE_ACCESS_DENIED) return false;
  ThrowIfFailed(reply);
  current_folder_ = std::move(path);
  return true;
}

std::optional<std::string> FtpConnection::FindFile(const std::string& name, size_t max_size) {
  const Reply reply = session_->Perform(Request::kListNames, current_folder_, "", max_size);
  // Some servers answer "550 No files found" for an empty folder.
  if (reply.code == CURLE_REMOTE_FILE_NOT_FOUND) return std::nullopt;
  ThrowIfFailed(reply);

  std::optional<std::string> found;
  std::istringstream lines(reply.bytes);
  for (std::string line; found != name && std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (FoldCase(line) == FoldCase(name)) found = line;
  }
  return found;
}

std::string FtpConnection::Download(const std::string& name, size_t max_size) {
  Reply reply = session_->Perform(Request::kRetrieve, current_folder_, name, max_size);
  ThrowIfFailed(reply);
  return std::move(reply.bytes);
}

}  // namespace platform
