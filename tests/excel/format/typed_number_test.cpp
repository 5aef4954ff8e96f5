/*
 * Checks which typed texts become a number and which are left as text. One table expects an exact
 * double from ReadTypedNumber and the other expects std::nullopt, so the two together mark the
 * border between both outcomes.
 */
#include "excel/format/typed_number.h"

#include <gtest/gtest.h>

#include <utility>

namespace excel::format {
namespace {

TEST(TypedNumber, ReadsAmountsDatesAndTimes) {
  // Dates are day counts and times are fractions of a day: 2005-01-30 is 38382 and 6:00 adds 6/24,
  // which makes 38382.25. A month without a day stands for its first day, so 2005-02 is 38384.
  const std::pair<const char*, double> cases[] = {{" -1,200.5 ", -1200.5},
                                                  {"+.5", 0.5},
                                                  {"1e3", 1000},
                                                  {"12%", 0.12},
                                                  {"₩300", 300},
                                                  {"$-3", -3},
                                                  {"(7)", -7},
                                                  {"1 1/2", 1.5},
                                                  {"2005-01-30", 38382},
                                                  {"05/1/30", 38382},
                                                  {"1/30/2005", 38382},
                                                  {"2005년 1월 30일", 38382},
                                                  {"2005-02", 38384},
                                                  {"18:00", 0.75},
                                                  {"오후 6:00", 0.75},
                                                  {"12:00 am", 0},
                                                  {"36:00:00", 1.5},
                                                  {"2005-01-30 6:00", 38382.25}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ReadTypedNumber(text, DateSystem::k1900), number) << text;
  // The 1904 system counts the same day 1462 lower, here 36920.
  EXPECT_EQ(ReadTypedNumber("2005-01-30", DateSystem::k1904), 38382 - 1462);
}

TEST(TypedNumber, LeavesOtherTextsAlone) {
  // Many of these are near misses: "1,2" has no full group of three digits, and 1e999 exceeds a
  // double.
  for (const char* text : {"", " ", "-", ".", "--1", "1,2", "1 2", "12명", "1e999", "inf", "0x10", "(7", "2005-02-30",
                           "2005-13-01", "010-1234-5678", "2005.01.30", "13:00 PM", "기초다지기 1회"}) {
    EXPECT_EQ(ReadTypedNumber(text, DateSystem::k1900), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace excel::format
