/*
 * Builds the main window in a temporary environment and plays its user. A modal dialog blocks the
 * code that opened it, so a timer that also fires inside the dialog's event loop finds the dialog,
 * records it and answers it. Tests steer the answers through says_yes_, on_box_ and on_dialog_,
 * which must be set before the step that opens the dialog. Clicks and keys go to the window, as
 * from a real mouse and keyboard.
 */
#include "tests/shell/window_fixture.h"

#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTest>

#include "shell/appearance.h"
#include "shell/registration.h"

namespace test {

namespace fs = std::filesystem;

// The variables are declared before application_, and so are set before Qt reads the platform and
// the scale. The home's bin folder comes first in PATH, so that xdg-open finds the recording
// script.
WindowTest::WindowTest(const char* scale)
    : variables_{{"HOME", home_.path()},
                 {"XDG_CONFIG_HOME", home_ / ".config"},
                 {"XDG_RUNTIME_DIR", home_.path()},
                 {"PATH", (home_ / "bin").string() + ":/usr/bin:/bin"},
                 {"QT_QPA_PLATFORM", "offscreen"},
                 {"QT_SCALE_FACTOR", scale}} {
  fs::create_directory(program_folder_);
  WriteFile(answer_file_, "");
  WriteFile(home_ / "bin/xdg-open", RecordingScript(home_ / "opened"));
  fs::permissions(home_ / "bin/xdg-open", fs::perms::owner_all);
  shell::SetUpAppearance(application_);
  shell::RegisterControlLibrary(host_, PROGRAM_FOLDER);
  user_.callOnTimeout([this] { AnswerDialog(); });
  user_.start(1);
}

void WindowTest::Start() {
  // Looks up driver_ only when a grading runs, so a test may replace it after Start. The same
  // holds for print_ below.
  const auto drive = [this](grading::Run& run) { driver_(run); };
  const std::vector<grading::ProblemSet> sets = {{"기초다지기 1회", drive}, {"--------"}, {"기초다지기 2회", drive}};
  // Destroys a window from an earlier Start before it builds the new one.
  window_.emplace(
      program_folder_ / "Sollimark", host_, sets,
      [this](const fs::path&, std::string_view set_text, const grading::GradingState&) { print_(set_text); });
  window_->Load();
  QApplication::processEvents();
}

// Sends the click to the window at the control's centre and lets Qt find the receiver, so a
// disabled control does not react, as it would not for a user.
void WindowTest::Click(QWidget* control) {
  QWidget* window = control->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window_->windowHandle(), key, modifiers);
  QApplication::processEvents();
}

void WindowTest::ChooseInputs(int row) {
  controls().Cob_문제유형->setCurrentIndex(row);
  controls().Txt_답안파일->setText(answer_file_.c_str());
}

std::string WindowTest::TakeOpened() const {
  const std::string lines = AwaitFile(home_ / "opened");
  // Without this the next call would return the old argument at once instead of waiting for a new
  // start.
  fs::remove(home_ / "opened");
  // Cuts off the line end that the script writes after the argument.
  return lines.substr(0, lines.size() - 1);
}

void WindowTest::AnswerDialog() {
  // A dialog's handler may wait, and meanwhile the user must not answer twice.
  if (answering_) return;
  // Resets the flag on every way out of this method, including the early returns.
  const QScopedValueRollback answering(answering_, true);
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog) return;
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    on_box_(*box);
    // In the order of QMessageBox::Icon, whose values run from NoIcon = 0 to Question = 4.
    constexpr const char* kIcons[] = {"plain", "information", "warning", "critical", "question"};
    dialogs_.push_back(QStringList{box->windowTitle(), kIcons[box->icon()], box->text()}.join('|').toStdString());
    // A box that has only an OK button gives null here, and is then answered with OK.
    QAbstractButton* answer = box->button(says_yes_ ? QMessageBox::Yes : QMessageBox::No);
    return (answer ? answer : box->button(QMessageBox::Ok))->click();
  }
  dialogs_.push_back(dialog->windowTitle().toStdString());
  on_dialog_(*dialog);
  // A dialog left open would be recorded again at the next tick of the timer.
  if (dialog->isVisible()) dialog->reject();
}

void TypePath(QDialog& dialog, const fs::path& path) {
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path.c_str());
  dialog.accept();
}

// The rectangle is in the control's own coordinates and is used directly as pixels of the picture,
// which fits a scale of one. A rectangle of 4 by 3 has 10 dots on its border, so that is the most
// it can give.
int InkOnBorder(QWidget& control, const QRect& border, QColor ink) {
  const QImage look = control.grab().toImage();
  if (!ink.isValid()) ink = control.palette().color(QPalette::Text);
  int dots = 0;
  for (int x = border.left(); x <= border.right(); ++x) {
    for (int y = border.top(); y <= border.bottom(); ++y) {
      const bool on_border = x == border.left() || x == border.right() || y == border.top() || y == border.bottom();
      dots += on_border && look.pixel(x, y) == ink.rgb();
    }
  }
  return dots;
}

}  // namespace test
