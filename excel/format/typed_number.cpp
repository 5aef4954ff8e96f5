/*
 * Reads a typed text as an amount, a time, or a date with an optional time after it, tried in that
 * order. A Scanner takes pieces off the front and drops the blanks behind them; copying it is how
 * an attempt is made without losing the place. ReadAmount and ReadTime get such a copy and must
 * use up the text, while TakeDate moves the caller's scanner so that a time can follow. An empty
 * result means that the text is no number.
 */
#include "excel/format/typed_number.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>

#include "excel/model/text.h"

namespace excel::format {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;
// Two digits below this mean a year from 2000 on.
constexpr int kCenturyPivot = 30;
constexpr int kMonthsPerYear = 12;
constexpr int kNoon = 12;
constexpr int kSixty = 60;
constexpr size_t kLongestField = 4;
constexpr size_t kGroupSize = 3;

// Takes pieces off the front of a text. Blanks between the pieces do not count.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) { SkipBlanks(); }

  bool AtEnd() const { return rest_.empty(); }

  bool Take(std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) {
      return EqualsIgnoringCase(rest_.substr(0, word.size()), word) && Advance(word.size());
    });
  }

  // A part of a date or a time.
  std::optional<int> TakeField() {
    const size_t digits = DigitsAt(0);
    // The limit also keeps the field within an int.
    if (digits == 0 || digits > kLongestField) return std::nullopt;
    int field = 0;
    std::from_chars(rest_.data(), rest_.data() + digits, field);
    Advance(digits);
    return field;
  }

  // Without a sign, but perhaps with commas between its thousands.
  std::optional<double> TakeNumber() {
    size_t size = DigitsAt(0);
    if (size == 0 && !rest_.starts_with('.')) return std::nullopt;
    // A comma counts only before three digits or more: "1,20" is read as 1, and the rest makes the
    // amount fail.
    while (size > 0 && rest_.substr(size).starts_with(',') && DigitsAt(size + 1) >= kGroupSize)
      size += 1 + DigitsAt(size + 1);
    const std::string plain = ReplaceAll(rest_.substr(0, size), ",", "").append(rest_.substr(size));
    double number = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    if (error != std::errc()) return std::nullopt;
    // What is left unread is as long in both texts, so the rest gives the length with commas: of
    // "1,200.5%" one character is unread and seven are taken.
    Advance(rest_.size() - (plain.data() + plain.size() - end));
    return number;
  }

 private:
  size_t DigitsAt(size_t start) const {
    return std::min(rest_.find_first_not_of("0123456789", start), rest_.size()) - start;
  }

  bool Advance(size_t size) {
    rest_.remove_prefix(size);
    SkipBlanks();
    return true;
  }

  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  // A view: the text must outlive the scanner.
  std::string_view rest_;
};

// The "1/2" of "3 1/2"; 0 where there is none.
double TakeFraction(Scanner& scanner) {
  Scanner ahead = scanner;
  const std::optional<int> numerator = ahead.TakeField();
  // A denominator of 0 stands for a missing part too, so nothing is divided by it and the caller's
  // scanner stays put.
  const int denominator = numerator && ahead.Take({"/"}) ? ahead.TakeField().value_or(0) : 0;
  if (denominator == 0) return 0;
  scanner = ahead;
  return static_cast<double>(*numerator) / denominator;
}

std::optional<double> ReadAmount(Scanner scanner) {
  const bool in_parentheses = scanner.Take({"("});
  const auto take_minus = [&] { return !in_parentheses && !scanner.Take({"+"}) && scanner.Take({"-"}); };
  bool negative = take_minus();
  // The sign may stand on either side of the currency: "-₩300" or "₩-300".
  if (scanner.Take({"₩", "￦", "\\", "$"}) && !negative) negative = take_minus();
  std::optional<double> number = scanner.TakeNumber();
  if (!number) return std::nullopt;
  *number += TakeFraction(scanner);
  if (scanner.Take({"%"})) *number /= 100;
  if ((in_parentheses && !scanner.Take({")"})) || !scanner.AtEnd()) return std::nullopt;
  // Subtracting from 0 keeps "-0" from becoming a negative zero.
  return negative || in_parentheses ? 0 - *number : *number;
}

// "2005-01-30", "05/1/30", "2005년 1월 30일", "1/30/2005", and "2005-01" for the first of the month.
std::optional<int> TakeDate(Scanner& scanner, DateSystem dates) {
  const std::optional<int> first = scanner.TakeField();
  if (!first || !scanner.Take({"-", "/", "년"})) return std::nullopt;
  const std::optional<int> second = scanner.TakeField();
  if (!second) return std::nullopt;
  const std::optional<int> third = scanner.Take({"-", "/", "월"}) ? scanner.TakeField() : std::nullopt;
  scanner.Take({"일"});
  CalendarDate date =
      third >= kFirstYear ? CalendarDate{*third, *first, *second} : CalendarDate{*first, *second, third.value_or(1)};
  // Two digits are completed only in a date of three parts: 05 gives 2005 and 85 gives 1985, but
  // "05/1" is refused.
  if (third && date.year < 100) date.year += kFirstYear + (date.year < kCenturyPivot ? 100 : 0);
  if (date.year < kFirstYear || date.year > kLastYear || date.month < 1 || date.month > kMonthsPerYear ||
      date.day < 1 || date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  const int day = DayNumber(date, dates);
  return day < 0 ? std::nullopt : std::optional(day);
}

// The hours that "AM", "오후" and their like add to those of a 12-hour clock.
std::optional<int> TakeMeridiem(Scanner& scanner) {
  if (scanner.Take({"AM", "오전"})) return 0;
  return scanner.Take({"PM", "오후"}) ? std::optional(kNoon) : std::nullopt;
}

// "13:05", "1:05:30.5 PM", "오후 1:05" and "13시 5분", in days.
std::optional<double> ReadTime(Scanner scanner) {
  std::optional<int> meridiem = TakeMeridiem(scanner);
  const std::optional<int> hours = scanner.TakeField();
  if (!hours) return std::nullopt;
  const bool has_minutes = scanner.Take({":", "시"});
  const int minutes = has_minutes ? scanner.TakeField().value_or(0) : 0;
  const double seconds = has_minutes && scanner.Take({":", "분"}) ? scanner.TakeNumber().value_or(0) : 0;
  scanner.Take({"초"});
  if (!meridiem) meridiem = TakeMeridiem(scanner);
  // A bare number is no time, but "1 PM" is; with a meridiem the hours end at 12.
  if (!scanner.AtEnd() || (meridiem ? *hours > kNoon : !has_minutes)) return std::nullopt;
  // 12 AM becomes 0 and 12 PM stays 12. Without a meridiem the hours may pass a day: "36:00" gives
  // 1.5.
  const int hour = meridiem ? *hours % kNoon + *meridiem : *hours;
  return ((hour * kSixty + minutes) * kSixty + seconds) / kSecondsPerDay;
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text, DateSystem dates) {
  Scanner scanner(text);
  if (const std::optional<double> amount = ReadAmount(scanner)) return amount;
  if (const std::optional<double> time = ReadTime(scanner)) return time;
  const std::optional<int> day = TakeDate(scanner, dates);
  if (!day || scanner.AtEnd()) return day;
  const std::optional<double> time = ReadTime(scanner);
  return time ? std::optional(*day + *time) : std::nullopt;
}

}  // namespace excel::format
