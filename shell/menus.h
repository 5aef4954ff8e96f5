#pragma once

#include <QAction>
#include <QMenu>

#include "shell/layout.h"

namespace shell {

// The four popup menus and their items, which the main window owns and gives their commands.
class Frm_menu {
 public:
  Frm_menu(QWidget& window, const Controls& controls);

  // Opens the menu under its title, and returns when an item's command has run or the menu was dismissed.
  void PopUp(int index) const;

  QMenu* const mnu파일;
  QAction* const mnu파일열기 = mnu파일->addAction("채점할 파일열기");
  QAction* const mnu채점시작 = mnu파일->addAction("채   점    시   작");
  QAction* const mnu인쇄 = mnu파일->addAction("인                쇄");
  QAction* const mnu종료 = mnu파일->addAction("종                료");

  QMenu* const mnu업데이트;
  QAction* const mnu업그레이드 = mnu업데이트->addAction("업데이트 시작");
  QAction* const mnu자동업그레이드 = mnu업데이트->addAction("자동업그레이드");

  QMenu* const mnu온라인서비스;
  QAction* const mnu달모루홈 = mnu온라인서비스->addAction("달모루닷컴 자격증 홈");
  QAction* const mnu질문답변 = mnu온라인서비스->addAction("질문답변 게시판");
  QAction* const mnu자료실 = mnu온라인서비스->addAction("자 료 실  게시판");
  QAction* const mnu정오표 = mnu온라인서비스->addAction("정 오 표  게시판");

  QMenu* const mnu도움말;
  QAction* const mnu사용방법 = mnu도움말->addAction("사  용   방  법");
  QAction* const mnu프로그램정보 = mnu도움말->addAction("프로그램 정보");

 private:
  const Controls& controls_;
};

}  // namespace shell
