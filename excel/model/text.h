#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 everywhere. Conversions put U+FFFD in the place of what is malformed.
namespace excel {

void AppendUtf8(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

// Without leading and trailing blanks (U+0020).
std::string Trimmed(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Changes ASCII letters only.
std::string UpperCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace excel
