#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <map>

#include "platform/hosting/control_host.h"
#include "shell/deduction_list.h"
#include "shell/picture_widgets.h"
#include "shell/set_list.h"

namespace shell {

inline constexpr int kMenuCount = 4;

// The letters that open the menus together with Alt.
inline constexpr std::array<char, kMenuCount> kMenuLetters = {'F', 'U', 'O', 'H'};

// The controls of the main window that anything touches after start-up. The window owns them.
struct Controls {
  PictureButton* Btn_exit;
  PictureButton* Btn_min;
  QCheckBox* Chk_test;
  QPushButton* Cmd_업그레이드파일생성;

  std::array<PictureButton*, kMenuCount> Cmd_menu;

  PictureBox* pic_단축메뉴;
  PictureButton* Btn_인쇄하기;
  PictureButton* Btn_업데이트;
  PictureButton* Btn_도움말;
  PictureButton* Btn_종료;
  PictureBox* Pic_비활성화;

  SetList* Cob_문제유형;
  QLineEdit* Txt_답안파일;
  platform::HostedControl* Btn_찾기;
  platform::HostedControl* Btn_문제열기;
  platform::HostedControl* Btn_채점시작;
  platform::HostedControl* Btn_감점내역인쇄;

  DeductionList* ListView1;
  QProgressBar* PBar;
  QProgressBar* Pbar_Update;
  QLabel* lbl_status;
  // By the indexes 4 to 7.
  std::map<int, QLabel*> Label1;
  QLabel* Label4;
};

// Sizes the window and fills it with its controls in their first state. Throws control_interface::ControlError when the
// skinned buttons cannot be created.
Controls LayOut(QWidget& window, const platform::ControlHost& host);

}  // namespace shell
