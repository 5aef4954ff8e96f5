/*
 * Spells and reads the small parts of a formula: operator signs, quoted text, column letters, row
 * digits and sheet names. SheetNameInFormula asks NeedsQuotes, which upper-cases the name once and
 * passes that form to the helpers in the unnamed namespace; they count on it.
 */
#include "excel/formula/spelling.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "excel/model/text.h"

namespace excel::formula {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr int kLetterCount = 26;

// Beyond ASCII: the blanks and the punctuation of Latin-1, of general and of East Asian text, and their wide forms.
constexpr std::pair<char32_t, char32_t> kPunctuation[] = {{0x80, 0xA0},     {0x2000, 0x200F}, {0x2018, 0x201F},
                                                          {0x3000, 0x3000}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}};

bool MayStandUnquoted(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  return std::ranges::none_of(kPunctuation, [&](const auto& range) { return c >= range.first && c <= range.second; });
}

bool LooksLikeA1(std::string_view name) {
  const size_t digits = name.find_first_of(kDigits);
  // "Q1" is column 16 and row 0, so a sheet of that name needs quotes. "ABC1" lies beyond the last
  // column and does not match.
  return digits != std::string_view::npos && ColumnOfLetters(name.substr(0, digits)) &&
         RowOfDigits(name.substr(digits));
}

bool LooksLikeR1C1(std::string_view name) {
  for (const char letter : {'R', 'C'}) {
    // Takes off an R and then a C, each with the digits after it: "R12C3" shrinks to "C3" and then
    // to nothing. A bare "R" or "C" and the empty name match too.
    if (name.starts_with(letter)) name.remove_prefix(std::min(name.find_first_not_of(kDigits, 1), name.size()));
  }
  return name.empty();
}

}  // namespace

std::string_view Symbol(model::Operator operation) {
  static constexpr std::string_view kSymbols[] = {
      "+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>", " ", ",", ":", "+", "-", "%", ""};
  // The table follows the enumeration's order from kAdd on: kJoin is 8, less 3 gives index 5, "&".
  return kSymbols[static_cast<int>(operation) - static_cast<int>(model::Operator::kAdd)];
}

std::string Quoted(std::string_view text, char quote) {
  const std::string mark(1, quote);
  return mark + ReplaceAll(text, mark, mark + mark) + mark;
}

std::optional<int> ColumnOfLetters(std::string_view letters) {
  int number = 0;
  for (const char letter : UpperCase(letters)) {
    number = number * kLetterCount + (letter - 'A' + 1);
    // "IV" gives 9 * 26 + 22 = 256, index 255. Testing the bound at each letter keeps a long text
    // from overflowing the number.
    if (letter < 'A' || letter > 'Z' || number > kColumnCount) return std::nullopt;
  }
  return number == 0 ? std::nullopt : std::optional(number - 1);
}

std::optional<int> RowOfDigits(std::string_view digits) {
  int number = 0;
  const char* end = digits.data() + digits.size();
  // Digits too large for an int leave the number at 0, which the lower bound turns away.
  if (std::from_chars(digits.data(), end, number).ptr != end || number < 1 || number > kRowCount) return std::nullopt;
  return number - 1;
}

bool NeedsQuotes(std::string_view name) {
  const std::string upper = UpperCase(name);
  return LooksLikeR1C1(upper) || LooksLikeA1(upper) || upper == "TRUE" || upper == "FALSE" || upper[0] == '.' ||
         Contains(kDigits, upper.substr(0, 1)) || !std::ranges::all_of(ToUtf32(upper), MayStandUnquoted);
}

std::string SheetNameInFormula(std::string_view name) {
  return NeedsQuotes(name) ? Quoted(name, '\'') : std::string(name);
}

}  // namespace excel::formula
