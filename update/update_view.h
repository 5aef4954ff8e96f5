#pragma once

#include <filesystem>
#include <string>

namespace update {

// What the update client and the manifest builder need of the main window. Message boxes are modal and carry the
// program's title.
class UpdateView {
 public:
  enum class Icon { kNone, kCritical };

  virtual ~UpdateView() = default;

  // Shows lbl_status with the text, and Pbar_Update.
  virtual void ShowUpdateStatus(const std::string& text) = 0;
  // Sets Pbar_Update, whose minimum is 0; the maximum is at least 1.
  virtual void SetUpdateProgress(int value, int maximum) = 0;
  // Hides both, and empties lbl_status.
  virtual void HideUpdateStatus() = 0;
  // Disables mnu업그레이드 and Btn_업데이트, and gives the latter the picture of Pic_비활성화.
  virtual void ShowUpToDate() = 0;

  // Switches between the hourglass and the default pointer; calls come in pairs.
  virtual void SetHourglass(bool shown) = 0;
  // Lets queued window messages through. False once the user has ended the program: the run then stops in silence.
  virtual bool ProcessUpdateEvents() = 0;

  virtual void ShowMessage(const std::string& text, Icon icon) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Ask(const std::string& question) = 0;
  // The folder that the user chose; empty when the user cancelled.
  virtual std::filesystem::path BrowseForFolder(const std::string& title, const std::filesystem::path& start) = 0;

  // Closes the main window, which ends the program: the updater is running.
  virtual void CloseForUpdater() = 0;
};

}  // namespace update
