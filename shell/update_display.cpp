/*
 * Carries out the display calls of an update on the main window's controls, menus and dialogs,
 * converting UTF-8 text for Qt on the way. The status label and the progress bar appear and vanish
 * together.
 */
#include "shell/update_display.h"

#include <QCoreApplication>

#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/text.h"

namespace shell {

void UpdateDisplay::ShowUpdateStatus(const std::string& text) {
  controls_.lbl_status->setText(ToQString(text));
  controls_.lbl_status->show();
  controls_.Pbar_Update->show();
}

void UpdateDisplay::SetUpdateProgress(int value, int maximum) {
  // The maximum goes first, because QProgressBar ignores a value outside its range: 80 would be
  // lost while the maximum was still 50.
  controls_.Pbar_Update->setMaximum(maximum);
  controls_.Pbar_Update->setValue(value);
}

void UpdateDisplay::HideUpdateStatus() {
  controls_.Pbar_Update->hide();
  controls_.lbl_status->hide();
  controls_.lbl_status->clear();
}

void UpdateDisplay::ShowUpToDate() {
  // The menu item and the button are disabled together, so that neither offers an update any
  // longer.
  menus_.mnu업그레이드->setEnabled(false);
  controls_.Btn_업데이트->setEnabled(false);
  controls_.Btn_업데이트->SetPicture(controls_.Pic_비활성화->picture());
}

// The qualified name reaches the free function. Without it the call would find this member again
// and never end.
void UpdateDisplay::SetHourglass(bool shown) { shell::SetHourglass(shown); }

bool UpdateDisplay::ProcessUpdateEvents() {
  // The events handled here may close the window, so its visibility is read after them.
  QCoreApplication::processEvents();
  return window_.isVisible();
}

void UpdateDisplay::ShowMessage(const std::string& text, Icon icon) {
  shell::ShowMessage(&window_, ToQString(text), icon == Icon::kCritical ? QMessageBox::Critical : QMessageBox::NoIcon);
}

bool UpdateDisplay::Ask(const std::string& question) { return shell::Ask(window_, ToQString(question)); }

std::filesystem::path UpdateDisplay::BrowseForFolder(const std::string& title, const std::filesystem::path& start) {
  return shell::BrowseForFolder(window_, ToQString(title), start);
}

void UpdateDisplay::CloseForUpdater() { window_.close(); }

}  // namespace shell
