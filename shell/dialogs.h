#pragma once

#include <QMessageBox>
#include <QString>
#include <filesystem>

// The standard dialogs, all modal. Once their owner has been closed the program is ending, although a run may still
// be on its way out: they then show nothing and answer as if cancelled.
namespace shell {

inline constexpr char kProgramTitle[] = "Sollimark";

// Shows a dialog by the rule above, without a run's hourglass, and gives its result. A dialog that a key opened shows
// its focus at once, as if a key had moved it there; one that the mouse opened shows it once a key moves it. Of a key
// and a mouse button, the one pressed last opened the dialog.
int ShowModally(QDialog& dialog);

// Starts to tell which of the keyboard and the mouse was pressed last, for ShowModally. Once for each application.
void FollowPresses();

// The owner may be null.
void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon);

// A question with Yes and No; true for Yes.
bool Ask(QWidget& owner, const QString& question, const QString& title = kProgramTitle);

// The full path of a workbook, which need not exist; empty when cancelled.
std::filesystem::path ChooseWorkbook(QWidget& owner, const std::filesystem::path& start_folder);

// The full path of a folder; empty when cancelled. It opens on the start folder or, without one, the folder above.
std::filesystem::path BrowseForFolder(QWidget& owner, const QString& title, const std::filesystem::path& start_folder);

}  // namespace shell
