#pragma once

#include <cstddef>
#include <cstdint>

namespace excel::xls {

// The flags of a string.
inline constexpr uint8_t kWideCharacters = 0x01;
inline constexpr uint8_t kHasPhonetics = 0x04;
inline constexpr uint8_t kHasFontRuns = 0x08;

inline constexpr size_t kFontRunSize = 4;
inline constexpr size_t kPhoneticRunSize = 6;
// The first field of a string's phonetic data.
inline constexpr uint16_t kPhoneticMark = 1;

// The second half of a character that takes two units of UTF-16.
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace excel::xls
