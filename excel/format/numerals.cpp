/*
 * Replaces the ASCII digits of a text with the numerals of one of four sets. SpellDigits does so
 * one by one; SpellNumber reads the leading whole number as thousands, hundreds, tens and ones in
 * groups of four, and hands what follows to SpellDigits. The work is done in UTF-32, where each
 * numeral is one element.
 */
#include "excel/format/numerals.h"

#include <array>
#include <utility>

#include "excel/model/text.h"

namespace excel::format {
namespace {

constexpr size_t kGroupSize = 4;
// Four groups of four digits: the ones and the three groups that have a name.
constexpr size_t kMostDigits = 16;

struct Numerals {
  std::u32string_view digits;
  // For 10, 100 and 1000.
  std::u32string_view units;
  // For the groups of four digits.
  std::u32string_view groups;
};

constexpr std::array<Numerals, 4> kNumerals = {{
    {U"０一二三四五六七八九", U"十百千", U"万億兆"},
    {U"零壹貳參四伍六七八九", U"拾百阡", U"萬億兆"},
    {U"０１２３４５６７８９", U"十百千", U"万億兆"},
    {U"영일이삼사오육칠팔구", U"십백천", U"만억조"},
}};

const Numerals* Find(int numerals) {
  return numerals >= 1 && numerals <= std::ssize(kNumerals) ? &kNumerals[numerals - 1] : nullptr;
}

}  // namespace

std::string SpellDigits(std::string_view text, int numerals) {
  const Numerals* set = Find(numerals);
  if (!set) return std::string(text);
  std::u32string spelt = ToUtf32(text);
  for (char32_t& character : spelt) {
    if (character >= '0' && character <= '9') character = set->digits[character - '0'];
  }
  return ToUtf8(spelt);
}

std::string SpellNumber(std::string_view text, int numerals, LeadingOne one) {
  const Numerals* set = Find(numerals);
  const std::string_view whole = text.substr(0, text.find_first_not_of("0123456789"));
  // A number of zeros alone would spell nothing, so it goes digit for digit, as does one too long
  // for the groups.
  if (!set || whole.size() > kMostDigits || whole.find_first_not_of('0') == whole.npos)
    return SpellDigits(text, numerals);
  std::u32string spelt;
  bool group_has_digit = false;
  for (size_t i = 0; i < whole.size(); ++i) {
    const size_t power = whole.size() - 1 - i;
    const size_t unit = power % kGroupSize;
    if (const int digit = whole[i] - '0'; digit != 0) {
      // A one is left out only before a unit: 12 is "십이", but 10000 stays "일만".
      if (digit != 1 || unit == 0 || one == LeadingOne::kWritten) spelt += set->digits[digit];
      if (unit != 0) spelt += set->units[unit - 1];
      group_has_digit = true;
    }
    // A group without digits leaves no name: 100000005 is "일억오", with no "만".
    if (unit == 0 && power > 0 && std::exchange(group_has_digit, false)) spelt += set->groups[power / kGroupSize - 1];
  }
  return ToUtf8(spelt) + SpellDigits(text.substr(whole.size()), numerals);
}

}  // namespace excel::format
