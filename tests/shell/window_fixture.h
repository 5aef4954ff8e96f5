#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "shell/main_window.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace test {

// The main window on a screen that exists only in memory, with a temporary home and program folder, a stand-in for
// the desktop's opener, and a user who answers every dialog.
class WindowTest : public testing::Test {
 protected:
  static constexpr int kSetRow = 0;
  static constexpr int kSeparatorRow = 1;
  static constexpr int kOtherSetRow = 2;

  // At the scale that QT_SCALE_FACTOR would set.
  explicit WindowTest(const char* scale = "1");

  void Start();
  const shell::Controls& controls() const { return window_->controls(); }
  const shell::Frm_menu& menus() const { return window_->menus(); }
  platform::Settings settings() const { return platform::Settings(program_folder_ / platform::kSettingsFileName); }

  static void Click(QWidget* control);
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers);
  void ChooseInputs(int row = kSetRow);

  // What the user saw since the last call: "title|icon|text" of a message box, the title of any other dialog.
  std::vector<std::string> TakeDialogs() { return std::exchange(dialogs_, {}); }
  // Waits for the opener to be started, and gives its argument.
  std::string TakeOpened() const;

  TemporaryFolder home_;
  const std::filesystem::path program_folder_ = home_ / "채점 프로그램";
  const std::filesystem::path answer_file_ = home_ / "내 답안.xls";

  // The driver of the sets in kSetRow and kOtherSetRow, and what printing does.
  std::function<void(grading::Run&)> driver_ = [](grading::Run&) {};
  std::function<void(std::string_view set_text)> print_ = [](std::string_view) {};
  bool says_yes_ = false;
  // Deals with a dialog that is no message box, and may wait meanwhile. One that it leaves open is cancelled.
  std::function<void(QDialog&)> on_dialog_ = [](QDialog&) {};
  // Looks at a message box before the user answers it, and may wait meanwhile.
  std::function<void(QMessageBox&)> on_box_ = [](QMessageBox&) {};

 private:
  void AnswerDialog();

  ScopedVariable variables_[6];
  char name_[10] = "Sollimark";
  char* argv_[2] = {name_, nullptr};
  int argc_ = 1;
  QApplication application_{argc_, argv_};
  platform::ControlHost host_;
  QTimer user_;
  std::vector<std::string> dialogs_;
  bool answering_ = false;

 protected:
  std::optional<shell::comtest> window_;
};

// Picks the path in an open dialog or a folder browser, as if typed.
void TypePath(QDialog& dialog, const std::filesystem::path& path);

// The dots in the ink's colour on the border of the rectangle, where a focus mark goes. The ink is by default the
// colour of the control's text.
int InkOnBorder(QWidget& control, const QRect& border, QColor ink = {});

}  // namespace test
