/*
 * Turns a count of days into the text of a date or time section. DateText rounds the magnitude to
 * the finest tick that the section shows, refuses numbers past the calendar, and splits the rest
 * into whole seconds and a string of decimals. A MomentWriter built for those seconds then writes
 * symbol after symbol, while DateText itself hands the decimals out to the digit places. Rounding
 * comes before the split, so that a carry reaches the minutes, the hours and the date.
 */
#include "excel/format/date_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "excel/format/decimal.h"
#include "excel/format/numerals.h"
#include "excel/format/placeholders.h"

namespace excel::format {
namespace {

using Kind = Symbol::Kind;

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr int kHoursPerDay = 24;
constexpr int kNoon = 12;
constexpr int kMostSecondDecimals = 3;
constexpr int kBuddhistYearOffset = 543;
// How many letters ask for the short name of a month or a day; more ask for the full one.
constexpr size_t kShortName = 3;
// A run of exactly five letters gives the initial of an English month: "mmmmm" shows J for
// January, while four or six letters give the full name.
constexpr size_t kInitial = 5;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Indexed by weekday_, so all three lists of days must start on the same day, Sunday.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kKoreanWeekdays = {"일", "월", "화", "수", "목", "금", "토"};
constexpr std::array<std::string_view, 7> kJapaneseWeekdays = {"日", "月", "火", "水", "木", "金", "土"};

// Writes the symbols of one section for one moment.
class MomentWriter {
 public:
  // Expects seconds from zero up to the end of the calendar, because the day number is narrowed to
  // int here and the month and weekday later index the tables of names. Keeps a reference to the
  // section, which must outlive the writer.
  MomentWriter(long long seconds, const Section& section, DateSystem dates)
      : section_(section),
        seconds_(seconds),
        hour_(static_cast<int>(seconds / kSecondsPerHour % kHoursPerDay)),
        date_(DateOfDay(static_cast<int>(seconds / kSecondsPerDay), dates)),
        weekday_(WeekdayOfDay(static_cast<int>(seconds / kSecondsPerDay), dates)) {}

  std::string Write(const Symbol& symbol) const {
    const size_t letters = symbol.text.size();
    switch (symbol.kind) {
      case Kind::kYear:
        return Year(date_.year, letters > 2);
      // The era itself writes nothing, so this is the plain calendar year in full, however many
      // letters ask for it.
      case Kind::kEraYear:
        return Year(date_.year, true);
      case Kind::kBuddhistYear:
        return Year(date_.year + kBuddhistYearOffset, letters > 2);
      case Kind::kEra:
        return {};
      case Kind::kMonth:
        return letters < kShortName ? Number(date_.month, letters) : MonthName(letters);
      case Kind::kDay:
        return letters < kShortName ? Number(date_.day, letters) : WeekdayName(letters, section_.language);
      case Kind::kWeekday:
        return WeekdayName(letters, section_.language == Language::kJapanese ? Language::kJapanese : Language::kKorean);
      case Kind::kHour:
        // With a meridiem in the section, hours run from 12 through 1 to 11: 0 gives (0 + 11) % 12
        // + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
        return Number(section_.Has(Kind::kMeridiem) ? (hour_ + kNoon - 1) % kNoon + 1 : hour_, letters);
      case Kind::kMinute:
        return Number(seconds_ / kSecondsPerMinute % kMinutesPerHour, letters);
      case Kind::kSecond:
        return Number(seconds_ % kSecondsPerMinute, letters);
      // Elapsed units do not wrap at the next larger one: 1.5 days are 129600 seconds, which show
      // as 36 under "[h]" but as 12 under "h".
      case Kind::kElapsedHours:
        return Number(seconds_ / kSecondsPerHour, letters);
      case Kind::kElapsedMinutes:
        return Number(seconds_ / kSecondsPerMinute, letters);
      case Kind::kElapsedSeconds:
        return Number(seconds_, letters);
      case Kind::kMeridiem:
        return Meridiem(symbol.text);
      default:
        return symbol.text;
    }
  }

 private:
  std::string Year(int year, bool full) const {
    return SpellDigits(full ? std::to_string(year) : ZeroPadded(year % 100, 2), section_.numerals);
  }

  // Pads to two places at most and never cuts, so 100 elapsed hours under "[hh]" show as 100.
  std::string Number(long long number, size_t letters) const {
    return SpellNumber(ZeroPadded(number, std::min<size_t>(letters, 2)), section_.numerals, LeadingOne::kOmitted);
  }

  std::string MonthName(size_t letters) const {
    const bool full = letters != kShortName && letters != kInitial;
    if (section_.language == Language::kKorean) return std::to_string(date_.month) + (full ? "월" : "");
    if (section_.language == Language::kJapanese) return std::to_string(date_.month) + (full ? "月" : "");
    return std::string(kMonths[date_.month - 1].substr(0, full                  ? std::string::npos
                                                          : letters == kInitial ? 1
                                                                                : kShortName));
  }

  std::string WeekdayName(size_t letters, Language language) const {
    const bool full = letters > kShortName;
    if (language == Language::kKorean) return std::string(kKoreanWeekdays[weekday_]) + (full ? "요일" : "");
    if (language == Language::kJapanese) return std::string(kJapaneseWeekdays[weekday_]) + (full ? "曜日" : "");
    return std::string(kWeekdays[weekday_].substr(0, full ? std::string::npos : kShortName));
  }

  // Only the five-byte spelling follows the section's language. "A/P" and the Korean, Chinese and
  // Japanese spellings have other lengths and stay as the code has them. The part before the slash
  // serves the hours 0 to 11.
  std::string Meridiem(std::string_view spelling) const {
    if (spelling.size() == std::string_view("AM/PM").size()) {
      spelling = section_.language == Language::kKorean     ? "오전/오후"
                 : section_.language == Language::kJapanese ? "午前/午後"
                                                            : "AM/PM";
    }
    const size_t slash = spelling.find('/');
    return std::string(hour_ < kNoon ? spelling.substr(0, slash) : spelling.substr(slash + 1));
  }

  const Section& section_;
  long long seconds_;
  int hour_;
  CalendarDate date_;
  int weekday_;
};

}  // namespace

std::optional<std::string> DateText(double magnitude, const Section& section, DateSystem dates) {
  // The only places for digits here are the decimals of the seconds.
  const int decimals = std::min(CountPlaces(section.symbols), kMostSecondDecimals);
  const double ticks_per_second = std::pow(10, decimals);
  // Under three decimals, 59.9996 seconds become 60000 ticks, so the text shows the next minute
  // with .000 instead of 59 seconds and 1000 thousandths.
  const double ticks = std::round(magnitude * kSecondsPerDay * ticks_per_second);
  const double seconds = std::floor(ticks / ticks_per_second);
  // Must stand before the cast below, since a double beyond the range of long long cannot be
  // converted. It tests the rounded seconds, so a time that rounds up past the last day is refused
  // too.
  if (seconds / kSecondsPerDay >= LastDayNumber(dates) + 1) return std::nullopt;

  const MomentWriter writer(static_cast<long long>(seconds), section, dates);
  const std::string fraction = ZeroPadded(std::llround(ticks - seconds * ticks_per_second), decimals);
  size_t next_decimal = 0;
  std::string text;
  for (const Symbol& symbol : section.symbols) {
    if (symbol.kind != Kind::kDigit) {
      text += writer.Write(symbol);
    } else if (next_decimal < fraction.size()) {
      // Places past the third find no digit left and write nothing, so "ss.0000" shows three
      // decimals.
      text += fraction[next_decimal++];
    }
  }
  return text;
}

}  // namespace excel::format
