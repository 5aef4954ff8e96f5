#include "resources/practice/looks.h"

#include <cstdio>

#include "resources/practice/wording.h"

namespace practice {

std::string Color::Wording() const {
  const uint32_t rgb = Rgb();
  return Quoted(name) + "(RGB " + Join({Number(rgb >> 16), Number(rgb >> 8 & 0xFF), Number(rgb & 0xFF)}) + ")";
}

std::string Color::Hex() const {
  char digits[7];
  std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(Rgb()));
  return digits;
}

std::vector<std::string> FontLook::Wording() const {
  std::vector<std::string> settings;
  if (!name.empty()) settings.push_back("글꼴 " + Quoted(name));
  if (size) settings.push_back("크기 " + Quoted(Number(*size)));
  if (bold || italic)
    settings.push_back("글꼴 스타일 " + Quoted(!italic ? "굵게" : bold ? "굵은 기울임꼴" : "기울임꼴"));
  if (underline) settings.push_back("밑줄 " + Quoted("실선"));
  if (color) settings.push_back("글꼴 색 " + color->Wording());
  return settings;
}

void FontLook::ApplyTo(excel::model::Font& font) const {
  if (!name.empty()) font.name = name;
  if (size) font.size = *size;
  font.bold |= bold;
  font.italic |= italic;
  if (underline) font.underline = excel::model::Underline::kSingle;
  if (color) font.color = color->index;
}

}  // namespace practice
