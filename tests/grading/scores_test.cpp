/*
 * Tests the arithmetic and texts of points: rounding to two decimals, reading numbers back from
 * texts, the score boxes and the closing report. The boxes hold texts, so a total may also be a
 * word.
 */
#include <gtest/gtest.h>

#include "grading/points.h"
#include "tests/grading/recording_view.h"

namespace grading {
namespace {

TEST(Points, RoundHalvesAwayFromZeroAndHaveNoNegativeZero) {
  // As a double, 1.005 lies slightly below the half and still has to give 1.01, so rounding the
  // binary value alone is not enough. 69.994 must not be pushed up by the same leniency.
  const std::pair<double, std::string> cases[] = {{40, "40.00"},     {-3, "-3.00"},    {0.625, "0.63"},
                                                  {-0.125, "-0.13"}, {1.005, "1.01"},  {69.994, "69.99"},
                                                  {69.995, "70.00"}, {-0.004, "0.00"}, {-0.0, "0.00"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(TwoDecimals(number), text);
    EXPECT_EQ(TwoDecimals(static_cast<float>(number)), text);
  }
  EXPECT_EQ(RoundedPoints(20.0F / 7), 2.86F);
}

TEST(Points, TravelAsTexts) {
  EXPECT_EQ(PlainText(32), "32");
  EXPECT_EQ(PlainText(77.33 - 40), "37.33");
  // Leading blanks and whatever follows the number are ignored; a text without a number counts as
  // 0.
  EXPECT_EQ(LeadingNumber("  -0.03 점"), -0.03);
  EXPECT_EQ(LeadingNumber("실격"), 0);
  EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(ScoreBoxes, AChangedBoxGivesItselfAndTheTotalTwoDecimals) {
  ScoreBoxes boxes;
  boxes.SetLabel4("36");
  // The total keeps its text as given until a box changes.
  EXPECT_EQ(boxes.Label4(), "36");
  boxes.SetLabel1(4, "35.5");
  // What is left of a subtraction that should give nothing.
  boxes.SetLabel1(5, PlainText(77.33 - 40.1 - 37.23));
  EXPECT_EQ(BoxTexts(boxes), (Texts{"35.50", "0.00", "", "", "36.00"}));

  // A total that is no number passes through a box change untouched, and an emptied box stays
  // empty instead of turning into 0.00.
  boxes.SetLabel4("실격");
  boxes.SetLabel1(4, "");
  EXPECT_EQ(BoxTexts(boxes), (Texts{"", "0.00", "", "", "실격"}));
}

TEST(ResultText, QuotesTheBoxesAsTheyStand) {
  ScoreBoxes boxes;
  boxes.SetLabel4("68");
  boxes.SetLabel1(4, "36");
  boxes.SetLabel1(5, "32");
  // The third box was never set, so nothing stands between the two blanks before its 점.
  EXPECT_EQ(ResultText("합격다지기 1회", boxes),
            "\r\n\r\n[ 합격다지기 1회 채점결과 ]\r\n\r\n기본작업 : 36.00 점\r\n\r\n계산작업 : 32.00 점"
            "\r\n\r\n기타작업 :  점\r\n\r\n" +
                std::string(51, '-') + "\r\n\r\n총  점수 : 68.00 점");
}

}  // namespace
}  // namespace grading
