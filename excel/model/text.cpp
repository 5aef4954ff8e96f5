/*
 * Converts between UTF-8, UTF-16 and UTF-32 and offers small string helpers. Decoding goes through
 * TakeCharacter, which shortens the view it is given by at least one byte, so the loops over it
 * end; encoding goes through AppendUtf8.
 */
#include "excel/model/text.h"

#include <algorithm>
#include <bit>

namespace excel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

// Each half of the surrogates spans 0x400 values, so clearing the low ten bits leaves the start of
// the block.
bool IsIn(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

char UpperCase(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

// Removes the first character from the text, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0 for ASCII, 3 for 0xEA. A single one
  // marks a trailing byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the next lead, so 0xEA before
    // "A" gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character > kLastCharacter ? kReplacement : character;
}

}  // namespace

void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  if (character > kLastCharacter || IsIn(kHighSurrogates, character) || IsIn(kLowSurrogates, character)) {
    character = kReplacement;
  }
  int trailing = character < 0x800 ? 1 : character < kFirstSupplementary ? 2 : 3;
  // For U+AC00 two bytes trail: the low byte of 0xFF80 >> 2 is 0xE0, and the character's top bits
  // add 0xA, which makes 0xEA. 0xB0 and 0x80 follow.
  text += static_cast<char>(0xFF80U >> trailing | character >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCharacter(text);
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < kFirstSupplementary) {
      result += static_cast<char16_t>(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D; the low ten bits,
      // 0x200, give 0xDE00.
      result += static_cast<char16_t>(kHighSurrogates | (character - kFirstSupplementary) >> 10);
      result += static_cast<char16_t>(kLowSurrogates | (character & 0x3FF));
    }
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) AppendUtf8(result, character);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    // A surrogate without its partner is not joined, and AppendUtf8 turns it into U+FFFD.
    if (IsIn(kHighSurrogates, character) && i + 1 < text.size() && IsIn(kLowSurrogates, text[i + 1])) {
      character = kFirstSupplementary + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
    }
    AppendUtf8(result, character);
  }
  return result;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Only the rest of the source is searched, so a `to` that contains `from` is not replaced again.
  // An empty `from` would match forever; it leaves the text as it is.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& letter : result) letter = UpperCase(letter);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

}  // namespace excel
