/*
 * Splits a format code at its semicolons into sections of symbols, each keeping the spelling that
 * later decides its width. ParseCode's readers advance one shared view of the code, and each stops
 * at a semicolon or the end. A reader tries keywords first and falls back to ReadOther for quotes,
 * escapes, brackets and plain characters; brackets may also set the section's condition, numerals
 * or language. After the last symbol, a system locale replaces the section whole; otherwise
 * FindMinutes settles which "m" mean minutes, as that depends on the neighbours.
 */
#include "excel/format/format_code.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "excel/model/text.h"

namespace excel::format {
namespace {

using Kind = Symbol::Kind;

constexpr std::string_view kWon = "₩";
constexpr unsigned kKoreanLocale = 0x412;
constexpr unsigned kJapaneseLocale = 0x411;
// These two stand for the formats of the system's settings, whatever the section spells out.
constexpr unsigned kSystemDateLocale = 0xF800;
constexpr unsigned kSystemTimeLocale = 0xF400;
constexpr std::string_view kSystemDate = "[$-412]yyyy년 m월 d일 dddd";
constexpr std::string_view kSystemTime = "[$-412]AM/PM h:mm:ss";

// Tried before the runs, so that "General" and "G/표준" are not taken for the "G" of an era, nor
// "E+" for the "E" of a year. Words stand in upper case, since only the letters of the code are
// folded.
constexpr std::pair<std::string_view, Kind> kWords[] = {{"0", Kind::kDigit},
                                                        {"#", Kind::kDigit},
                                                        {"?", Kind::kDigit},
                                                        {",", Kind::kComma},
                                                        {".", Kind::kPoint},
                                                        {"%", Kind::kPercent},
                                                        {"/", Kind::kSlash},
                                                        {"@", Kind::kText},
                                                        {"E+", Kind::kExponent},
                                                        {"E-", Kind::kExponent},
                                                        {"GENERAL", Kind::kGeneral},
                                                        {"G/표준", Kind::kGeneral},
                                                        {"AM/PM", Kind::kMeridiem},
                                                        {"A/P", Kind::kMeridiem},
                                                        {"오전/오후", Kind::kMeridiem},
                                                        {"上午/下午", Kind::kMeridiem},
                                                        {"午前/午後", Kind::kMeridiem}};

// Letters whose run is one symbol, with the shortest run that counts.
constexpr std::pair<std::string_view, Kind> kRuns[] = {
    {"Y", Kind::kYear}, {"E", Kind::kEraYear},   {"BB", Kind::kBuddhistYear}, {"G", Kind::kEra},   {"M", Kind::kMonth},
    {"D", Kind::kDay},  {"AAA", Kind::kWeekday}, {"H", Kind::kHour},          {"S", Kind::kSecond}};

constexpr std::pair<std::string_view, Kind> kElapsed[] = {
    {"H", Kind::kElapsedHours}, {"M", Kind::kElapsedMinutes}, {"S", Kind::kElapsedSeconds}};

// For a word in upper case.
bool StartsWithWord(std::string_view text, std::string_view word) {
  // Text shorter than the word does not match, as the lengths are compared too. Only ASCII letters
  // are folded; the bytes of other scripts must be equal.
  return std::ranges::equal(text.substr(0, word.size()), word,
                            [](char a, char b) { return a == b || (a >= 'a' && a <= 'z' && a - 'a' + 'A' == b); });
}

size_t RunLength(std::string_view text, std::string_view letter) {
  size_t length = 0;
  while (StartsWithWord(text.substr(length), letter)) ++length;
  return length;
}

// The Korean code page has the won sign in the backslash's place; other writers use its full-width form.
std::string WithWonSigns(std::string_view text) {
  // A literal of exactly two backslashes gives one won sign, not two.
  if (text == "\\\\") return std::string(kWon);
  return ReplaceAll(ReplaceAll(text, "\\", kWon), "￦", kWon);
}

// "<=-5" sets below and equal with a bound of -5, and "<>0" sets below and above. Where no number
// follows, the bound stays 0.
Condition ReadCondition(std::string_view text) {
  const std::string_view comparison = text.substr(0, text.find_first_not_of("<=> "));
  Condition condition = {0, Contains(comparison, "<"), Contains(comparison, "="), Contains(comparison, ">")};
  std::from_chars(text.data() + comparison.size(), text.data() + text.size(), condition.bound);
  return condition;
}

// "412", with a calendar and numerals in its higher digits, or a name such as "ko-KR".
unsigned ReadLocale(std::string_view text) {
  for (const auto& [name, locale] : {std::pair{"KO", kKoreanLocale},
                                     {"JA", kJapaneseLocale},
                                     {"X-SYSDATE", kSystemDateLocale},
                                     {"X-SYSTIME", kSystemTimeLocale}}) {
    if (StartsWithWord(text, name)) return locale;
  }
  // Other names land here too: "en-US" is read as hexadecimal up to the "n", which gives 0xE and
  // so matches no known locale. The mask then drops the digits for calendar and numerals.
  unsigned locale = 0;
  std::from_chars(text.data(), text.data() + text.size(), locale, 16);
  return locale & 0xFFFF;
}

// An "m" after hours or before seconds means minutes.
void FindMinutes(std::vector<Symbol>& symbols) {
  const auto make_minutes = [](Symbol& symbol) {
    if (symbol.kind == Kind::kMonth && symbol.text.size() <= 2) symbol.kind = Kind::kMinute;
  };
  Symbol* previous = nullptr;
  for (Symbol& symbol : symbols) {
    // Literals and the meridiem are passed over, so the colon of "h:mm" does not part the two. The
    // comparison relies on the date kinds coming last in the enum.
    if (symbol.kind < Kind::kYear || symbol.kind == Kind::kMeridiem) continue;
    if (previous && (previous->kind == Kind::kHour || previous->kind == Kind::kElapsedHours)) make_minutes(symbol);
    // Looks back, because the "m" of "mm:ss" turns out to mean minutes only when the seconds come.
    if (previous && (symbol.kind == Kind::kSecond || symbol.kind == Kind::kElapsedSeconds)) make_minutes(*previous);
    previous = &symbol;
  }
}

// Reads one section off the front of a code.
class SectionReader {
 public:
  explicit SectionReader(std::string_view& code) : code_(code) {}

  Section Read() && {
    section_.symbols.reserve(std::min(code_.size(), code_.find(';')));
    // ReadOther consumes quotes, escapes and brackets whole, so a semicolon inside them does not
    // end the section.
    while (!code_.empty() && code_.front() != ';') {
      if (!ReadKeyword()) ReadOther();
    }
    // Done only after the loop, which has by then moved the caller's view to the end of the
    // section. The system codes name the Korean locale themselves, so this goes one level deep.
    if (!system_code_.empty()) return SectionReader(system_code_).Read();
    FindMinutes(section_.symbols);
    return std::move(section_);
  }

 private:
  std::string_view Take(size_t size) {
    const std::string_view taken = code_.substr(0, size);
    code_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view TakeCharacter() {
    // The leading one bits of the first byte of a UTF-8 character give its length: 0xE2 has three,
    // and "₩" takes three bytes. ASCII has none, hence the minimum of 1, which also keeps the loop
    // in Read moving.
    return code_.empty() ? code_ : Take(std::max(1, std::countl_one(static_cast<unsigned char>(code_.front()))));
  }

  // Without the end character this takes all that is left of the code, later sections included.
  std::string_view TakeUpTo(char end) {
    const std::string_view taken = Take(code_.find(end));
    Take(1);
    return taken;
  }

  void Add(Kind kind, std::string_view text) { section_.symbols.push_back({kind, std::string(text)}); }

  void AddLiteral(std::string_view text) {
    if (!text.empty()) Add(Kind::kLiteral, WithWonSigns(text));
  }

  bool ReadKeyword() {
    for (const auto& [word, kind] : kWords) {
      if (!StartsWithWord(code_, word)) continue;
      Add(kind, Take(word.size()));
      return true;
    }
    for (const auto& [run, kind] : kRuns) {
      if (!StartsWithWord(code_, run)) continue;
      // The match needs the shortest run, but the count goes by a single letter, so "aaaa" matches
      // "AAA" and becomes one symbol of four letters.
      Add(kind, Take(RunLength(code_, run.substr(0, 1))));
      return true;
    }
    return false;
  }

  void ReadOther() {
    const std::string_view character = TakeCharacter();
    switch (character.front()) {
      case '"':
        return AddLiteral(TakeUpTo('"'));
      case '\\':
        return AddLiteral(TakeCharacter());
      case '[':
        return ReadBrackets(TakeUpTo(']'));
      case '_':
        // The character after "_" only stands for a width, so it is consumed and one space takes
        // its place.
        TakeCharacter();
        return AddLiteral(" ");
      case '*':
        // The column's width must not count: a fill of blanks is left out, and a visible one shows once.
        return AddLiteral(Trimmed(TakeCharacter()));
      default:
        return AddLiteral(character);
    }
  }

  void ReadBrackets(std::string_view content) {
    constexpr std::string_view kNumerals = "DBNUM";
    if (content.find_first_of("<=>") == 0) {
      section_.condition = ReadCondition(content);
    } else if (content.starts_with('$')) {
      ReadCurrencyAndLocale(content.substr(1));
    } else if (StartsWithWord(content, kNumerals)) {
      std::from_chars(content.data() + kNumerals.size(), content.data() + content.size(), section_.numerals);
    }
    // An elapsed unit must fill the brackets: "[hh]" counts and keeps both letters for its width,
    // while "[Red]" matches nothing and leaves no trace. Empty brackets are ruled out first, as
    // their run of 0 would equal their size.
    for (const auto& [letter, kind] : kElapsed) {
      if (!content.empty() && RunLength(content, letter) == content.size()) Add(kind, content);
    }
  }

  // "[$₩-412]" adds "₩" where it stands and sets Korean; "[$₩]" has no dash and leaves the
  // language alone.
  void ReadCurrencyAndLocale(std::string_view content) {
    const size_t dash = content.find('-');
    AddLiteral(content.substr(0, dash));
    if (dash == content.npos) return;
    const unsigned locale = ReadLocale(content.substr(dash + 1));
    if (locale == kSystemDateLocale) system_code_ = kSystemDate;
    if (locale == kSystemTimeLocale) system_code_ = kSystemTime;
    section_.language = locale == kKoreanLocale     ? Language::kKorean
                        : locale == kJapaneseLocale ? Language::kJapanese
                                                    : Language::kOther;
  }

  std::string_view& code_;
  std::string_view system_code_;
  Section section_;
};

}  // namespace

bool Section::Has(Kind kind) const { return std::ranges::find(symbols, kind, &Symbol::kind) != symbols.end(); }

bool Section::IsDate() const {
  return std::ranges::any_of(symbols, [](const Symbol& symbol) { return symbol.kind >= Kind::kYear; });
}

std::vector<Section> ParseCode(std::string_view code) {
  std::vector<Section> sections;
  while (true) {
    sections.push_back(SectionReader(code).Read());
    if (code.empty()) return sections;
    // Steps over the semicolon that stopped the reader. One at the very end therefore adds an
    // empty section: "0;" gives two.
    code.remove_prefix(1);
  }
}

}  // namespace excel::format
