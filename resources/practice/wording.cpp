#include "resources/practice/wording.h"

#include <utility>

#include "excel/format/number_format.h"
#include "excel/model/text.h"

namespace practice {
namespace {

enum class Ending { kVowel, kRieul, kConsonant };

bool IsLatin(char32_t letter) { return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z'); }

// The last syllable that is spoken for the Latin letters that end at `last`: a unit by its name (GB as 기가바이트,
// kg as 킬로그램), anything else letter by letter.
char32_t SoundOfLatin(std::u32string_view text, size_t last) {
  constexpr std::pair<std::u32string_view, char32_t> kUnits[] = {{U"kg", U'램'}, {U"GB", U'트'}};
  // The last syllable of each letter's name, from A (에이) to Z (제트).
  constexpr std::u32string_view kLetterEnds = U"이비씨디이프지치이이이엘엠엔오피큐알스티유이유스이트";
  size_t first = last;
  while (first > 0 && IsLatin(text[first - 1])) --first;
  const std::u32string_view letters = text.substr(first, last - first + 1);
  for (const auto& [unit, sound] : kUnits) {
    if (letters == unit) return sound;
  }
  return kLetterEnds[(text[last] | 0x20) - U'a'];
}

// Of the last syllable, digit or Latin letter; what stands in closing parentheses is not spoken.
Ending EndingOf(const std::string& word) {
  constexpr int kFinalsPerSyllable = 28;
  constexpr int kFinalRieul = 8;
  constexpr std::u32string_view kDigitNames = U"영일이삼사오육칠팔구";

  std::u32string text = excel::ToUtf32(word);
  if (text.ends_with(U')')) text.erase(text.rfind(U'('));
  for (auto at = text.rbegin(); at != text.rend(); ++at) {
    if (*at == U'%') return Ending::kVowel;
    const char32_t sound = *at >= U'0' && *at <= U'9' ? kDigitNames[*at - U'0']
                           : IsLatin(*at)             ? SoundOfLatin(text, static_cast<size_t>(text.rend() - at - 1))
                                                      : *at;
    if (sound < U'가' || sound > U'힣') continue;
    const int final = static_cast<int>(sound - U'가') % kFinalsPerSyllable;
    return final == 0 ? Ending::kVowel : final == kFinalRieul ? Ending::kRieul : Ending::kConsonant;
  }
  return Ending::kVowel;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.push_back(excel::Trimmed(text.substr(0, end)));
  }
  parts.push_back(excel::Trimmed(text));
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
  return text;
}

std::string Quoted(std::string_view text) { return "‘" + std::string(text) + "’"; }

std::string Number(double number) { return excel::format::NumberText(number); }

std::string Place(std::string_view ranges) {
  return "[" + Join(Split(ranges, ','), "], [") + (excel::Contains(ranges, ":") ? "] 영역" : "] 셀");
}

std::string AsTopic(const std::string& word) { return word + (EndingOf(word) == Ending::kVowel ? "는" : "은"); }

std::string AsObject(const std::string& word) { return word + (EndingOf(word) == Ending::kVowel ? "를" : "을"); }

std::string AsMeans(const std::string& word) { return word + (EndingOf(word) == Ending::kConsonant ? "으로" : "로"); }

std::string SetSentence(const std::string& subject, const std::vector<std::string>& settings) {
  return AsTopic(subject) + " " + AsMeans(Join(settings)) + " 지정하시오.";
}

}  // namespace practice
