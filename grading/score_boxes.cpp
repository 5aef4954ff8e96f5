/*
 * Keeps the score boxes as texts and composes the result message from them. The total is not added
 * up here; a changed section only puts it into two-decimal form.
 */
#include "grading/score_boxes.h"

#include "grading/points.h"

namespace grading {

void ScoreBoxes::SetLabel1(int index, std::string_view text) {
  // An index outside 4 to 7 makes at() throw std::out_of_range.
  std::string& box = sections_.at(index - kBasicBox);
  if (box == text) return;
  box = InScoreForm(text);
  total_ = InScoreForm(total_);
}

std::string ResultText(std::string_view set_text, const ScoreBoxes& boxes) {
  constexpr size_t kRuleLength = 51;
  std::string text;
  for (const std::string& line : {
           "[ " + std::string(set_text) + " 채점결과 ]",
           "기본작업 : " + boxes.Label1(kBasicBox) + " 점",
           "계산작업 : " + boxes.Label1(kCalculationBox) + " 점",
           "기타작업 : " + boxes.Label1(kOtherBox) + " 점",
           std::string(kRuleLength, '-'),
           "총  점수 : " + boxes.Label4() + " 점",
       }) {
    text += "\r\n\r\n" + line;
  }
  return text;
}

}  // namespace grading
