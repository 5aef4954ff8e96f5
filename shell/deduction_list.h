#pragma once

#include <QIcon>
#include <QTableWidget>
#include <span>

#include "grading/state.h"

namespace shell {

// The list of deductions. A text that is too long for its column goes on in the next line.
class DeductionList final : public QTableWidget {
 public:
  enum Column { kSection, kItem, kPoints, kReason };

  explicit DeductionList(QWidget* parent);

  // Follows the rows, which since the last call have only grown or been emptied. A new row becomes the selected one.
  void ShowRows(std::span<const grading::DeductionRow> rows);

 private:
  void Append(const grading::DeductionRow& row);

  QIcon img_error;
};

}  // namespace shell
