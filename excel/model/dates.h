#pragma once

#include <chrono>

namespace excel {

// A moment as the clock on the wall shows it.
using LocalTime = std::chrono::local_seconds;

LocalTime CurrentLocalTime();

// Whether day numbers count from 1900-01-01 as 1 or from 1904-01-01 as 0.
enum class DateSystem { k1900, k1904 };

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

struct CalendarDate {
  int year = 1900;
  int month = 1;
  int day = 1;

  bool operator==(const CalendarDate&) const = default;
};

// Excel's calendar has a 1900-02-29, as day 60 of the 1900 system, whose day 0 is 1900-01-00.
// A month or a day beyond its range carries over, so the number may lie outside 0 to LastDayNumber.
int DayNumber(CalendarDate date, DateSystem system);
// For a number from 0 to LastDayNumber.
CalendarDate DateOfDay(int day_number, DateSystem system);
// The number of 9999-12-31.
int LastDayNumber(DateSystem system);
int DaysInMonth(int year, int month);
// 0 is Sunday. For a number from 0 on.
int WeekdayOfDay(int day_number, DateSystem system);
// The day number, with the time of day as its fraction.
double SerialNumber(LocalTime time, DateSystem system);

}  // namespace excel
