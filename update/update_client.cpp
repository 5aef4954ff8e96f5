#include "update/update_client.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ftp/ftp_connection.h"
#include "platform/letter_case.h"
#include "update/hand_over.h"
#include "update/manifest.h"
#include "update/signature.h"
#include "update/update_settings.h"

namespace update {
namespace {

namespace fs = std::filesystem;
using Icon = UpdateView::Icon;
using platform::FtpConnection;
using platform::FtpError;
using Clock = std::chrono::steady_clock;

constexpr char kUpdateFailed[] = "업데이트 도중 오류가 발생하였습니다";
// The update folder lists the manifest and the top-level names of its entries. Each such name stands in the manifest as
// well, on a line with its key, and every entry has two lines more there for its digest and size, so the listing is
// the shorter of the two, even with "\r\n" after each name.
constexpr size_t kMaxListingSize = kMaxManifestSize;
// While the check runs, the window holds back the commands that would disturb it, so the check has this many
// time-outs of the server's in all, from connecting to the question or the refusal, however slowly the server trickles:
// three minutes at the default. At the least rate, the largest listing and manifest take 128 s of them.
constexpr int kCheckTimeouts = 6;

// Thrown through a run when the user has ended the program.
struct Abandoned {};

// Thrown when a step cannot go on and has a plain message of its own for that.
struct Refusal {
  std::string message;
};

class Hourglass {
 public:
  explicit Hourglass(UpdateView& view) : view_(view) { view_.SetHourglass(true); }
  ~Hourglass() { view_.SetHourglass(false); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  UpdateView& view_;
};

// Creates the folder, or deletes the files directly in it. False when it cannot be created. A link in its place or in
// it goes, never what the link leads to.
bool PrepareDownloadFolder(const fs::path& folder) {
  return platform::ClearFilesBelow(folder.parent_path(), folder.filename());
}

bool IsUpdater(const ManifestEntry& entry) { return platform::FoldCase(entry.path) == kUpdaterName; }

class UpdateRun {
 public:
  UpdateRun(UpdateView& view, const fs::path& program, ServerFolder folder, std::chrono::milliseconds timeout)
      : view_(view),
        program_(program),
        timeout_(timeout),
        settings_(program.parent_path()),
        account_(settings_.Account()),
        server_folder_(folder == ServerFolder::kTest ? "/2007/test/3" : "/2007/3"),
        download_folder_(platform::FindIgnoringCase(program.parent_path(), "Update")) {}

  // True when the updater is running. Throws Abandoned.
  bool Perform() {
    if (!CheckForUpdate()) return false;
    if (DownloadUpdateFiles() && AreDownloadsComplete() &&
        HandOver(LocalPath(*std::ranges::find_if(manifest_.files, IsUpdater)), program_, manifest_.version)) {
      return true;
    }
    DiscardStored();
    view_.ShowMessage(kUpdateFailed, Icon::kCritical);
    return false;
  }

 private:
  // True when the server has a newer version and the user accepted it.
  bool CheckForUpdate() {
    try {
      if (!FetchManifest()) return false;
    } catch (const Refusal& refusal) {
      view_.ShowMessage(refusal.message, Icon::kNone);
      return false;
    } catch (const std::runtime_error&) {
      DiscardStored();
      view_.ShowMessage(kUpdateFailed, Icon::kCritical);
      return false;
    }
    // An older manifest, forged or not, asks nothing and installs nothing; a genuine one could be replayed as well.
    if (!IsNewerVersion(manifest_.version, settings_.InstalledVersion())) {
      view_.ShowUpToDate();
      return false;
    }
    if (!IsManifestAuthentic()) {
      DiscardStored();
      view_.ShowMessage(kUpdateFailed, Icon::kCritical);
      return false;
    }
    return view_.Ask("최근 업데이트 파일이 존재합니다 업데이트를 진행하시겠습니까?");
  }

  // False for a program folder that cannot take an update, which is not worth a message at every start.
  bool FetchManifest() {
    if (account_.host.empty()) {
      throw Refusal{"업데이트 서버 주소가 설정되어 있지 않습니다.\nUpdate.ini의 [Update]에 FtpHost를 설정하세요."};
    }
    const Hourglass hourglass(view_);
    FtpConnection server = Connect("FTP 연결 실패", kCheckTimeouts * timeout_);
    if (!PrepareDownloadFolder(download_folder_)) return false;
    server.FtpChangeDirectory(server_folder_);
    const std::optional<std::string> name = server.FindFile(kManifestName, kMaxListingSize);
    if (!name) throw Refusal{"업데이트 파일이 존재하지 않습니다"};
    Store(download_folder_ / kManifestName, server.Download(*name, kMaxManifestSize));
    manifest_ = ReadManifest(download_folder_ / kManifestName);
    // Without a version it would count as older than any installation and pass for being up to date.
    if (!IsReadableVersion(manifest_.version)) throw std::runtime_error("the manifest has no readable version");
    return true;
  }

  // A manifest from before the sizes were signed is refused too: nothing is fetched without a bound on its size.
  bool IsManifestAuthentic() const {
    const std::string key = settings_.PublicKey();
    const std::optional<std::string> sized_text = SizedText(manifest_);
    return sized_text && std::ranges::all_of(manifest_.files, IsSafeEntry, &ManifestEntry::path) &&
           std::ranges::all_of(manifest_.files,
                               [](const ManifestEntry& entry) { return *entry.size <= kMaxFileSize; }) &&
           IsSignedBy(SignedText(manifest_), manifest_.signature, key) &&
           IsSignedBy(*sized_text, manifest_.size_signature, key);
  }

  // True when every listed file arrived as it was signed.
  bool DownloadUpdateFiles() {
    try {
      return FetchFiles();
    } catch (const FtpError&) {
      // A file that does not arrive has no message but the run's closing one.
    } catch (const Refusal& refusal) {
      view_.ShowMessage(refusal.message, Icon::kNone);
    } catch (const std::runtime_error& error) {
      view_.ShowMessage(error.what(), Icon::kCritical);
    }
    return false;
  }

  bool FetchFiles() {
    const Hourglass hourglass(view_);
    FtpConnection server = Connect("FTP 서버 연결에 실패하였습니다");
    const int count = static_cast<int>(manifest_.files.size());
    for (int index = 0; index < count; ++index) {
      const ManifestEntry& entry = manifest_.files[index];
      view_.SetUpdateProgress(index, std::max(count - 1, 1));
      EnterFolder(server, entry.FolderPart());
      view_.ShowUpdateStatus(entry.FileName() + " 파일을 다운받고 있습니다");
      ProcessEvents();
      // The signed size bounds what is held before the digest can be checked.
      const std::string bytes = server.Download(entry.FileName(), *entry.size);
      // Sub-folders outlive the run, so a forged file must never reach one: a later updater might install it.
      if (Sha256(bytes) != entry.sha256) return false;
      Store(LocalPath(entry), bytes);
    }
    return true;
  }

  // A refusal is ignored: an account may be confined to the update folder, and a wrong file fails its digest.
  void EnterFolder(FtpConnection& server, const std::string& folder_part) const {
    const std::string folder = server_folder_ + "/" + folder_part;
    if (!server.FtpChangeDirectory(folder) && WithSlashes(folder) != folder) {
      server.FtpChangeDirectory(WithSlashes(folder));
    }
  }

  // The last look, at the disk, with no window message let through between it and the hand-over.
  bool AreDownloadsComplete() const {
    try {
      return std::ranges::any_of(manifest_.files, IsUpdater) &&
             std::ranges::all_of(manifest_.files, [this](const ManifestEntry& entry) {
               return Sha256(platform::ReadFile(LocalPath(entry))) == entry.sha256;
             });
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  // With a bound, the connection fails once it has waited for the server that long in all. The time that the window
  // spends on its messages, in a dialog for one, is not the server's.
  FtpConnection Connect(const std::string& failure_message, std::optional<Clock::duration> bound = std::nullopt) {
    ProcessEvents();
    std::optional<Clock::time_point> deadline;
    if (bound) deadline = Clock::now() + *bound;
    const auto on_wait = [this, deadline]() mutable {
      const Clock::time_point start = Clock::now();
      ProcessEvents();
      if (!deadline) return;
      *deadline += Clock::now() - start;
      if (Clock::now() > *deadline) throw FtpError("the server has run out of time");
    };
    try {
      return FtpConnection(account_, timeout_, on_wait);
    } catch (const FtpError&) {
      throw Refusal{failure_message};
    }
  }

  void ProcessEvents() {
    if (!view_.ProcessUpdateEvents()) throw Abandoned();
  }

  // Throws platform::FileError. No link below the program folder is written through: a link in the place of a folder
  // or of the file is replaced.
  void Store(const fs::path& file, const std::string& bytes) {
    platform::ReplaceFileBelow(program_folder(), file.lexically_relative(program_folder()), bytes,
                               platform::kReadableByAll);
    stored_.push_back(file);
  }

  // What the run refused, the manifest as any file that came before the refusal, must not wait in the folder for a
  // later updater. The folders stay, as they do between runs.
  void DiscardStored() {
    for (const fs::path& file : std::exchange(stored_, {})) {
      platform::RemoveFileBelow(program_folder(), file.lexically_relative(program_folder()));
    }
  }

  fs::path program_folder() const { return program_.parent_path(); }

  fs::path LocalPath(const ManifestEntry& entry) const { return download_folder_ / WithSlashes(entry.path); }

  UpdateView& view_;
  const fs::path program_;
  const std::chrono::milliseconds timeout_;
  const UpdateSettings settings_;
  const platform::FtpAccount account_;
  const std::string server_folder_;
  const fs::path download_folder_;
  UpdateManifest manifest_;
  std::vector<fs::path> stored_;
};

}  // namespace

UpdateClient::UpdateClient(UpdateView& view, fs::path program, std::chrono::milliseconds timeout)
    : view_(view), program_(std::move(program)), timeout_(timeout) {}

void UpdateClient::RunUpdate(ServerFolder folder) {
  if (std::exchange(is_running_, true)) return;
  view_.SetUpdateProgress(0, 1);
  view_.ShowUpdateStatus(kCheckingForUpdate);
  bool is_handed_over = false;
  try {
    is_handed_over = UpdateRun(view_, program_, folder, timeout_).Perform();
  } catch (const Abandoned&) {
    // Nobody is left to read a message.
  } catch (const platform::FileError& failure) {
    // The settings file, which would otherwise pass for one without a server or a key.
    view_.ShowMessage(failure.what(), Icon::kCritical);
  }
  is_running_ = false;
  if (is_handed_over) {
    view_.CloseForUpdater();
  } else {
    view_.HideUpdateStatus();
  }
}

}  // namespace update
