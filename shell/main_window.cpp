/*
 * Connects the main window's buttons, menus and keys to the commands for grading, printing,
 * updating and information pages. The constructor builds the controls and the objects that work on
 * them, and Load then shows the window and starts listening for keys. A button and a menu item for
 * the same task share one handler. Commands that could disturb a run first ask RefusesCommand,
 * because grading and the update process events while they work and a click can arrive in the
 * middle of either.
 */
#include "shell/main_window.h"

#include <QTimer>
#include <QWindow>
#include <utility>

#include "grading/points.h"
#include "platform/files.h"
#include "resources/pictures/backgrounds.h"
#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/information.h"
#include "shell/sample_folder.h"
#include "shell/shortcuts.h"
#include "shell/text.h"
#include "update/manifest_builder.h"
#include "update/update_settings.h"

namespace shell {

// Members are initialised in the order of their declaration, and several take references to
// earlier ones: the menus and displays need controls_, and dispatch_ needs state_ and
// grading_display_. Moving a declaration in the header can therefore hand out a member that is not
// yet built.
comtest::comtest(const std::filesystem::path& program, const platform::ControlHost& host,
                 const std::vector<grading::ProblemSet>& sets, ReportPrinter print)
    : ShapedWindow(resources::WindowBackground()),
      program_folder_(program.parent_path()),
      print_(std::move(print)),
      controls_(LayOut(*this, host)),
      menus_(*this, controls_),
      grading_display_(*this, controls_, host),
      dispatch_(state_, grading_display_, sets, program_folder_),
      update_display_(*this, controls_, menus_),
      update_client_(update_display_, program) {
  setWindowTitle("Markoria");
  FollowPresses();
  // The list's row number is what StartGrading receives, so the rows must keep the order of the
  // sets given to dispatch_.
  for (const grading::ProblemSet& set : sets) controls_.Cob_문제유형->addItem(ToQString(set.text));
  controls_.Cob_문제유형->setCurrentIndex(grading::Dispatch::kNoRow);
  grading_display_.ShowState(state_);
  ConnectButtons();
  ConnectMenus();
}

void comtest::Load() {
  constexpr int kLastShapedRow = 6;
  ApplyColorKeyRegion(Surface().pixel(0, 0), kLastShapedRow);
  CenterOnScreen(*this);
  // Must come before the filter is installed: windowHandle() is null until the native window
  // exists.
  show();
  // The native window gets each key before the focused control does.
  windowHandle()->installEventFilter(this);

  // Settings that cannot be read are named by the commands that need them, not at every start.
  const bool auto_upgrade = StoredAutoUpgrade().value_or(false);
  // setChecked does not emit triggered, so showing the stored value does not write it back through
  // StoreAutoUpgrade.
  menus_.mnu자동업그레이드->setChecked(auto_upgrade);
  // Within the event loop, so that closing the window during the update ends the program.
  if (auto_upgrade) QTimer::singleShot(0, this, &comtest::mnu업그레이드_Click);
}

void comtest::ConnectButtons() {
  const std::pair<QAbstractButton*, void (comtest::*)()> commands[] = {
      {controls_.Btn_exit, &comtest::mnu종료_Click},
      {controls_.Btn_min, &comtest::showMinimized},
      {controls_.Cmd_업그레이드파일생성, &comtest::BuildManifest},
      {controls_.Btn_인쇄하기, &comtest::mnu인쇄_Click},
      {controls_.Btn_업데이트, &comtest::mnu업그레이드_Click},
      {controls_.Btn_도움말, &comtest::mnu사용방법_Click},
      {controls_.Btn_종료, &comtest::mnu종료_Click},
  };
  for (const auto& [button, command] : commands) connect(button, &QAbstractButton::clicked, this, command);
  for (int index = 0; index < kMenuCount; ++index) {
    connect(controls_.Cmd_menu[index], &QAbstractButton::clicked, this, [this, index] { menus_.PopUp(index); });
  }

  button_keys_.Connect(controls_.Btn_찾기, [this] { mnu파일열기_Click(); });
  button_keys_.Connect(controls_.Btn_문제열기, [this] { ViewWorkbook(*this, AnswerFile()); });
  button_keys_.Connect(controls_.Btn_감점내역인쇄, [this] { mnu인쇄_Click(); });
  // The tool strip's print button is enabled once the command returns, whatever came of it;
  // mnu인쇄_Click itself decides whether there is something to print.
  button_keys_.Connect(controls_.Btn_채점시작, [this] {
    mnu채점시작_Click();
    controls_.Btn_인쇄하기->setEnabled(true);
  });
}

void comtest::ConnectMenus() {
  const std::pair<QAction*, void (comtest::*)()> commands[] = {
      {menus_.mnu파일열기, &comtest::mnu파일열기_Click},
      {menus_.mnu채점시작, &comtest::mnu채점시작_Click},
      {menus_.mnu인쇄, &comtest::mnu인쇄_Click},
      {menus_.mnu종료, &comtest::mnu종료_Click},
      {menus_.mnu업그레이드, &comtest::mnu업그레이드_Click},
      {menus_.mnu달모루홈, &comtest::mnu달모루홈_Click},
      {menus_.mnu질문답변, &comtest::mnu질문답변_Click},
      {menus_.mnu자료실, &comtest::mnu자료실_Click},
      {menus_.mnu정오표, &comtest::mnu정오표_Click},
      {menus_.mnu사용방법, &comtest::mnu사용방법_Click},
      {menus_.mnu프로그램정보, &comtest::mnu프로그램정보_Click},
  };
  for (const auto& [item, command] : commands) connect(item, &QAction::triggered, this, command);
  // For a checkable item triggered carries the state after the click, which becomes the value to
  // store.
  connect(menus_.mnu자동업그레이드, &QAction::triggered, this, &comtest::StoreAutoUpgrade);
}

// Returns false throughout, so the filter only watches: the focused control still receives each
// key. Releases matter to button_keys_ as well, while KeyDown sees presses only.
bool comtest::eventFilter(QObject*, QEvent* event) {
  // The keys of an open menu or list also pass through this window.
  if (QApplication::activePopupWidget()) return false;
  if (event->type() == QEvent::KeyPress) KeyDown(*static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    button_keys_.Key(*static_cast<QKeyEvent*>(event));
  }
  return false;
}

// The queued call looks for an open popup again, since one may have appeared between the key press
// and the moment the timer fires.
void comtest::KeyDown(const QKeyEvent& event) {
  if (IsMaintainerChord(event)) EnterMaintainerMode();
  if (const std::optional<int> menu = MenuOfShortcut(event)) {
    // Queued, so that the key reaches the focused control now and not after the menu's command.
    QTimer::singleShot(0, this, [this, menu] {
      if (!QApplication::activePopupWidget()) menus_.PopUp(*menu);
    });
  }
}

// May show a message, so call it only when the command would otherwise go ahead. A grading run
// refuses without a word.
bool comtest::RefusesCommand() {
  if (update_client_.is_running()) {
    ShowMessage(this, update::kCheckingForUpdate, QMessageBox::Information);
    return true;
  }
  return dispatch_.running();
}

void comtest::mnu파일열기_Click() {
  if (RefusesCommand()) return;
  // Cancelling gives an empty path, which empties the box.
  controls_.Txt_답안파일->setText(ToQString(ChooseWorkbook(*this, AnswerStartFolder(program_folder_)).native()));
}

void comtest::mnu채점시작_Click() {
  if (!RefusesCommand()) dispatch_.StartGrading(AnswerFile(), controls_.Cob_문제유형->currentIndex());
}

void comtest::mnu인쇄_Click() {
  const std::string set_text = controls_.Cob_문제유형->currentText().toStdString();
  // Stops when no set is chosen and Label4 starts with 0. With no set chosen but a Label4 of 70,
  // printing goes on with the graded set's text. RefusesCommand comes last, so that a command with
  // nothing to print brings up no update message.
  if ((set_text.empty() && grading::LeadingNumber(state_.boxes.Label4()) == 0) || RefusesCommand()) return;
  // The scores are those of the graded set, whichever row the list shows since. Before a run, the page is a blank form
  // of the chosen set.
  const std::string& graded_set = state_.set_text.empty() ? set_text : state_.set_text;
  try {
    print_(program_folder_, graded_set, state_);
  } catch (const std::exception& failure) {
    // The printer reports failure by exception, which must not escape from a handler into Qt's
    // event loop.
    ShowMessage(this, failure.what(), QMessageBox::Information);
  }
}

void comtest::mnu종료_Click() {
  if (Ask(*this, "프로그램을 종료하시겠습니까?", "프로그램 종료")) close();
}

void comtest::mnu업그레이드_Click() {
  if (RefusesCommand()) return;
  // The choice rests on whether the box has been shown, not on its tick. isHidden concerns the
  // box's own state, so hiding the whole window does not change the result.
  update_client_.RunUpdate(controls_.Chk_test->isHidden() ? update::ServerFolder::kNormal
                                                          : update::ServerFolder::kTest);
}

void comtest::mnu달모루홈_Click() { OpenPublisherPage(*this, program_folder_, kHomePage); }

void comtest::mnu질문답변_Click() { OpenPublisherPage(*this, program_folder_, kQuestionBoard); }

void comtest::mnu자료실_Click() { OpenPublisherPage(*this, program_folder_, kDownloadBoard); }

void comtest::mnu정오표_Click() { OpenPublisherPage(*this, program_folder_, kErrataBoard); }

void comtest::mnu사용방법_Click() { OpenHelp(*this, program_folder_); }

void comtest::mnu프로그램정보_Click() { ShowAbout(*this); }

// Also sends later updates to the test folder, because Chk_test is then no longer hidden. This
// class has no step that leaves the mode.
void comtest::EnterMaintainerMode() {
  controls_.Cmd_업그레이드파일생성->show();
  controls_.Chk_test->show();
  menus_.mnu업그레이드->setEnabled(true);
  controls_.Btn_업데이트->setEnabled(true);
}

void comtest::BuildManifest() {
  // The manifest builder reports through the same display as the update client, so the two must
  // not run at once.
  if (!RefusesCommand()) update::BuildManifest(update_display_, program_folder_);
}

std::optional<bool> comtest::StoredAutoUpgrade() const {
  try {
    return update::UpdateSettings(program_folder_).AutoUpgrade();
  } catch (const platform::FileError&) {
    // Kept apart from a stored false, so that each caller picks its own fallback: Load takes
    // false, StoreAutoUpgrade the mark before the click.
    return std::nullopt;
  }
}

// The menu has already changed its mark when this runs, so a failed write must correct it. If
// switching on fails and the settings still read false, the mark goes off; if they cannot be read
// either, !on gives false too.
void comtest::StoreAutoUpgrade(bool on) {
  try {
    update::UpdateSettings(program_folder_).SetAutoUpgrade(on);
  } catch (const std::runtime_error& failure) {
    ShowMessage(this, "자동업그레이드 설정을 저장할 수 없습니다.\n" + ToQString(failure.what()), QMessageBox::Warning);
    // Where nothing can be read, the mark goes back to what it was before the click.
    menus_.mnu자동업그레이드->setChecked(StoredAutoUpgrade().value_or(!on));
  }
}

}  // namespace shell
