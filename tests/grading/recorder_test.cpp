/*
 * Tests what a single Run writes into the shared state and shows in the view: the row for a
 * deduction, the item label and the stamp. No Dispatch is involved, so each test sets section,
 * label and key sheet itself before it records anything.
 */
#include <gtest/gtest.h>

#include "grading/run.h"
#include "tests/grading/recording_view.h"
#include "tests/support/workbooks/edits.h"

namespace grading {
namespace {

class Recorder : public testing::Test {
 protected:
  GradingState state_;
  RecordingView view_;
  grading::Run run_{state_, view_};
};

TEST_F(Recorder, AppendsARowUnderTheSectionAndTheKeysSheetAndChangesNoScore) {
  state_.books.KeyApp.Open(test::MakeBook({"입력", "계산"}));
  state_.books.KeySheet = state_.books.KeyApp.Worksheets(1);
  state_.section = GradingSection::kBasic;
  run_.RecordDeduction(2.29F, "A1 틀림");
  state_.books.KeySheet = state_.books.KeyApp.Worksheets(2);
  state_.section = GradingSection::kCalculation;
  // The reason is kept as it is given, so its leading blank shows as a second one after the
  // sheet's name.
  run_.RecordDeduction(8, " 틀림");
  state_.books.Close();
  state_.section = GradingSection::kOther;
  run_.RecordDeduction(20, "틀림", "꼬리표");
  // With the workbooks closed and no tag given, the row is still added, but with an empty reason.
  run_.RecordDeduction(0, "시트가 없음");

  EXPECT_EQ(view_.rows, (Rows{{"기본작업", "", "-2.29", "[입력] A1 틀림"},
                              {"계산작업", "", "-8.00", "[계산]  틀림"},
                              {"기타작업", "", "-20.00", "[꼬리표] 틀림"},
                              {"기타작업", "", "0.00", ""}}));
  EXPECT_EQ(view_.boxes, (Texts{"", "", "", "", "0"}));
}

TEST_F(Recorder, CirclesTheItemNumbersFrom1To15Once) {
  // The whole leading number counts: 16 stays as it is and does not become a circled 1 before a 6.
  // A number further back or one already circled is left alone.
  const std::pair<std::string, std::string> cases[] = {
      {"1셀서식", "①셀서식"}, {"10정렬", "⑩정렬"}, {"15", "⑮"},        {"16함수", "16함수"},
      {"0함수", "0함수"},     {"함수1", "함수1"},  {"②함수", "②함수"}, {"", ""}};
  state_.section = GradingSection::kBasic;
  for (const auto& [label, shown] : cases) {
    state_.CurrentItemLabel = label;
    run_.RecordDeduction(1, "");
    EXPECT_EQ(view_.rows.back().item, shown);
    // The label in the state is rewritten too, so later deductions for the same item meet the
    // circled form.
    EXPECT_EQ(state_.CurrentItemLabel, shown);
  }
}

// While no section is set, an ordinary deduction leaves no row. The one tagged 실격 does, with the
// tag in place of the section.
TEST_F(Recorder, ListsOnlyTheDisqualificationBeforeTheFirstSection) {
  run_.RecordDeduction(2, "틀림");
  run_.RecordDeduction(100, "틀림", "실격");
  EXPECT_EQ(view_.rows, (Rows{{"실격", "", "-100.00", "[실격] 틀림"}}));
}

TEST_F(Recorder, StampsAPassForOneTextOnly) {
  // The comparison is exact: a trailing blank or an empty text stamps a fail.
  for (const std::string result : {"합격", "불합격", "합격 ", ""}) {
    run_.ShowPassFailPicture(result);
    EXPECT_EQ(state_.stamp, result == "합격" ? Stamp::kPass : Stamp::kFail) << result;
  }
}

}  // namespace
}  // namespace grading
