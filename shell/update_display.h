/*
 * Declares the adapter through which an update reaches the main window by way of an abstract view.
 * It owns nothing: the window, the controls and the menus must outlive it.
 */
#pragma once

#include "shell/layout.h"
#include "shell/menus.h"
#include "update/update_view.h"

namespace shell {

// Shows an update, and the building of a manifest, in the main window.
class UpdateDisplay final : public update::UpdateView {
 public:
  // Only binds the references and calls nothing on them.
  UpdateDisplay(QWidget& window, const Controls& controls, const Frm_menu& menus)
      : window_(window), controls_(controls), menus_(menus) {}

  void ShowUpdateStatus(const std::string& text) override;
  void SetUpdateProgress(int value, int maximum) override;
  void HideUpdateStatus() override;
  void ShowUpToDate() override;
  void SetHourglass(bool shown) override;
  // Handles the waiting events; false means that the window is no longer visible.
  bool ProcessUpdateEvents() override;
  void ShowMessage(const std::string& text, Icon icon) override;
  bool Ask(const std::string& question) override;
  std::filesystem::path BrowseForFolder(const std::string& title, const std::filesystem::path& start) override;
  void CloseForUpdater() override;

 private:
  QWidget& window_;
  const Controls& controls_;
  const Frm_menu& menus_;
};

}  // namespace shell
