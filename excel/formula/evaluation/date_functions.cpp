/*
 * Computes the date and time functions from serial numbers, whose whole part is a day and whose
 * fraction is a time of day. A serial is first rounded to a whole second in Seconds; Day, DateAt
 * and the time parts all build on that, so that they agree near midnight. Serial goes the other
 * way, from a calendar date to a checked day number. Bad input leaves as an error code thrown by
 * Require, which the evaluator turns into a value.
 */
#include <algorithm>
#include <cmath>

#include "excel/formula/evaluation/arguments.h"
#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
// Excel's bounds for the parts of a date or a time.
constexpr int kMaxPart = 32767;

Value Whole(int number) { return Value(static_cast<double>(number)); }

// Since day 0, to the nearest one.
int64_t Seconds(const Arguments& arguments, size_t index) {
  const double serial = arguments.Number(index);
  Require(serial >= 0 && serial < LastDayNumber(arguments.dates()) + 1, ErrorCode::kNumber);
  return std::llround(serial * kSecondsPerDay);
}

int Day(const Arguments& arguments, size_t index) {
  // Rounding can carry the last half second of the last day into a day that does not exist, so the
  // result is capped at the last one.
  return std::min(static_cast<int>(Seconds(arguments, index) / kSecondsPerDay), LastDayNumber(arguments.dates()));
}

CalendarDate DateAt(const Arguments& arguments, size_t index) {
  return DateOfDay(Day(arguments, index), arguments.dates());
}

Value Serial(CalendarDate date, DateSystem dates) {
  // Months outside 1 to 12 are allowed here and carried over by DayNumber. The bound only keeps
  // them within 9999 years either way before the arithmetic starts.
  Require(std::abs(date.month) <= kLastYear * kMonthsPerYear, ErrorCode::kNumber);
  const int day = DayNumber(date, dates);
  Require(day >= 0 && day <= LastDayNumber(dates), ErrorCode::kNumber);
  return Whole(day);
}

Function DatePart(int CalendarDate::*part) {
  return [part](const Arguments& arguments) { return Whole(DateAt(arguments, 0).*part); };
}

// How many `unit`s of seconds have passed of the present `period`.
Function TimePart(int period, int unit) {
  // For 0.75 there are 64800 seconds: HOUR takes 64800 % 86400 / 3600 = 18, and MINUTE 64800 %
  // 3600 / 60 = 0.
  return [=](const Arguments& arguments) { return Whole(static_cast<int>(Seconds(arguments, 0) % period / unit)); };
}

Value Date(const Arguments& arguments) {
  CalendarDate date{arguments.Integer(0), arguments.Integer(1), std::min(arguments.Integer(2), kMaxPart)};
  Require(date.year >= 0 && date.year <= kLastYear, ErrorCode::kNumber);
  // A year below 1900 is an offset from it: 108 becomes 2008, and 1899 becomes 3799.
  if (date.year < kFirstYear) date.year += kFirstYear;
  return Serial(date, arguments.dates());
}

Value Time(const Arguments& arguments) {
  int64_t seconds = 0;
  for (size_t i = 0; i < 3; ++i) {
    const int part = arguments.Integer(i);
    Require(part <= kMaxPart, ErrorCode::kNumber);
    // Each turn moves the earlier parts up by a factor of 60: 1, 30, 0 runs through 1 and 90 to
    // 5400 seconds, or 0.0625 of a day.
    seconds = seconds * kSecondsPerMinute + part;
  }
  // Only the sum has to be non-negative, so 1 hour and -30 minutes give half an hour. Whole days
  // are then dropped: 25 hours give 1 hour.
  Require(seconds >= 0, ErrorCode::kNumber);
  return Value(static_cast<double>(seconds % kSecondsPerDay) / kSecondsPerDay);
}

// Type 1 counts from Sunday, 2 from Monday, 3 from Monday as 0, and 11 to 17 from Monday to Sunday.
Value Weekday(const Arguments& arguments) {
  const int weekday = WeekdayOfDay(Day(arguments, 0), arguments.dates());
  const int type = arguments.Integer(1, 1);
  Require((type >= 1 && type <= 3) || (type >= 11 && type <= 17), ErrorCode::kNumber);
  // The day on which the week starts, with Sunday as 0: types 2, 3 and 11 give 1, type 12 gives 2,
  // and type 17 gives 7, which the remainder below treats as Sunday. A Sunday under type 2 is (0 -
  // 1 + 7) % 7 + 1 = 7.
  const int first = type == 1 ? 0 : std::max(type - 10, 1);
  return Whole((weekday - first + kDaysPerWeek) % kDaysPerWeek + (type == 3 ? 0 : 1));
}

Value MonthsLater(const Arguments& arguments, bool at_end) {
  CalendarDate date = DateAt(arguments, 0);
  date.month += arguments.Integer(1);
  Require(std::abs(date.month) <= kLastYear * kMonthsPerYear, ErrorCode::kNumber);
  // The month may lie outside 1 to 12 here, as in November plus 3 = 14. The day is cut to the
  // length of the target month, so 31 January 2023 plus one month is 28 February.
  const int length = DaysInMonth(date.year, date.month);
  date.day = at_end ? length : std::min(date.day, length);
  return Serial(date, arguments.dates());
}

// With twelve months of 30 days, by the American rules unless the European ones are asked for.
Value Days360(const Arguments& arguments) {
  constexpr int kMonth = 30;
  CalendarDate from = DateAt(arguments, 0);
  CalendarDate to = DateAt(arguments, 1);
  const bool european = arguments.Boolean(2);
  // This has to come before the end date, whose rule looks at the adjusted start. By the American
  // rules the last day of February also counts as the 30th.
  if (from.day > kMonth || (!european && from.day == DaysInMonth(from.year, from.month))) from.day = kMonth;
  // From 15 January to 31 March the American count keeps the 31st and gives 2 * 30 + 31 - 15 = 76,
  // while the European one gives 75.
  if (to.day > kMonth && (european || from.day == kMonth)) to.day = kMonth;
  return Whole(((to.year - from.year) * kMonthsPerYear + to.month - from.month) * kMonth + to.day - from.day);
}

Value DateDifference(const Arguments& arguments) {
  const int first = Day(arguments, 0);
  const int last = Day(arguments, 1);
  const std::string unit = UpperCase(arguments.Text(2));
  Require(first <= last, ErrorCode::kNumber);
  const CalendarDate from = DateAt(arguments, 0);
  const CalendarDate to = DateAt(arguments, 1);
  // A month that is not yet full is taken off: from 15 January 2020 to 10 March 2021 it is 12 + 2
  // - 1 = 13. The check above on the order of the days keeps this from being negative.
  const int months = (to.year - from.year) * kMonthsPerYear + to.month - from.month - (to.day < from.day ? 1 : 0);
  const int years = months / kMonthsPerYear;
  if (unit == "D") return Whole(last - first);
  if (unit == "M") return Whole(months);
  if (unit == "Y") return Whole(years);
  if (unit == "YM") return Whole(months % kMonthsPerYear);
  // The start is moved on by the full months and the days left are counted. In the same example
  // month 14 of 2020 is February 2021, and from the 15th to 10 March there are 23 days.
  if (unit == "MD") return Whole(last - DayNumber({from.year, from.month + months, from.day}, arguments.dates()));
  Require(unit == "YD", ErrorCode::kNumber);
  return Whole(last - DayNumber({from.year + years, from.month, from.day}, arguments.dates()));
}

// The number that a text with a date or a time stands for.
double Moment(const Arguments& arguments) {
  const std::string text = arguments.Text(0);
  // A plain number such as "45000" is refused, as some character after the first must be other
  // than a digit, point, comma or space. The search skips the first character, so a leading sign
  // does not make "-5" a date. An empty text fails too.
  Require(arguments.At(0).IsText() && text.find_first_not_of("0123456789., ", 1) != std::string::npos,
          ErrorCode::kValue);
  return arguments.Number(0);
}

}  // namespace

// DATEVALUE and TIMEVALUE split the same number between them: 45000.25 gives 45000 and 0.25.
FunctionTable DateFunctions() {
  return {
      {"DATE", Date},
      {"DATEDIF", DateDifference},
      {"DATEVALUE", [](const Arguments& arguments) { return Value(std::floor(Moment(arguments))); }},
      {"DAY", DatePart(&CalendarDate::day)},
      {"DAYS", [](const Arguments& arguments) { return Whole(Day(arguments, 0) - Day(arguments, 1)); }},
      {"DAYS360", Days360},
      {"EDATE", [](const Arguments& arguments) { return MonthsLater(arguments, false); }},
      {"EOMONTH", [](const Arguments& arguments) { return MonthsLater(arguments, true); }},
      {"HOUR", TimePart(kSecondsPerDay, kSecondsPerHour)},
      {"MINUTE", TimePart(kSecondsPerHour, kSecondsPerMinute)},
      {"MONTH", DatePart(&CalendarDate::month)},
      {"NOW", [](const Arguments& arguments) { return Value(arguments.workspace().Now()); }},
      {"SECOND", TimePart(kSecondsPerMinute, 1)},
      {"TIME", Time},
      {"TIMEVALUE", [](const Arguments& arguments) { return Value(std::fmod(Moment(arguments), 1)); }},
      {"TODAY", [](const Arguments& arguments) { return Value(std::floor(arguments.workspace().Now())); }},
      {"WEEKDAY", Weekday},
      {"YEAR", DatePart(&CalendarDate::year)},
  };
}

}  // namespace excel::formula
