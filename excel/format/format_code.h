#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A format's code, taken apart.
namespace excel::format {

struct Symbol {
  enum class Kind {
    kLiteral,
    kText,
    kGeneral,
    // "0", "#" or "?".
    kDigit,
    kPoint,
    kComma,
    kPercent,
    kExponent,
    kSlash,
    // From here on, the kinds that make a section one of dates and times.
    kYear,
    kEraYear,
    kBuddhistYear,
    kEra,
    kMonth,
    kDay,
    kWeekday,
    kHour,
    kMinute,
    kSecond,
    kElapsedHours,
    kElapsedMinutes,
    kElapsedSeconds,
    kMeridiem
  };

  Kind kind;
  // What a literal shows; of the others, how the code spells them.
  std::string text;
};

struct Condition {
  bool Holds(double number) const { return number < bound ? below : number > bound ? above : equal; }

  double bound = 0;
  bool below = false;
  bool equal = false;
  bool above = false;
};

enum class Language { kUnspecified, kKorean, kJapanese, kOther };

// What stands between two semicolons. Colours do not change the text and are dropped.
struct Section {
  bool Has(Symbol::Kind kind) const;
  bool IsDate() const;

  std::vector<Symbol> symbols;
  std::optional<Condition> condition;
  Language language = Language::kUnspecified;
  // The n of [DBNumn]; 0 for Arabic digits.
  int numerals = 0;
};

// Gives at least one section. What is not understood shows as it stands.
std::vector<Section> ParseCode(std::string_view code);

}  // namespace excel::format
