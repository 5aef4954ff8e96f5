/*
 * Drives the updater through the window's menus and buttons, against an FTP server on this machine
 * that serves the temporary home. Settings go into Update.ini through Set and Serve, which must
 * run before the step that is to read them. Each Start replaces the window, so a second one acts
 * as the program's next start. TakeDialogs then tells in order what the user was shown, and
 * empties the list.
 */
#include "tests/shell/window_fixture.h"
#include "tests/update/ftp_server.h"
#include "tests/update/keys.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// In the form that TakeDialogs gives: title, icon and text, separated by bars.
constexpr char kNoServer[] =
    "Sollimark|plain|업데이트 서버 주소가 설정되어 있지 않습니다.\nUpdate.ini의 [Update]에 FtpHost를 설정하세요.";

class UpdateWindowTest : public test::WindowTest {
 protected:
  void Set(const std::string& key, const std::string& value) { settings().Write("Update", key, value); }

  // The server is stored in the fixture, so it keeps running after this returns. It is destroyed
  // before home_, the folder it serves, because that belongs to the base class.
  void Serve(const std::string& fault = "", const std::string& faulty_file = "") {
    server_.emplace(home_.path(), fault, faulty_file);
    Set("FtpHost", "127.0.0.1");
    Set("FtpPort", server_->Port());
    Set("FtpUser", test::FtpServer::kUser);
    Set("FtpPassword", test::FtpServer::kPassword);
  }

  void EnterMaintainerMode() { Press(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier); }

  const fs::path normal_folder_ = home_ / "root/2007/3";
  const fs::path test_folder_ = home_ / "root/2007/test/3";
  std::optional<test::FtpServer> server_;
};

TEST_F(UpdateWindowTest, TheSwitchIsStoredAndRunsTheUpdateAtTheNextStart) {
  Start();
  EXPECT_FALSE(menus().mnu자동업그레이드->isChecked());
  menus().mnu자동업그레이드->trigger();
  EXPECT_THAT(TakeDialogs(), IsEmpty());

  // The new window has only the stored setting to go by. It runs the update at once, which gets no
  // further than the missing server address.
  Start();
  EXPECT_TRUE(menus().mnu자동업그레이드->isChecked());
  EXPECT_THAT(TakeDialogs(), ElementsAre(kNoServer));
  menus().mnu자동업그레이드->trigger();
  EXPECT_EQ(settings().Read("Update", "AutoUpgrade"), "False");
}

// Not even root can read a folder as a file, nor can anyone the settings in a program folder of someone else's.
TEST_F(UpdateWindowTest, SettingsThatCannotBeReadAreNamedAndTheSwitchKeepsItsMark) {
  const fs::path file = program_folder_ / "Update.ini";
  fs::create_directory(file);
  Start();
  EXPECT_FALSE(menus().mnu자동업그레이드->isChecked());
  // Triggering a checkable action flips its mark before the handler runs, so a failed save has to
  // take the mark back.
  menus().mnu자동업그레이드->trigger();
  EXPECT_FALSE(menus().mnu자동업그레이드->isChecked());
  Click(controls().Btn_업데이트);
  menus().mnu달모루홈->trigger();
  const std::string reason = "파일을 읽을 수 없습니다: " + file.string() + " (파일이 아니라 폴더입니다)";
  EXPECT_THAT(TakeDialogs(),
              ElementsAre("Sollimark|warning|자동업그레이드 설정을 저장할 수 없습니다.\n" + reason,
                          "Sollimark|critical|" + reason, "Sollimark|warning|홈페이지를 열 수 없습니다.\n" + reason));
  EXPECT_FALSE(controls().lbl_status->isVisible());
}

TEST_F(UpdateWindowTest, BeingUpToDateDisablesTheEntryPointsUntilTheMaintainerMode) {
  test::WriteFile(normal_folder_ / "Version.ini", "[UpGrade]\nVersion=1\n");
  Serve();
  Start();
  // Taken while the button is still enabled, to be compared with its look in the maintainer mode.
  const QImage normal_look = controls().Btn_업데이트->grab().toImage();
  menus().mnu업그레이드->trigger();
  EXPECT_THAT(TakeDialogs(), IsEmpty());
  // Both must be disabled: one that is still enabled makes the whole condition true.
  EXPECT_FALSE(controls().Btn_업데이트->isEnabled() || menus().mnu업그레이드->isEnabled());
  EXPECT_FALSE(controls().lbl_status->isVisible() || controls().Pbar_Update->isVisible());

  EnterMaintainerMode();
  EXPECT_TRUE(controls().Btn_업데이트->isEnabled() && menus().mnu업그레이드->isEnabled());
  EXPECT_NE(controls().Btn_업데이트->grab().toImage(), normal_look);
}

TEST_F(UpdateWindowTest, AMaintainerPublishesToTheTestFolderAndUpdatesFromIt) {
  test::WriteFile(test_folder_ / "update.exe", test::RecordingScript(home_ / "started"));
  // MakeKey gives the value for the public setting, while the signing setting names the key file.
  // Publishing and updating in this test thus use a matching pair.
  Set("PublicKey", test::MakeKey(home_ / "key.pem"));
  Set("SigningKey", home_ / "key.pem");
  fs::create_directory(program_folder_ / "Upgrade");
  Serve();
  Start();
  EnterMaintainerMode();
  // Answers the folder browser: it must open at the Upgrade folder, and the test folder is then
  // chosen instead.
  on_dialog_ = [this](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>("selected_path")->text().toStdString(), program_folder_ / "Upgrade");
    test::TypePath(dialog, test_folder_);
  };
  Click(controls().Cmd_업그레이드파일생성);
  EXPECT_THAT(TakeDialogs(), ElementsAre("업데이트 파일이 있는 경로 선택", "Sollimark|plain|업데이트 생성파일 완료"));

  // The simulated user says no by default, which would decline the update that is offered next.
  says_yes_ = true;
  Click(controls().Btn_업데이트);
  // Stops the test here if the question did not come, since the wait for the started script below
  // would then be pointless.
  ASSERT_THAT(TakeDialogs(), ElementsAre(StartsWith("Sollimark|question|최근 업데이트 파일이 존재합니다")));
  EXPECT_EQ(controls().lbl_status->text().toStdString(), "update.exe 파일을 다운받고 있습니다");
  EXPECT_FALSE(window_->isVisible());
  // The downloaded update.exe is a recording script. What it wrote shows that it was started with
  // the path of the program as its argument.
  EXPECT_EQ(test::AwaitFile(home_ / "started"), (program_folder_ / "Sollimark").string() + "\n");
}

TEST_F(UpdateWindowTest, AStalledUpdateAtTheStartHoldsBackGradingAndSaysSoButNotTheExit) {
  test::WriteFile(normal_folder_ / "Version.ini", "[UpGrade]\nVersion=20070101\n");
  // The server hangs on Version.ini, which keeps the update unfinished while the user below tries
  // everything else.
  Serve("stall", "Version.ini");
  Set("AutoUpgrade", "True");
  bool is_graded = false;
  driver_ = [&](grading::Run&) { is_graded = true; };
  says_yes_ = true;
  QTimer user;
  user.callOnTimeout([&] {
    // Waits until the server has been asked for a file, so that the clicks fall into the stalled
    // download and not before it.
    if (server_->Commands().find("RETR") == std::string::npos) return;
    // Must come before the clicks: they open dialogs that run event loops of their own, in which
    // the timer would fire again.
    user.stop();
    EXPECT_TRUE(controls().lbl_status->isVisible() && controls().Pbar_Update->isVisible());
    ChooseInputs();
    Click(controls().Btn_채점시작);
    menus().mnu채점시작->trigger();
    menus().mnu업그레이드->trigger();
    Click(controls().Btn_exit);
  });
  // The timer has to be running before Start, because the update takes place within Start and the
  // dialogs are checked right after it.
  user.start(1);
  Start();
  constexpr char kWait[] = "Sollimark|information|업데이트 파일을 확인중입니다. 잠시만 기다리세요.....";
  // Three attempts to grade or update are each told to wait. The exit alone gets its usual
  // question, and the yes to it closes the window.
  EXPECT_THAT(TakeDialogs(), ElementsAre(kWait, kWait, kWait, StartsWith("프로그램 종료|")));
  EXPECT_FALSE(window_->isVisible() || is_graded);
}

}  // namespace
}  // namespace shell
