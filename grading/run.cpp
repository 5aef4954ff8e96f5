/*
 * Turns a deduction into a row of the state's list and then has the view show the state. The row
 * takes its section and item from the state, so both must be set before the deduction is recorded.
 */
#include "grading/run.h"

#include <charconv>

#include "checks/rules.h"
#include "excel/model/text.h"
#include "grading/points.h"

namespace grading {
namespace {

// "10정렬" becomes "⑩정렬".
std::string WithCircledNumber(const std::string& label) {
  constexpr unsigned kLastCircled = 15;
  unsigned number = 0;
  const char* rest = std::from_chars(label.data(), label.data() + label.size(), number).ptr;
  // A label without a leading digit, such as one already circled, leaves the number at 0 and comes
  // back unchanged, so a second deduction on the same item keeps its label.
  if (number < 1 || number > kLastCircled) return label;
  std::string circled;
  excel::AppendUtf8(circled, U'①' + number - 1);
  return circled + rest;
}

std::string_view SectionName(GradingSection section) {
  switch (section) {
    case GradingSection::kBasic:
      return "기본작업";
    case GradingSection::kCalculation:
      return "계산작업";
    case GradingSection::kOther:
      return "기타작업";
    case GradingSection::kNone:
      break;
  }
  // Reached before the first section, where RecordDeduction lets only the disqualification
  // through.
  return kDisqualified;
}

}  // namespace

void Run::RecordDeduction(float points, std::string_view message, std::string_view tag) {
  view.ProcessEvents();
  state.CurrentItemLabel = WithCircledNumber(state.CurrentItemLabel);
  if (state.section == GradingSection::kNone && tag != kDisqualified) return;

  // A deduction of 2 is listed as "-2.00".
  DeductionRow row{std::string(SectionName(state.section)), state.CurrentItemLabel, TwoDecimals(-points)};
  checks::SkipIfFailing([&] {
    row.reason = "[" + (tag.empty() ? state.books.KeySheet.Name() : std::string(tag)) + "] " + std::string(message);
  });
  state.rows.push_back(std::move(row));
  view.ShowState(state);
}

void Run::ShowPassFailPicture(std::string_view result) { state.stamp = result == "합격" ? Stamp::kPass : Stamp::kFail; }

}  // namespace grading
