/*
 * Converts between calendar dates and Excel's day numbers, and reads the local clock. The
 * arithmetic runs in the 1900 system, and FirstDay shifts numbers to and from the 1904 system.
 * DayNumber and DateOfDay both step round the false 1900-02-29.
 */
#include "excel/model/dates.h"

#include <ctime>

namespace excel {
namespace {

namespace chrono = std::chrono;

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int kFalseLeapDay = 60;
// Day 0 of the 1900 system as the days after the false leap day count.
constexpr chrono::local_days kEpoch(chrono::year(1899) / 12 / 30);

// The system's day 0 as a number of the 1900 system.
int FirstDay(DateSystem system) { return system == DateSystem::k1904 ? 1462 : 0; }

CalendarDate ToCalendarDate(chrono::local_days day) {
  const chrono::year_month_day date(day);
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

LocalTime CurrentLocalTime() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  return local_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday) + hours(local.tm_hour) +
         minutes(local.tm_min) + seconds(local.tm_sec);
}

int DayNumber(CalendarDate date, DateSystem system) {
  const chrono::year_month month = chrono::year(date.year) / chrono::January + chrono::months(date.month - 1);
  int first = static_cast<int>((chrono::local_days(month / 1) - kEpoch).count());
  // The first of the month decides: 1900-02-01 lies 33 days after kEpoch and becomes 32, while
  // 1900-03-01 stays at 61. The day is added afterwards, so 1900-02-29 comes out as 60.
  if (first <= kFalseLeapDay) --first;
  return first + date.day - 1 - FirstDay(system);
}

CalendarDate DateOfDay(int day_number, DateSystem system) {
  const int day = day_number + FirstDay(system);
  if (day == 0) return {1900, 1, 0};
  if (day == kFalseLeapDay) return {1900, 2, 29};
  // Day 59 becomes 60 days after kEpoch, which is 1900-02-28.
  return ToCalendarDate(kEpoch + chrono::days(day < kFalseLeapDay ? day + 1 : day));
}

int LastDayNumber(DateSystem system) { return DayNumber({9999, kMonthsPerYear, 31}, system); }

int DaysInMonth(int year, int month) {
  // December asks for month 13, which DayNumber carries into the next year. February 1900 has 61 -
  // 32 = 29 days.
  return DayNumber({year, month + 1, 1}, DateSystem::k1900) - DayNumber({year, month, 1}, DateSystem::k1900);
}

int WeekdayOfDay(int day_number, DateSystem system) {
  // Adding 6 instead of taking 1 away keeps day 0 from going negative. Day 1 of the 1900 system
  // gives 7 % 7 = 0, a Sunday.
  return (day_number + FirstDay(system) + kDaysPerWeek - 1) % kDaysPerWeek;
}

double SerialNumber(LocalTime time, DateSystem system) {
  const auto midnight = chrono::floor<chrono::days>(time);
  // 18:00 adds 64800 / 86400 = 0.75.
  return DayNumber(ToCalendarDate(midnight), system) + static_cast<double>((time - midnight).count()) / kSecondsPerDay;
}

}  // namespace excel
