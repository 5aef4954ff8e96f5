#pragma once

#include <QIcon>
#include <QTableWidget>
#include <span>

#include "control_interface/focus_mark.h"
#include "grading/state.h"

namespace shell {

// The list of deductions. A text that is too long for its column goes on in the next line. The focus is marked around
// the rows, as on the window's other controls. Home and End go to the first and the last row, with or without Ctrl.
class DeductionList final : public QTableWidget {
 public:
  enum Column { kSection, kItem, kPoints, kReason };

  explicit DeductionList(QWidget* parent);

  // Follows the rows, which since the last call have only grown or been emptied. A new row becomes the selected one.
  void ShowRows(std::span<const grading::DeductionRow> rows);

 private:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void Append(const grading::DeductionRow& row);

  QIcon img_error;
  control_interface::FocusMark focus_mark_;
};

}  // namespace shell
