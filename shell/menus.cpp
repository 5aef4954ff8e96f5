#include "shell/menus.h"

namespace shell {

Frm_menu::Frm_menu(QWidget& window, const Controls& controls)
    : mnu파일(new QMenu("파일", &window)),
      mnu업데이트(new QMenu("업데이트", &window)),
      mnu온라인서비스(new QMenu("온라인서비스", &window)),
      mnu도움말(new QMenu("도움말", &window)),
      controls_(controls) {
  mnu자동업그레이드->setCheckable(true);
}

void Frm_menu::PopUp(int index) const {
  constexpr int kInset = 5;
  QMenu* menu = std::array{mnu파일, mnu업데이트, mnu온라인서비스, mnu도움말}.at(index);
  PictureButton* title = controls_.Cmd_menu.at(index);
  // The title looks pressed while its menu is open, but not while the chosen command runs.
  title->setDown(true);
  QObject::connect(
      menu, &QMenu::aboutToHide, title, [title] { title->setDown(false); }, Qt::SingleShotConnection);
  menu->exec(title->window()->mapToGlobal(QPoint(title->x() + kInset, controls_.pic_단축메뉴->y() - kInset)));
}

}  // namespace shell
