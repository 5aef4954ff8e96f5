/*
 * Provides the text functions of worksheets as a table from name to code. Those that count or cut
 * by position turn their text into UTF-32 first, so that one element is one code point, and turn
 * the result back into UTF-8; the others work on the UTF-8 bytes. Count and Start check the
 * numeric arguments for them. Where the work can grow with the product of two sizes, it is paid
 * from the workspace beforehand.
 */
#include <algorithm>

#include "excel/format/number_format.h"
#include "excel/format/typed_number.h"
#include "excel/formula/evaluation/arguments.h"
#include "excel/formula/evaluation/criterion.h"
#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;

constexpr size_t kFormatSteps = 100;
constexpr size_t kMaxFormatSize = 1024;
// How many comparisons of two characters a step pays for.
constexpr size_t kComparisonsPerStep = 32;

std::u32string Characters(const Arguments& arguments, size_t index) { return ToUtf32(arguments.Text(index)); }

size_t Count(const Arguments& arguments, size_t index) {
  const int count = arguments.Integer(index, 1);
  // Checked while still signed, as a negative number would become a huge size_t. The 1 above is
  // for calls that leave the argument out, such as LEFT with only a text.
  Require(count >= 0, ErrorCode::kValue);
  return count;
}

// A position that the argument counts from 1, counted from 0.
size_t Start(const Arguments& arguments, size_t index) {
  const size_t position = Count(arguments, index);
  // Position 0 must be refused, or the subtraction would wrap around.
  Require(position >= 1, ErrorCode::kValue);
  return position - 1;
}

Value Left(const Arguments& arguments) {
  return Value(ToUtf8(Characters(arguments, 0).substr(0, Count(arguments, 1))));
}

Value Right(const Arguments& arguments) {
  const std::u32string text = Characters(arguments, 0);
  // The limit keeps the subtraction from going below 0: asked for 5 of 3 characters, it starts at
  // 3 - 3 = 0 and gives the whole text.
  return Value(ToUtf8(text.substr(text.size() - std::min(Count(arguments, 1), text.size()))));
}

Value Mid(const Arguments& arguments) {
  const std::u32string text = Characters(arguments, 0);
  // substr throws when it starts beyond the end; starting right at the end gives an empty text.
  const size_t start = std::min(Start(arguments, 1), text.size());
  return Value(ToUtf8(text.substr(start, Count(arguments, 2))));
}

Value Replace(const Arguments& arguments) {
  std::u32string text = Characters(arguments, 0);
  // A start beyond the end becomes the end, so the new text is appended there.
  const size_t start = std::min(Start(arguments, 1), text.size());
  const size_t count = Count(arguments, 2);
  return Value(ToUtf8(text.replace(start, count, Characters(arguments, 3))));
}

Value Substitute(const Arguments& arguments) {
  std::string text = arguments.Text(0);
  const std::string from = arguments.Text(1);
  const std::string to = arguments.Text(2);
  size_t skipped = Start(arguments, 3);
  if (from.empty()) return Value(text);
  // The first part pays for the comparisons, the second for the text that replacements can add.
  // Dividing by the size of `from` needs the return above.
  arguments.workspace().Spend(text.size() * from.size() / kComparisonsPerStep + text.size() / from.size() * to.size());
  if (arguments.size() < 4) return Value(ReplaceAll(text, from, to));
  size_t at = text.find(from);
  // Continues after each match, so matches do not overlap: in "aaaa" the second "aa" starts at
  // byte 2. For the third occurrence `skipped` is 2; if there are too few, the text stays as it
  // is.
  for (; skipped > 0 && at != std::string::npos; --skipped) at = text.find(from, at + from.size());
  return Value(at == std::string::npos ? text : text.replace(at, from.size(), to));
}

Value Find(const Arguments& arguments) {
  const std::u32string part = Characters(arguments, 0);
  const std::u32string text = Characters(arguments, 1);
  arguments.workspace().Spend(text.size() * part.size() / kComparisonsPerStep);
  // A start beyond the end finds nothing and so gives #VALUE!.
  const size_t at = text.find(part, Start(arguments, 2));
  return at == std::u32string::npos ? Value(ErrorCode::kValue) : Value(static_cast<double>(at + 1));
}

Value Search(const Arguments& arguments) {
  // The added "*" lets anything follow the match, so each start can be tested against the whole
  // rest of the text. For "c" in "abcd" the rest "cd" fits at index 2, which gives 3.
  const std::string pattern = arguments.Text(0) + "*";
  const std::u32string text = Characters(arguments, 1);
  for (size_t at = Start(arguments, 2); at < text.size(); ++at) {
    arguments.workspace().Spend(text.size() - at);
    if (FitsPattern(ToUtf8(text.substr(at)), pattern, arguments.workspace())) return Value(static_cast<double>(at + 1));
  }
  return Value(ErrorCode::kValue);
}

Value Repeat(const Arguments& arguments) {
  const std::string text = arguments.Text(0);
  // Nothing to repeat means no rounds at all, however large the count is.
  const size_t count = text.empty() ? 0 : Count(arguments, 1);
  // The limit is measured in UTF-16 units, where a character beyond the basic plane takes two, and
  // is checked before the result is built.
  Require(ToUtf16(text).size() * count <= kMaxTextLength, ErrorCode::kValue);
  std::string result;
  for (size_t i = 0; i < count; ++i) result += text;
  return Value(result);
}

Value Concatenate(const Arguments& arguments) {
  std::string result;
  arguments.ForEachValue([&](const Value& value, bool) { result += ToText(value); });
  return Value(result);
}

// Also leaves only one blank between words.
Value Trim(const Arguments& arguments) {
  std::string text = Trimmed(arguments.Text(0));
  // Drops each blank that follows another, so the first of a run stays.
  text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
  return Value(text);
}

// `keeps_initials` leaves the first letter of each word a capital.
Value Lower(const Arguments& arguments, bool keeps_initials) {
  std::string text = UpperCase(arguments.Text(0));
  bool in_word = false;
  // Starts from capitals and lowers those to be small. With `keeps_initials`, whatever is no
  // letter ends a word, so "2nd don't" becomes "2Nd Don'T". Bytes from 0x80 on belong to
  // characters outside ASCII and count as part of the word.
  for (char& letter : text) {
    const bool is_capital = letter >= 'A' && letter <= 'Z';
    if (is_capital && (in_word || !keeps_initials)) letter += 'a' - 'A';
    in_word = is_capital || static_cast<unsigned char>(letter) >= 0x80;
  }
  return Value(text);
}

Value Formatted(const Arguments& arguments) {
  Value value = arguments.At(0);
  // Returned before the format code is read, so an error in the value comes before one in the
  // code.
  if (value.IsError()) return value;
  const std::string code = arguments.Text(1);
  Require(code.size() <= kMaxFormatSize, ErrorCode::kValue);
  if (value.IsEmpty()) value = Value(0.0);
  if (value.IsText()) {
    // Each "@" in a format code stands for the whole text, so the result can grow with their
    // product.
    arguments.workspace().Spend(value.text().size() * std::ranges::count(code, '@'));
    // A text that reads as a number is formatted as that number.
    if (const auto number = format::ReadTypedNumber(value.text(), arguments.dates())) value = Value(*number);
  }
  arguments.workspace().Spend(kFormatSteps + code.size() * kComparisonsPerStep);
  return Value(code.empty() && value.IsNumber() ? "" : format::DisplayText(value, code, arguments.dates()));
}

Value NumberOfText(const Arguments& arguments) {
  // Tested first, so that a truth value is refused and does not reach the conversion to a number.
  Require(!arguments.At(0).IsBoolean(), ErrorCode::kValue);
  return Value(arguments.Number(0));
}

Value TextOnly(const Arguments& arguments) {
  const Value value = arguments.At(0);
  // Errors pass through unchanged, while numbers, truth values and empty cells give an empty text.
  return value.IsText() || value.IsError() ? value : Value("");
}

}  // namespace

// EXACT compares bytes and so heeds case, and LEN counts code points, not bytes.
FunctionTable TextFunctions() {
  return {
      {"CONCAT", Concatenate},
      {"CONCATENATE", Concatenate},
      {"EXACT", [](const Arguments& arguments) { return Value(arguments.Text(0) == arguments.Text(1)); }},
      {"FIND", Find},
      {"LEFT", Left},
      {"LEN", [](const Arguments& arguments) { return Value(static_cast<double>(Characters(arguments, 0).size())); }},
      {"LOWER", [](const Arguments& arguments) { return Lower(arguments, false); }},
      {"MID", Mid},
      {"PROPER", [](const Arguments& arguments) { return Lower(arguments, true); }},
      {"REPLACE", Replace},
      {"REPT", Repeat},
      {"RIGHT", Right},
      {"SEARCH", Search},
      {"SUBSTITUTE", Substitute},
      {"T", TextOnly},
      {"TEXT", Formatted},
      {"TRIM", Trim},
      {"UPPER", [](const Arguments& arguments) { return Value(UpperCase(arguments.Text(0))); }},
      {"VALUE", NumberOfText},
  };
}

}  // namespace excel::formula
