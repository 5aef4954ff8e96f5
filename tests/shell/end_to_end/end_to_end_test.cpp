#include <gtest/gtest.h>

#include "platform/file_attributes.h"
#include "platform/settings.h"
#include "resources/pictures/picture.h"
#include "tests/shell/end_to_end/x_desktop.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSamples[] = "[2007컴활3급실기예제&정답파일]";
constexpr char kMainWindow[] = "Markoria";

// Places in the main window.
constexpr QPoint kFindButton(302, 209);
constexpr QPoint kGradeButton(180, 259);
constexpr QPoint kExitPicture(774, 20);
constexpr QRect kTitleBand(400, 10, 20, 20);
// Places in the result dialog.
constexpr QPoint kCloseButton(247, 230);
// A stretch of the focus mark along the top of 닫 기, left of its caption.
constexpr QRect kCloseButtonMark(205, 219, 20, 1);
constexpr QRect kStamp(12, 216, 100, 31);

// The built program, moved to a folder with blanks and Korean letters.
class EndToEndTest : public testing::Test {
 protected:
  EndToEndTest() {
    fs::copy(PROGRAM_FOLDER, installed_, fs::copy_options::recursive);
    // The developer may have switched it on in the built program.
    platform::Settings(installed_ / platform::kSettingsFileName).Write("Update", "AutoUpgrade", "False");
  }

  // Chooses the file, which lies where the open dialog starts, and grades it.
  void ExpectStamp(const QString& file, const QColor& color) {
    desktop_.Click(desktop_.AwaitWindow(kMainWindow), kFindButton);
    const auto dialog = desktop_.AwaitWindow("컴활 채점 대상 파일");
    desktop_.Type(file);
    desktop_.Press({"Return"});
    // The list of names that match what was typed holds the pointer until the dialog has finished, and a click sent
    // before then is lost, although the main window is active as soon as the dialog has left the screen.
    desktop_.AwaitGone(dialog);
    desktop_.Click(desktop_.AwaitWindow(kMainWindow), kGradeButton);
    const auto result = desktop_.AwaitWindow("채점결과");
    desktop_.AwaitColor(result, kStamp, color);
    desktop_.Click(result, kCloseButton);
    // The main window's buttons come back only after the result dialog has finished.
    desktop_.AwaitGone(result);
  }

  void ExpectExit() {
    desktop_.Click(desktop_.AwaitWindow(kMainWindow), kExitPicture);
    desktop_.AwaitWindow("프로그램 종료");
    desktop_.Press({"alt+y"});
    EXPECT_EQ(desktop_.AwaitExitCode(), 0);
  }

  const test::TemporaryFolder home_;
  const fs::path installed_ = home_ / "채점 프로그램";
  test::XDesktop desktop_{home_.path()};
};

TEST_F(EndToEndTest, ACandidateFailsThenPassesAndExits) {
  // Under names that can be typed without an input method.
  const fs::path samples = home_ / "Desktop" / kSamples;
  test::WriteFile(samples / "begun.xls", test::ReadFile(installed_ / kSamples / "예제/3급합격다지기1회.xls"));
  test::WriteFile(samples / "solved.xls", test::ReadFile(installed_ / kSamples / "정답/3급합격다지기1회.xls"));

  desktop_.StartProgram(installed_ / "Sollimark");
  const auto main_window = desktop_.AwaitWindow(kMainWindow);
  desktop_.AwaitColor(main_window, kTitleBand, resources::kFrameColor);
  EXPECT_TRUE(platform::IsHidden(samples));

  // The list of sets has the focus.
  constexpr int kRowOfSet = 14;
  desktop_.Press(QStringList(kRowOfSet + 1, "Down"));
  ExpectStamp("begun.xls", resources::kRed);
  ExpectStamp("solved.xls", resources::kGreen);
  ExpectExit();
}

TEST_F(EndToEndTest, AKeyboardUserPressesTheButtonsThatTheFocusMarks) {
  const fs::path samples = home_ / "Desktop" / kSamples;
  test::WriteFile(samples / "solved.xls", test::ReadFile(installed_ / kSamples / "정답/3급합격다지기1회.xls"));
  desktop_.StartProgram(installed_ / "Sollimark");
  desktop_.AwaitColor(desktop_.AwaitWindow(kMainWindow), kTitleBand, resources::kFrameColor);

  // From the list of sets over the answer box to 찾기.
  constexpr int kRowOfSet = 14;
  desktop_.Press(QStringList(kRowOfSet + 1, "Down") + QStringList{"Tab", "Tab", "space"});
  const auto dialog = desktop_.AwaitWindow("컴활 채점 대상 파일");
  desktop_.Type("solved.xls");
  desktop_.Press({"Return"});
  desktop_.AwaitGone(dialog);
  // The focus comes back to 찾기, and goes on over 답안파일열기 to 채점시작.
  desktop_.AwaitWindow(kMainWindow);
  desktop_.Press({"Tab", "Tab", "Return"});
  const auto result = desktop_.AwaitWindow("채점결과");
  desktop_.AwaitColor(result, kStamp, resources::kGreen);
  // The key that opened the dialog shows where its focus is.
  desktop_.AwaitColor(result, kCloseButtonMark, Qt::black);
  desktop_.Press({"Return"});
  desktop_.AwaitGone(result);
  // The focus is back on 채점시작.
  desktop_.Press({"Return"});
  const auto again = desktop_.AwaitWindow("채점결과");
  desktop_.Press({"Escape"});
  desktop_.AwaitGone(again);
  ExpectExit();
}

TEST_F(EndToEndTest, WithoutTheControlLibraryItSaysSoAndFails) {
  fs::remove(installed_ / "Lumivane.ocx");
  desktop_.StartProgram(installed_ / "Sollimark");
  desktop_.AwaitWindow("Sollimark");
  desktop_.Press({"Return"});
  EXPECT_EQ(desktop_.AwaitExitCode(), EXIT_FAILURE);
}

TEST_F(EndToEndTest, AHomeThatCannotHoldTheRegistrationDoesNotStopTheStart) {
  test::WriteFile(home_ / ".config", "a file where a folder belongs");
  desktop_.StartProgram(installed_ / "Sollimark");
  ExpectExit();
}

}  // namespace
