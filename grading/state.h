#pragma once

#include <string>
#include <vector>

#include "checks/workbook_pair.h"
#include "grading/score_boxes.h"

namespace grading {

// The section under grading, which is also the value of the progress bar.
enum class GradingSection { kNone, kBasic, kCalculation, kOther };

// The stamp that the result dialog shows.
enum class Stamp { kNone, kPass, kFail };

// The four columns of the deduction list.
struct DeductionRow {
  std::string section;
  std::string item;
  std::string points;
  std::string reason;

  bool operator==(const DeductionRow&) const = default;
};

// What a run works on and what it leaves to be shown and printed.
struct GradingState {
  // The list text of the set whose run the state holds; empty before the first run and after a separator row.
  std::string set_text;
  // Open during a run only.
  checks::WorkbookPair books;
  // The label of the item under check; an item without one is listed under the last.
  std::string CurrentItemLabel;
  GradingSection section = GradingSection::kNone;
  std::vector<DeductionRow> rows;
  ScoreBoxes boxes;
  Stamp stamp = Stamp::kNone;
};

}  // namespace grading
