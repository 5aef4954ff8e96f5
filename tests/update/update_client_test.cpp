#include "update/update_client.h"

#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <thread>

#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/environment.h"
#include "tests/update/fake_window.h"
#include "tests/update/ftp_server.h"
#include "tests/update/keys.h"
#include "update/manifest.h"
#include "update/manifest_builder.h"
#include "update/signature.h"
#include "update/update_settings.h"

namespace update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using Clock = std::chrono::steady_clock;

constexpr char kFailed[] = "critical: 업데이트 도중 오류가 발생하였습니다";
constexpr char kOldVersion[] = "20070101";
constexpr char kWorkbookName[] = "3급 정답;%41#.xls";
constexpr char kWorkbook[] = "line ends \r\n and \n stay as they are";

// An installed program with an old updater, and a server folder that holds an update made by the builder.
class UpdateClientTest : public testing::Test {
 protected:
  UpdateClientTest() {
    test::WriteFile(installed_ / "update.exe", "old updater");
    Set("UPDATE_VERSION", kOldVersion);
    Set("FtpHost", "127.0.0.1");
    Set("FtpUser", test::FtpServer::kUser);
    Set("FtpPassword", test::FtpServer::kPassword);
    Set("PublicKey", test::MakeKey(key_));
    Set("SigningKey", key_);
    test::WriteFile(published_ / "update.exe", new_updater_);
    test::WriteFile(published_ / workbook_, kWorkbook);
    Publish();
  }

  void Set(const std::string& key, const std::string& value) {
    platform::Settings(installed_ / "Update.ini").Write("Update", key, value);
  }

  void Publish() {
    test::FakeWindow maintainer;
    maintainer.chosen_folder = published_;
    BuildManifest(maintainer, installed_);
    ASSERT_THAT(maintainer.messages, ElementsAre("업데이트 생성파일 완료"));
  }

  UpdateManifest Published() const { return ReadManifest(published_ / kManifestName); }

  void Serve(const std::string& fault = "", const std::string& faulty_file = "") {
    server_.emplace(folder_.path(), fault, faulty_file);
    Set("FtpPort", server_->Port());
  }

  void Update(ServerFolder server_folder = ServerFolder::kNormal) {
    if (!server_) Serve();
    client_.emplace(window_, installed_ / "Sollimark", timeout_);
    client_->RunUpdate(server_folder);
    EXPECT_FALSE(window_.has_hourglass);
    EXPECT_FALSE(client_->is_running());
  }

  void ExpectHandedOver() {
    ASSERT_THAT(window_.messages, IsEmpty());
    ASSERT_TRUE(window_.is_closed);
    EXPECT_EQ(test::AwaitFile(folder_ / "started"), (installed_ / "Sollimark").string() + "\n");
    EXPECT_EQ(test::ReadFile(installed_ / "update.exe"), new_updater_);
    EXPECT_EQ(UpdateSettings(installed_).InstalledVersion(), Published().version);
  }

  // Runs an update, which must show these messages and start, replace, record and disable nothing.
  void ExpectNothingInstalled(const testing::Matcher<std::vector<std::string>>& messages) {
    window_.messages.clear();
    window_.is_up_to_date = false;
    Update();
    EXPECT_THAT(window_.messages, messages);
    EXPECT_FALSE(window_.is_closed || window_.is_up_to_date);
    EXPECT_EQ(window_.status, "");
    EXPECT_FALSE(fs::exists(folder_ / "started"));
    EXPECT_EQ(test::ReadFile(installed_ / "update.exe"), "old updater");
    EXPECT_EQ(UpdateSettings(installed_).InstalledVersion(), kOldVersion);
  }

  // The Update folder holds no file, neither the manifest nor anything fetched before a refusal.
  void ExpectNothingKept() const {
    std::error_code ignored;
    for (const fs::path& entry : platform::ListFolderTree(installed_ / "Update")) {
      EXPECT_TRUE(fs::is_directory(entry, ignored)) << entry;
    }
  }

  void ExpectManifestRefused(const UpdateManifest& manifest) {
    WriteManifest(manifest, published_ / kManifestName);
    ExpectServedManifestRefused();
  }

  // The manifest on the server is refused as a failure: the run asks nothing, fetches nothing else and keeps nothing.
  void ExpectServedManifestRefused() {
    window_.questions.clear();
    ExpectNothingInstalled(ElementsAre(kFailed));
    EXPECT_THAT(window_.questions, IsEmpty());
    EXPECT_THAT(server_->Commands(), Not(testing::ContainsRegex("RETR [^V]|DELE")));
    ExpectNothingKept();
  }

  void Resign(UpdateManifest& manifest) const {
    manifest.signature = Sign(SignedText(manifest), key_);
    manifest.size_signature = Sign(*SizedText(manifest), key_);
  }

  // The window's events are let through as the run goes, and the run is given up once it passes the bound.
  void WatchEvents(Clock::duration bound) {
    event_times_ = {Clock::now()};
    window_.on_events = [this, bound] {
      event_times_.push_back(Clock::now());
      return event_times_.back() - event_times_.front() < bound;
    };
  }

  // The run that WatchEvents watched ended within the bound, and never held the window for a second.
  void ExpectEndedWithin(Clock::duration bound) {
    event_times_.push_back(Clock::now());
    EXPECT_LT(event_times_.back() - event_times_.front(), bound);
    Clock::duration longest_wait{};
    for (size_t index = 1; index < event_times_.size(); ++index) {
      longest_wait = std::max(longest_wait, event_times_[index] - event_times_[index - 1]);
    }
    EXPECT_LT(longest_wait, 1s);
  }

  test::ScopedVariable no_password_{"SOLLIMARK_FTP_PASSWORD", std::nullopt};
  test::TemporaryFolder folder_;
  fs::path installed_ = folder_ / "채점 program folder";
  fs::path published_ = folder_ / "root/2007/3";
  fs::path key_ = folder_ / "key.pem";
  fs::path workbook_ = fs::path("data/하위 폴더") / kWorkbookName;
  std::string new_updater_ = test::RecordingScript(folder_ / "started");
  std::chrono::milliseconds timeout_ = UpdateClient::kDefaultTimeout;
  test::FakeWindow window_;
  std::optional<test::FtpServer> server_;
  std::optional<UpdateClient> client_;
  std::vector<Clock::time_point> event_times_;
};

TEST_F(UpdateClientTest, ABuiltManifestGoesAllTheWayToTheStartedUpdater) {
  test::WriteFile(installed_ / "Update/stale.txt", "");
  test::WriteFile(installed_ / "Update" / workbook_, "stale");
  test::WriteFile(published_ / "empty", "");
  Publish();

  Update();

  ExpectHandedOver();
  EXPECT_EQ(test::ReadFile(installed_ / "Update" / workbook_), kWorkbook);
  EXPECT_FALSE(fs::exists(installed_ / "Update/stale.txt"));
  EXPECT_THAT(platform::ListFolder(installed_), testing::SizeIs(3));  // Update, Update.ini and update.exe.
  EXPECT_THAT(window_.questions, ElementsAre("최근 업데이트 파일이 존재합니다 업데이트를 진행하시겠습니까?"));
  EXPECT_EQ(window_.statuses.front(), "업데이트 파일을 확인중입니다. 잠시만 기다리세요.....");
  EXPECT_THAT(window_.statuses, testing::Contains(kWorkbookName + std::string(" 파일을 다운받고 있습니다")));
  EXPECT_THAT(window_.progress, ElementsAre(Pair(0, 1), Pair(0, 2), Pair(1, 2), Pair(2, 2)));
  EXPECT_THAT(server_->Commands(),
              testing::AllOf(HasSubstr("\nCWD /2007/3/data\\하위 폴더/\n"),
                             HasSubstr("\nCWD /2007/3/data/하위 폴더/\n"), HasSubstr("\nTYPE I\n"),
                             testing::ContainsRegex("\n(EPRT|PORT) "), Not(testing::ContainsRegex("\n(EPSV|PASV)"))));
}

// The builder fills a manifest up to the byte that the client takes, even when it reaches the client with "\r\n" at
// each line's end, and the client takes as well the listing of a hundred long names at the top of the folder.
TEST_F(UpdateClientTest, TheLargestManifestThatTheBuilderWritesIsTaken) {
  std::string level;
  for (int count = 0; count < 83; ++count) level += "가";
  std::vector<fs::path> files;  // Named up to the 254 characters of a path, so many an "a" can still be added.
  for (int number = 1; files.size() + Published().files.size() < kMaxManifestFiles; ++number) {
    files.push_back(published_ / (std::to_string(number) + level) / level / "a");
    test::WriteFile(files.back(), "");
  }
  const auto transfer_size = [this] {
    const std::string text = test::ReadFile(published_ / kManifestName);
    return text.size() + std::ranges::count(text, '\n');
  };
  const auto lengthen = [](fs::path& file, size_t count) {
    fs::path longer = file;
    longer.replace_filename(file.filename().string() + std::string(count, 'a'));
    fs::rename(file, longer);
    file = longer;
  };
  Publish();
  size_t missing = kMaxManifestSize - transfer_size();
  for (fs::path& file : files) {
    const size_t count = std::min(missing, 254 - fs::relative(file, published_).u32string().size());
    lengthen(file, count);
    missing -= count;
  }
  ASSERT_EQ(missing, 0u);
  Publish();
  ASSERT_EQ(transfer_size(), kMaxManifestSize);
  std::string as_text;
  for (const char byte : test::ReadFile(published_ / kManifestName))
    as_text += byte == '\n' ? "\r\n" : std::string(1, byte);
  test::WriteFile(published_ / kManifestName, as_text);

  Update();

  ExpectHandedOver();

  lengthen(files.back(), 1);
  test::FakeWindow maintainer;
  maintainer.chosen_folder = published_;
  BuildManifest(maintainer, installed_);
  EXPECT_THAT(maintainer.messages, ElementsAre(HasSubstr(std::to_string(kMaxManifestSize) + "바이트까지만")));
}

// Both caps are the 64 KiB that the README gives, counted as the bytes arrive: each "\r\n" of the listing counts two,
// though the transfer as text hands it over as "\n". Up to the cap the check goes on to the question; one byte more
// ends it as a failure that keeps nothing.
TEST_F(UpdateClientTest, TheListingAndTheManifestAreTakenUpTo64KiBAsTheyArrive) {
  constexpr size_t kCap = 64 << 10;
  const std::string manifest = test::ReadFile(published_ / kManifestName);
  // Files whose names take the folder's listing, a name and "\r\n" a line, up to the size.
  const auto fill_listing = [this](size_t size) {
    size_t missing = size;
    for (const fs::path& entry : platform::ListFolder(published_)) missing -= entry.filename().string().size() + 2;
    std::vector<fs::path> files;
    while (missing > 0) {
      std::string name = std::to_string(files.size()) + "-";
      name.resize(missing <= 252 ? missing - 2 : 200, 'x');
      files.push_back(published_ / name);
      test::WriteFile(files.back(), "");
      missing -= name.size() + 2;
    }
    return files;
  };
  window_.on_question = [] { return false; };
  const auto expect_taken = [this](bool is_taken) {
    if (!is_taken) return ExpectServedManifestRefused();
    window_.questions.clear();
    ExpectNothingInstalled(IsEmpty());
    EXPECT_EQ(window_.questions.size(), 1u);
  };
  for (const size_t size : {kCap, kCap + 1}) {
    SCOPED_TRACE(size);
    {
      SCOPED_TRACE("listing");
      const std::vector<fs::path> files = fill_listing(size);
      expect_taken(size == kCap);
      for (const fs::path& file : files) fs::remove(file);
    }
    {
      SCOPED_TRACE("manifest");
      test::WriteFile(published_ / kManifestName, manifest + ';' + std::string(size - manifest.size() - 2, 'x') + '\n');
      expect_taken(size == kCap);
      test::WriteFile(published_ / kManifestName, manifest);
    }
  }
}

TEST_F(UpdateClientTest, AServerThatTakesBackslashesNeverSeesSlashes) {
  Serve("backslash");
  Update();

  ExpectHandedOver();
  EXPECT_THAT(server_->Commands(), Not(HasSubstr("data/")));
}

TEST_F(UpdateClientTest, TheTestFolderOneFileAndAnyLetterCaseWork) {
  published_ = folder_ / "root/2007/test/3";
  test::WriteFile(published_ / "UPDATE.EXE", new_updater_);
  Publish();
  fs::rename(published_ / kManifestName, folder_ / "manifest");
  fs::copy_file(folder_ / "manifest", published_ / "VERSION.INI");
  fs::rename(installed_ / "update.exe", installed_ / "Update.exe");
  fs::create_directory(installed_ / "update");

  Update(ServerFolder::kTest);

  fs::rename(folder_ / "manifest", published_ / kManifestName);
  ExpectHandedOver();
  EXPECT_THAT(window_.progress, testing::Each(Pair(0, 1)));
  EXPECT_THAT(server_->Commands(), Not(HasSubstr("/2007/3")));
  EXPECT_FALSE(fs::exists(installed_ / "Update") || fs::exists(installed_ / "Update.exe"));
}

TEST_F(UpdateClientTest, AnAccountConfinedToTheUpdateFolderWorks) {
  published_ = folder_ / "root";
  fs::remove_all(published_);
  test::WriteFile(published_ / "update.exe", new_updater_);
  Publish();

  Update();

  ExpectHandedOver();
}

TEST_F(UpdateClientTest, TheSameVersionIsUpToDateWithoutAWord) {
  Set("UPDATE_VERSION", Published().version);

  Update();

  EXPECT_TRUE(window_.is_up_to_date);
  EXPECT_EQ(window_.status, "");
  EXPECT_THAT(window_.questions, IsEmpty());
  EXPECT_THAT(window_.messages, IsEmpty());
}

// What a server may send in the place of a manifest, none of it a manifest older than the installation.
TEST_F(UpdateClientTest, AManifestWithoutAReadableVersionIsAFailureNotUpToDate) {
  std::string utf16 = "\xff\xfe";
  for (const char ascii : std::string("[UpGrade]\r\nVersion=20991231\r\nFile1=update.exe\r\n")) {
    utf16 += {ascii, '\0'};
  }
  std::mt19937 random(2007);
  std::string noise(4 << 10, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  const std::pair<const char*, std::string> served[] = {
      {"HTML page",
       "<!DOCTYPE html>\r\n<html><head><title>404 Not Found</title></head>\r\n<body><h1>Not Found</h1></body></html>"},
      {"random bytes", noise},
      {"UTF-16 text", utf16},
      {"empty file", ""},
  };
  for (const auto& [what, bytes] : served) {
    SCOPED_TRACE(what);
    test::WriteFile(published_ / kManifestName, bytes);
    ExpectServedManifestRefused();
  }
}

TEST_F(UpdateClientTest, AnsweringNoChangesNothingAndASecondRunIsIgnored) {
  window_.on_question = [this] {
    if (window_.questions.size() == 1) client_->RunUpdate(ServerFolder::kNormal);
    EXPECT_TRUE(client_->is_running());
    return false;
  };

  ExpectNothingInstalled(IsEmpty());
  EXPECT_EQ(window_.questions.size(), 1u);
}

TEST_F(UpdateClientTest, ARefusedLoginIsAFailedConnectionAndTheEnvironmentCanMendIt) {
  Set("FtpPassword", "wrong");
  ExpectNothingInstalled(ElementsAre("FTP 연결 실패"));
  EXPECT_FALSE(fs::exists(installed_ / "Update"));

  const test::ScopedVariable password("SOLLIMARK_FTP_PASSWORD", test::FtpServer::kPassword);
  window_.messages.clear();
  Update();
  ExpectHandedOver();
}

TEST_F(UpdateClientTest, AnUnsetHostSaysWhatToSetAndABadPortIsAFailedConnection) {
  Serve();
  Set("FtpHost", "");
  ExpectNothingInstalled(
      ElementsAre("업데이트 서버 주소가 설정되어 있지 않습니다.\nUpdate.ini의 [Update]에 FtpHost를 설정하세요."));
  Set("FtpHost", "127.0.0.1");
  Set("FtpPort", "twenty-one");
  ExpectNothingInstalled(ElementsAre("FTP 연결 실패"));
}

TEST_F(UpdateClientTest, SettingsThatCannotBeReadAtTheHandOverTakeTheUpdaterBack) {
  window_.on_question = [this] {
    fs::remove(installed_ / "Update.ini");
    fs::create_directory(installed_ / "Update.ini");
    return true;
  };
  Update();
  EXPECT_THAT(window_.messages, ElementsAre(kFailed));
  EXPECT_FALSE(window_.is_closed || fs::exists(folder_ / "started"));
  EXPECT_EQ(test::ReadFile(installed_ / "update.exe"), "old updater");
}

TEST_F(UpdateClientTest, AServerThatGoesAwayAfterTheQuestionGetsBothMessages) {
  window_.on_question = [this] {
    server_.reset();
    return true;
  };
  ExpectNothingInstalled(ElementsAre("FTP 서버 연결에 실패하였습니다", kFailed));
}

TEST_F(UpdateClientTest, AMissingManifestIsNotMadeUpForByAnEarlierOne) {
  fs::create_directory(installed_ / "Update");
  fs::rename(published_ / kManifestName, installed_ / "Update" / kManifestName);
  ExpectNothingInstalled(ElementsAre("업데이트 파일이 존재하지 않습니다"));
}

TEST_F(UpdateClientTest, ABrokenTransferIsAnErrorEvenForTheManifest) {
  for (const std::string fault : {"deny", "drop", "stall"}) {
    for (const std::string file : {kManifestName, kWorkbookName}) {
      SCOPED_TRACE(fault + " " + file);
      if (fault == "stall") timeout_ = 3s;
      Serve(fault, file);
      ExpectNothingInstalled(ElementsAre(kFailed));
      EXPECT_THAT(server_->Commands(), HasSubstr("RETR " + file));
      ExpectNothingKept();
    }
  }
}

TEST_F(UpdateClientTest, ATrickleIsCutOffAsAStallIs) {
  timeout_ = 3s;
  for (const std::string file : {kManifestName, kWorkbookName}) {
    SCOPED_TRACE(file);
    Serve("trickle", file);
    WatchEvents(15s);  // Each byte comes well within the time-out, but the file never would.
    ExpectNothingInstalled(ElementsAre(kFailed));
    ExpectEndedWithin(15s);
  }
}

// Just above the least rate neither request ever falls behind, and neither the listing nor the manifest, which never
// end, reaches its size bound soon. The check as a whole ends them once it has waited six time-outs for the server;
// the time that the user spends in a dialog meanwhile is not the server's.
TEST_F(UpdateClientTest, ATrickleJustAboveTheLeastRateHoldsTheCheckSixTimeOutsAtMost) {
  timeout_ = 1500ms;
  const struct {
    const char* fault;
    const char* file;
    Clock::duration dialog;
  } trickles[] = {{"endless-listing:1100", "", 2s}, {"endless:1100", kManifestName, 0s}};
  for (const auto& [fault, file, dialog] : trickles) {
    SCOPED_TRACE(fault);
    Serve(fault, file);
    const Clock::time_point start = Clock::now();
    const Clock::duration bound = 6 * timeout_ + dialog + 3s;
    bool has_shown_dialog = false;
    window_.on_events = [&] {
      if (!has_shown_dialog && server_->Commands().find("\nNLST") != std::string::npos) {
        has_shown_dialog = true;
        std::this_thread::sleep_for(dialog);  // The user reads a message, and the window lets nothing else through.
      }
      return Clock::now() - start < bound;  // A run given up shows no message.
    };
    ExpectNothingInstalled(ElementsAre(kFailed));
    EXPECT_GE(Clock::now() - start, 6 * timeout_ + dialog);
    ExpectNothingKept();
  }
}

// The bursts come two seconds apart and each is short of a time-out's worth of the least rate of 1 KiB a second, so
// only what the bursts before it carried over keeps the transfer going; neither rate lets the file come whole before a
// transfer that falls a time-out behind the least rate would be cut off.
TEST_F(UpdateClientTest, BurstsNeedTheLeastRateOnlyOnAverage) {
  timeout_ = 3s;
  test::WriteFile(published_ / workbook_, std::string(12 << 10, 'x'));
  Publish();

  Serve("bursts:900", kWorkbookName);
  WatchEvents(40s);
  ExpectNothingInstalled(ElementsAre(kFailed));
  ExpectEndedWithin(40s);
  EXPECT_THAT(server_->Commands(), HasSubstr("RETR " + std::string(kWorkbookName)));

  Serve("bursts:1100", kWorkbookName);
  window_.messages.clear();
  WatchEvents(40s);
  Update();
  ExpectHandedOver();
  ExpectEndedWithin(40s);
}

TEST_F(UpdateClientTest, AServerThatNeverAnswersQuitHoldsNeitherTheWindowNorTheRun) {
  Serve("noquit");
  WatchEvents(10s);  // Waiting for each of the two answers for the time-out would take a minute.
  Update();
  ExpectHandedOver();
  ExpectEndedWithin(10s);
  EXPECT_THAT(server_->Commands(), HasSubstr("\nQUIT\n"));
}

TEST_F(UpdateClientTest, AnEndlessFileIsCutOffAtItsSignedSize) {
  const long growth = test::PeakGrowthKiB([&] {
    Serve("endless", kWorkbookName);
    WatchEvents(20s);
    ExpectNothingInstalled(ElementsAre(kFailed));
    ExpectEndedWithin(20s);
  });
  EXPECT_LT(growth, 16 << 10) << "KiB more at the peak";
  EXPECT_FALSE(fs::exists(installed_ / "Update" / workbook_));
}

TEST_F(UpdateClientTest, AManifestWithoutSizesIsNeverFetchedFrom) {
  UpdateManifest unsized = Published();
  for (ManifestEntry& entry : unsized.files) entry.size.reset();
  unsized.size_signature.clear();
  ExpectManifestRefused(unsized);

  Set("UPDATE_VERSION", unsized.version);
  window_.messages.clear();
  Update();
  EXPECT_TRUE(window_.is_up_to_date);
  EXPECT_THAT(window_.messages, IsEmpty());
}

TEST_F(UpdateClientTest, TheWindowLivesThroughAStallAndCanEndTheRun) {
  Serve("stall", kWorkbookName);
  int rounds_left = 20;
  window_.on_events = [&] {
    return !server_->Commands().ends_with(kWorkbookName + std::string("\n")) || --rounds_left > 0;
  };

  ExpectNothingInstalled(IsEmpty());
  EXPECT_EQ(rounds_left, 0);
}

TEST_F(UpdateClientTest, AnAlteredFileIsNotEvenKept) {
  test::WriteFile(published_ / workbook_, "forged");
  ExpectNothingInstalled(ElementsAre(kFailed));
  EXPECT_FALSE(fs::exists(installed_ / "Update" / workbook_));
  ExpectNothingKept();
}

TEST_F(UpdateClientTest, AMissingFileIsNotMadeUpForByAStaleOne) {
  fs::remove(published_ / workbook_);
  ExpectNothingInstalled(ElementsAre(kFailed));
  test::WriteFile(installed_ / "Update" / workbook_, "stale");
  ExpectNothingInstalled(ElementsAre(kFailed));
}

TEST_F(UpdateClientTest, AFileThatChangesAfterItsDownloadIsCaught) {
  const fs::path first = installed_ / "Update" / WithSlashes(Published().files.front().path);
  window_.on_events = [&] {
    if (fs::exists(first)) test::WriteFile(first, "#!/bin/sh\n");
    return true;
  };
  ExpectNothingInstalled(ElementsAre(kFailed));
  ExpectNothingKept();
}

TEST_F(UpdateClientTest, TheUpdaterMustBeListedAtTheTop) {
  fs::rename(published_ / "update.exe", published_ / "data/update.exe");
  Publish();
  test::WriteFile(installed_ / "Update/update.exe", new_updater_);
  ExpectNothingInstalled(ElementsAre(kFailed));

  fs::remove_all(published_ / "data");
  Publish();
  ExpectNothingInstalled(ElementsAre(kFailed));
}

TEST_F(UpdateClientTest, AnAlteredManifestIsRefusedBeforeAnyDownload) {
  test::MakeKey(folder_ / "other.pem");
  const std::function<void(UpdateManifest&)> forgeries[] = {
      [](UpdateManifest& manifest) { manifest.version = "99991231"; },
      [](UpdateManifest& manifest) { manifest.files[0].sha256 = Sha256("forged"); },
      [](UpdateManifest& manifest) { manifest.files[0].path += "x"; },
      [](UpdateManifest& manifest) { manifest.files.pop_back(); },
      [](UpdateManifest& manifest) { manifest.signature.clear(); },
      [](UpdateManifest& manifest) { manifest.signature += "00"; },
      [&](UpdateManifest& manifest) { manifest.signature = Sign(SignedText(manifest), folder_ / "other.pem"); },
      [](UpdateManifest& manifest) { *manifest.files[0].size += 1; },
      [](UpdateManifest& manifest) { manifest.files[0].size = kMaxFileSize; },
      [](UpdateManifest& manifest) { manifest.size_signature.clear(); },
      [](UpdateManifest& manifest) { manifest.signature = manifest.size_signature = ""; },
      [&](UpdateManifest& manifest) { manifest.size_signature = Sign(*SizedText(manifest), folder_ / "other.pem"); },
      [&](UpdateManifest& manifest) {
        manifest.files[0].size = kMaxFileSize + 1;
        Resign(manifest);
      },
  };
  const UpdateManifest genuine = Published();
  for (const auto& forge : forgeries) {
    UpdateManifest manifest = genuine;
    forge(manifest);
    ExpectManifestRefused(manifest);
  }
}

TEST_F(UpdateClientTest, WithoutAPublicKeyNothingIsInstalled) {
  for (const char* key : {"", "not a key"}) {
    Set("PublicKey", key);
    ExpectManifestRefused(Published());
  }
}

TEST_F(UpdateClientTest, EvenASignedEntryCannotLeaveTheFolderOrCarryCommands) {
  const UpdateManifest genuine = Published();
  for (const char* path : {"..\\Sollimark", "../Sollimark", "/tmp/a", "C:\\a", "a\rDELE b", "a\nDELE b"}) {
    SCOPED_TRACE(path);
    UpdateManifest manifest = genuine;
    manifest.files.push_back({path, Sha256(""), 0});
    Resign(manifest);
    ExpectManifestRefused(manifest);
  }
}

// Links that a person placed in the download folder, or as the folder: each link goes, what it leads to stays as it
// was, and a real folder or file takes the link's place.
TEST_F(UpdateClientTest, ALinkInTheUpdateFolderIsReplacedAndWhatItLeadsToIsLeftAlone) {
  const fs::path documents = folder_ / "documents";
  const fs::path own_file = folder_ / "own.xls";
  const struct {
    fs::path place;  // Below the program folder.
    fs::path target;
    fs::file_type replacement;
  } links[] = {
      {"Update", documents, fs::file_type::directory},
      {"Update/data", documents, fs::file_type::directory},
      {"Update" / workbook_, own_file, fs::file_type::regular},
      {fs::path("Update") / kManifestName, own_file, fs::file_type::regular},
  };
  for (const auto& [place, target, replacement] : links) {
    SCOPED_TRACE(place);
    for (const fs::path& earlier : {installed_ / "Update", documents}) fs::remove_all(earlier);
    test::WriteFile(documents / "letter.txt", "mine");
    test::WriteFile(own_file, "mine");
    fs::create_directories((installed_ / place).parent_path());
    fs::create_symlink(target, installed_ / place);
    window_ = test::FakeWindow();
    Set("UPDATE_VERSION", kOldVersion);
    test::WriteFile(installed_ / "update.exe", "old updater");
    fs::remove(folder_ / "started");

    Update();

    ExpectHandedOver();
    EXPECT_THAT(platform::ListFolderTree(documents), ElementsAre(documents / "letter.txt"));
    EXPECT_EQ(platform::ReadFileIfPresent(documents / "letter.txt"), "mine");
    EXPECT_EQ(platform::ReadFileIfPresent(own_file), "mine");
    EXPECT_EQ(fs::symlink_status(installed_ / place).type(), replacement);
    EXPECT_EQ(test::ReadFile(installed_ / "Update" / workbook_), kWorkbook);
  }
}

TEST_F(UpdateClientTest, AFolderThatCannotBeCreatedIsNamed) {
  test::WriteFile(installed_ / "Update/data/하위 폴더", "a file in the way");
  ExpectNothingInstalled(ElementsAre(testing::StartsWith("critical: 폴더를 만들 수 없습니다"), kFailed));
}

TEST_F(UpdateClientTest, AnUpdaterThatCannotBeStartedIsTakenBack) {
  test::WriteFile(published_ / "update.exe", "MZ, a program for another system");
  Publish();
  ExpectNothingInstalled(ElementsAre(kFailed));
  ExpectNothingKept();
}

TEST_F(UpdateClientTest, AnUpdaterThatCannotBeMovedRecordsNothing) {
  fs::remove(installed_ / "update.exe");
  fs::create_directory(installed_ / "update.exe");

  Update();

  EXPECT_THAT(window_.messages, ElementsAre(kFailed));
  EXPECT_FALSE(window_.is_closed);
  EXPECT_EQ(UpdateSettings(installed_).InstalledVersion(), kOldVersion);
}

}  // namespace
}  // namespace update
