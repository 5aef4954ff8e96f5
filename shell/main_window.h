#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "grading/dispatch.h"
#include "shell/button_keys.h"
#include "shell/grading_display.h"
#include "shell/layout.h"
#include "shell/menus.h"
#include "shell/shaped_window.h"
#include "shell/update_display.h"
#include "update/update_client.h"

namespace shell {

// Prints the report of the set with this list text. Throws a std::exception with a Korean reason.
using ReportPrinter = std::function<void(const std::filesystem::path& program_folder, std::string_view set_text,
                                         const grading::GradingState& state)>;

// The main window: it owns the grading state and turns clicks and keys into commands. It sees every key first, and so
// gives the skinned buttons their keys.
//
// Grading and the update let window messages through. Meanwhile the commands that would disturb them are refused
// (during an update with a word why), and closing only hides the window: the run ends in silence, and then the program.
class comtest final : public ShapedWindow {
 public:
  // `program` is the running program's full path; the host must outlive the window. Throws
  // control_interface::ControlError when the skinned buttons cannot be created.
  comtest(const std::filesystem::path& program, const platform::ControlHost& host,
          const std::vector<grading::ProblemSet>& sets, ReportPrinter print);

  // Shows the window. When the settings ask for it, the update is the first thing that the event loop runs.
  void Load();

  void mnu파일열기_Click();
  void mnu채점시작_Click();
  void mnu인쇄_Click();
  void mnu종료_Click();
  void mnu업그레이드_Click();
  void mnu달모루홈_Click();
  void mnu질문답변_Click();
  void mnu자료실_Click();
  void mnu정오표_Click();
  void mnu사용방법_Click();
  void mnu프로그램정보_Click();

  const Controls& controls() const { return controls_; }
  const Frm_menu& menus() const { return menus_; }

 private:
  void ConnectButtons();
  void ConnectMenus();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void KeyDown(const QKeyEvent& event);

  void EnterMaintainerMode();
  void BuildManifest();
  // What the settings hold; nothing when they cannot be read.
  std::optional<bool> StoredAutoUpgrade() const;
  // A value that cannot be stored is named, and the menu's mark shows what is stored.
  void StoreAutoUpgrade(bool on);

  // Whether a command must wait for a run. An update says so, as its buttons stay enabled.
  bool RefusesCommand();
  std::filesystem::path AnswerFile() const { return controls_.Txt_답안파일->text().toStdString(); }

  const std::filesystem::path program_folder_;
  const ReportPrinter print_;
  const Controls controls_;
  const Frm_menu menus_;
  ButtonKeys button_keys_;

  grading::GradingState state_;
  GradingDisplay grading_display_;
  grading::Dispatch dispatch_;
  UpdateDisplay update_display_;
  update::UpdateClient update_client_;
};

}  // namespace shell
