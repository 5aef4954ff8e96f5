#include "shell/dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QSortFilterProxyModel>

#include "platform/desktop.h"
#include "platform/file_attributes.h"
#include "shell/appearance.h"
#include "shell/text.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

int ShowBox(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon,
            QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, owner);
  // Reasons quote paths and sheet names, which must not be taken for markup.
  box.setTextFormat(Qt::PlainText);
  // A box that is only as wide as a short text has no room for its title.
  constexpr int kLeastTextWidth = 200;
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"); label && label->sizeHint().width() < kLeastTextWidth) {
    label->setMinimumWidth(kLeastTextWidth);
  }
  return ShowModally(box);
}

// Leaves out what the desktop leaves out: besides the names that begin with a dot, which the dialog leaves out itself,
// those that the `.hidden` file of their folder lists, unless the dialog is asked to show hidden files. The folders on
// the way to the one shown stay, so that a hidden folder whose path the user typed can still be shown.
// A folder's `.hidden` is read once while the dialog shows a folder, and again when it shows the next one.
class HiddenEntryFilter final : public QSortFilterProxyModel {
 public:
  explicit HiddenEntryFilter(QFileDialog& dialog) : QSortFilterProxyModel(&dialog), dialog_(dialog) {}

  void setSourceModel(QAbstractItemModel* model) override {
    QSortFilterProxyModel::setSourceModel(model);
    if (const auto* files = qobject_cast<const QFileSystemModel*>(model)) {
      connect(files, &QFileSystemModel::rootPathChanged, this, [this] { hidden_ = {}; });
    }
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || files->filter().testFlag(QDir::Hidden)) return true;
    const QString path = files->filePath(files->index(row, 0, parent));
    return IsOnTheWay(path) || !hidden_.IsHidden(path.toStdString());
  }

 private:
  bool IsOnTheWay(const QString& path) const {
    const QString shown = dialog_.directory().absolutePath();
    return shown == path || shown.startsWith(path.endsWith('/') ? path : path + '/');
  }

  const QFileDialog& dialog_;
  mutable platform::HiddenEntries hidden_;
};

class PathDialog final : public QFileDialog {
 public:
  PathDialog(QWidget& owner, const QString& title, FileMode mode, const fs::path& start_folder)
      : QFileDialog(&owner, title) {
    // The desktop's own dialog would speak the desktop's language.
    setOption(DontUseNativeDialog);
    setProxyModel(new HiddenEntryFilter(*this));
    setFileMode(mode);
    setViewMode(List);
    setDirectory(ToQString(start_folder.native()));
    SetPlaces();
  }

  QString SelectedPath() const { return selectedFiles().value(0); }

  fs::path Choose() { return ShowModally(*this) == Accepted ? SelectedPath().toStdString() : ""; }

 protected:
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    // Only the shown dialog has the style and the font that the names are drawn in.
    if (auto* places = findChild<QListView*>("sidebar")) {
      // With the room of a letter, so that no name touches the frame.
      places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                              places->fontMetrics().averageCharWidth());
    }
  }

 private:
  // The computer, the home folder and the Desktop, where the samples are, each with its whole name. The places that
  // the toolkit remembers from earlier dialogs may be gone.
  void SetPlaces() {
    QList<QUrl> places = {QUrl("file:")};
    for (const auto folder : {platform::SpecialFolder::kHome, platform::SpecialFolder::kDesktop}) {
      const fs::path path = platform::GetSpecialFolderPath(folder);
      std::error_code ignored;
      const QUrl place = QUrl::fromLocalFile(ToQString(path.native()));
      if (is_directory(path, ignored) && !places.contains(place)) places.append(place);
    }
    setSidebarUrls(places);
    if (auto* view = findChild<QListView*>("sidebar")) {
      view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view->setTextElideMode(Qt::ElideNone);
    }
  }
};

void AddSelectedPathLine(PathDialog& dialog) {
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (!grid) return;
  auto* line = new QLabel(&dialog);
  line->setObjectName("selected_path");
  line->setTextFormat(Qt::PlainText);
  line->setWordWrap(true);
  grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());

  const auto follow = [&dialog, line] { line->setText(dialog.SelectedPath()); };
  follow();
  // Queued, since the dialog announces a change before it has made all of it.
  QObject::connect(&dialog, &QFileDialog::currentChanged, line, follow, Qt::QueuedConnection);
  QObject::connect(&dialog, &QFileDialog::directoryEntered, line, follow, Qt::QueuedConnection);
}

// Whether a key was pressed last, rather than a mouse button. Moving the pointer or the wheel does not count, so that
// a nudge of the mouse while a run goes on leaves the look of the dialog that follows the key that started the run.
class LastPress final : public QObject {
 public:
  using QObject::QObject;

  bool by_key() const { return by_key_; }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        by_key_ = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::TouchBegin:
        by_key_ = false;
        break;
      default:
        break;
    }
    return false;
  }

  bool by_key_ = false;
};

// It goes with its application, so that a later one follows the presses anew.
QPointer<LastPress> last_press;

// The control that the dialog's activation gives the focus to: the one given it before the dialog was shown, or else
// the first that Tab reaches.
QWidget* FirstFocus(QDialog& dialog) {
  if (QWidget* focused = dialog.focusWidget()) return focused;
  for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog; widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&dialog) && widget->isEnabled()) return widget;
  }
  return nullptr;
}

// Gives a dialog its first focus as a key would, so that it shows at once: the control library's buttons mark only the
// focus that a key brought, and the style marks the focus in a window once a key has moved it there. It comes before
// the focus that the activation gives, which would keep the look that the mouse leaves.
class FocusByKey final : public QObject {
 public:
  explicit FocusByKey(QDialog& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate) return false;
    auto& dialog = static_cast<QDialog&>(*watched);
    dialog.removeEventFilter(this);
    if (QWidget* first = FirstFocus(dialog)) first->setFocus(Qt::ShortcutFocusReason);
    return false;
  }
};

}  // namespace

void FollowPresses() {
  if (last_press) return;
  last_press = new LastPress(qApp);
  qApp->installEventFilter(last_press);
}

int ShowModally(QDialog& dialog) {
  const QWidget* owner = dialog.parentWidget();
  if (owner && !owner->isVisible()) return QDialog::Rejected;
  if (last_press && last_press->by_key()) new FocusByKey(dialog);
  const bool had_hourglass = QApplication::overrideCursor() != nullptr;
  SetHourglass(false);
  const int result = dialog.exec();
  SetHourglass(had_hourglass);
  return result;
}

void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
  ShowBox(owner, kProgramTitle, text, icon, QMessageBox::Ok);
}

bool Ask(QWidget& owner, const QString& question, const QString& title) {
  return ShowBox(&owner, title, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

fs::path ChooseWorkbook(QWidget& owner, const fs::path& start_folder) {
  PathDialog openfile(owner, "컴활 채점 대상 파일", QFileDialog::AnyFile, start_folder);
  openfile.setNameFilter("Excel file (*.xls)");
  return openfile.Choose();
}

fs::path BrowseForFolder(QWidget& owner, const QString& title, const fs::path& start_folder) {
  std::error_code ignored;
  PathDialog browser(owner, title, QFileDialog::Directory,
                     is_directory(start_folder, ignored) ? start_folder : start_folder.parent_path());
  AddSelectedPathLine(browser);
  return browser.Choose();
}

}  // namespace shell
