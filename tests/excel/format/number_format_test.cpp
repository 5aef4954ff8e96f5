#include "excel/format/number_format.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace excel::format {
namespace {

using model::Value;

constexpr double kSunday = 38382;  // 2005-01-30
constexpr double kAfternoon = (13 * 3600 + 5 * 60 + 9) / 86400.0;

struct Case {
  double number;
  std::string_view code;
  std::string_view text;
};

void ExpectTexts(std::initializer_list<Case> cases, DateSystem dates = DateSystem::k1900) {
  for (const auto& [number, code, text] : cases) {
    EXPECT_EQ(DisplayText(Value(number), code, dates), text) << number << " under " << code;
  }
}

TEST(NumberFormat, GeneralFitsElevenCharacters) {
  ExpectTexts({{0, "General", "0"},
               {0.1 + 0.2, "General", "0.3"},
               {-2.0 / 3, "General", "-0.666666667"},
               {1234.56789012, "General", "1234.56789"},
               {99999999999, "General", "99999999999"},
               {99999999999.6, "General", "1E+11"},
               {123456789012, "General", "1.23457E+11"},
               {0.000123456789, "General", "0.000123457"},
               {0.0000123456789, "General", "1.23457E-05"},
               {0.00001, "", "0.00001"},
               {1e-10, "General", "1E-10"},
               {-5.5, R"(GENERAL"명")", "-5.5명"},
               {5, "G/표준 개", "5 개"},
               {1.5, "@", "1.5"}});
}

TEST(NumberFormat, NumberTextKeepsFifteenDigits) {
  EXPECT_EQ(NumberText(-1.0 / 3), "-0.333333333333333");
  EXPECT_EQ(NumberText(123456789012345678.0), "123456789012346000");
  EXPECT_EQ(NumberText(1.5e25), "1.5E+25");
  EXPECT_EQ(NumberText(-0.0), "0");
}

TEST(NumberFormat, PlacesRoundingAndScaling) {
  ExpectTexts({{2.675, "0.00", "2.68"},
               {0.5, "0", "1"},
               {999.996, "#,##0.00", "1,000.00"},
               {-0.001, "0.00", "0.00"},
               {0, "#,###", ""},
               {0, R"(#,###"원")", "원"},
               {0.5, "#.##", ".5"},
               {12, "0.#", "12."},
               {12.5, ".00", "12.50"},
               {1.5, "??.??", " 1.5 "},
               {12, "0,000", "0,012"},
               {1234567, R"(#,##0,"천원")", "1,235천원"},
               {1234567, "0.0,,", "1.2"},
               {1234567, "#,##0,.0", "1,234.6"},
               {0.0725, "0.0%", "7.3%"},
               {0.5, R"(0.0"%")", "0.5%"},
               {8001011234567, R"(000000\-0000000)", "800101-1234567"},
               {-12, R"("No."000)", "-No.012"},
               {12345, "0.00E+00", "1.23E+04"},
               {0.00012345, "##0.0E-0", "123.5E-6"},
               {9.999, "0.0e+0", "1.0e+1"},
               {0, "0.00E+00", "0.00E+00"}});
}

TEST(NumberFormat, Fractions) {
  ExpectTexts({{1.5, "# ?/?", "1 1/2"},
               {-0.25, R"(# ??/??)", "-  1/4 "},
               {3.14159, R"(# ???/???)", "3  16/113"},
               {0.3, "?/?", "2/7"},
               {0.6, "?/?", "3/5"},
               {1.99, "# ?/?", "2    "},
               {0, "# ?/?", "0    "},
               {2.75, "?/?", "11/4"},
               {1.5, "# ?/8", "1 4/8"},
               {0.3, R"(# ??/100)", " 30/100"}});
}

TEST(NumberFormat, SectionsAndConditions) {
  ExpectTexts({{-5, "0;[Red](0)", "(5)"},
               {0, "0;(0)", "0"},
               {0, R"(0;(0);"없음")", "없음"},
               {-5, "0;;", ""},
               {5, R"("a;b"0\;)", "a;b5;"},
               {-5, "0.0;@", "-5.0"},
               {95, R"([파랑][>=90]"A";[>=80]"B";0)", "A"},
               {80, R"([>=90]"A";[>=80]"B";0)", "B"},
               {-3, R"([>=90]"A";[>=80]"B";0)", "-3"},
               {-3, "[>100]0.0;0", "-3"},
               {-3, "[<0](0);0", "(3)"},
               {1.5, R"([=1]"남")", "1.5"},
               {3, R"([=1]"남";[=2]"여")", "########"},
               {5551234, R"([<=9999999]###\-####;\(0##\)\ ###\-####)", "555-1234"}});
}

TEST(NumberFormat, EverySpellingOfTheWonSignGivesOneText) {
  for (const char* code : {R"("\"#,##0)", R"("\\"#,##0)", R"(\\#,##0)", R"("₩"#,##0)", R"(\₩#,##0)", "₩#,##0",
                           "[$₩-412]#,##0", "[$￦-412]#,##0", R"([$\-412]#,##0)", "[$₩-ko-KR]#,##0"}) {
    ExpectTexts({{1200, code, "₩1,200"}});
  }
}

TEST(NumberFormat, SpacingAndFillDoNotDependOnTheWidth) {
  ExpectTexts({{1200, *BuiltInFormat(42), " ₩1,200 "},
               {-1200, *BuiltInFormat(41), "-1,200 "},
               {0, *BuiltInFormat(43), " -   "},
               {7, "0_원", "7 "},
               {7, "*★0", "★7"}});
}

TEST(NumberFormat, DatesAndTimes) {
  ExpectTexts({{kSunday, *BuiltInFormat(14), "2005-01-30"},
               {kSunday, *BuiltInFormat(31), "2005년 01월 30일"},
               {kSunday, R"(yy"/"m/d(aaa) aaaa)", "05/1/30(일) 일요일"},
               {kSunday, "dddd, mmmm dd. ddd mmm mmmmm", "Sunday, January 30. Sun Jan J"},
               {kSunday, "[$-412]MMMM D\\일 DDD;@", "1월 30일 일"},
               {kSunday, R"([$-F800]dddd\,\ mmmm\ dd\,\ yyyy)", "2005년 1월 30일 일요일"},
               {kSunday + kAfternoon, "m/d h:mm", "1/30 13:05"},
               {kAfternoon, "mm:ss", "05:09"},
               {kAfternoon, "h:mm AM/PM", "1:05 PM"},
               {kAfternoon, R"([$-412]AM/PM\ h"시")", "오후 1시"},
               {0, "오전/오후 hh a/p", "오전 12 a"},
               {kAfternoon, R"([$-F400]h:mm:ss\ AM/PM)", "오후 1:05:09"},
               {1 + kAfternoon, "[h]:mm", "37:05"},
               {1.256 / 86400, "ss.00", "01.26"},
               {kSunday + 0.999999, "d h:mm:ss", "31 0:00:00"},
               {0, "yyyy-mm-dd", "1900-01-00"},
               {60, "yyyy-mm-dd", "1900-02-29"},
               {-1, "yyyy", "########"},
               {2958466, "yyyy", "########"}});
  ExpectTexts({{0, "yyyy-mm-dd aaa", "1904-01-01 금"}, {-0.5, "h:mm", "-12:00"}}, DateSystem::k1904);
}

TEST(NumberFormat, EastAsianMeridiemsShowTheirOwnHalvesAndTwelveHours) {
  constexpr double kMorning = (9 * 3600 + 5 * 60) / 86400.0;
  ExpectTexts({{kAfternoon, "上午/下午 h:mm", "下午 1:05"},
               {kMorning, "上午/下午 hh:mm", "上午 09:05"},
               {0.5, "午前/午後h時", "午後12時"},
               {0, "[$-411]午前/午後 h:mm", "午前 12:00"},
               {kSunday + kAfternoon, R"([DBNum1]上午/下午h"时"mm"分")", "下午一时五分"},
               {kMorning, R"([DBNum1]上午/下午h"时"mm"分")", "上午九时五分"},
               {kAfternoon, R"([DBNum1]오전/오후h"시"mm"분")", "오후一시五분"}});
}

TEST(NumberFormat, KoreanAndChineseNumerals) {
  ExpectTexts({{100012030, "[DBNum4][$-412]General", "일억일만이천삼십"},
               {1200, "[DBNum1][$-412]General", "一千二百"},
               {kSunday - 18, "[DBNum4]yyyy년 m월 d일", "이영영오년 일월 십이일"}});
}

TEST(NumberFormat, ValuesThatAreNoNumbers) {
  const auto show = [](const Value& value, std::string_view code) {
    return DisplayText(value, code, DateSystem::k1900);
  };
  EXPECT_EQ(show(Value("김"), R"(@"님")"), "김님");
  EXPECT_EQ(show(Value("김"), *BuiltInFormat(41)), " 김 ");
  EXPECT_EQ(show(Value("a\\b"), R"(0"@";0)"), "a\\b");
  EXPECT_EQ(show(Value("김"), ";;;"), "");
  EXPECT_EQ(show(Value(true), "0.0"), "TRUE");
  EXPECT_EQ(show(Value(model::ErrorCode::kDivisionByZero), ";;;"), "#DIV/0!");
  EXPECT_EQ(show(Value(), R"(@"님")"), "");
}

TEST(NumberFormat, BrokenCodesAndExtremeNumbersGiveATextOfBoundedSize) {
  using Limits = std::numeric_limits<double>;
  for (const char* code : {"\"open",   "[",         "[$",
                           "[>",       "\\",        "_",
                           "*",        "/",         "?/",
                           "?/0",      "?/?%%",     "E+",
                           ".E+0",     "0.0.0",     "[h]",
                           "ss.00000", "[DBNum9]0", "[DBNum4]General",
                           "\xE0",     ";;;;;",     "0/99999999999999999999"}) {
    for (const double number : {0.0, -1.5, Limits::max(), Limits::denorm_min(), Limits::quiet_NaN()}) {
      EXPECT_LT(DisplayText(Value(number), code, DateSystem::k1904).size(), 1000U) << code;
    }
  }
}

}  // namespace
}  // namespace excel::format
