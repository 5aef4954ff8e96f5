/*
 * Expresses colours and fonts in two ways: as Korean wording for a task's text and as settings on
 * a workbook font. Both skip what a look leaves unset, so the text asks for just what ApplyTo
 * changes.
 */
#include "resources/practice/looks.h"

#include <cstdio>

#include "resources/practice/wording.h"

namespace practice {

std::string Color::Wording() const {
  const uint32_t rgb = Rgb();
  // The shift binds tighter than the mask, so 0xFFCC99 gives 255, 204 and 153.
  return Quoted(name) + "(RGB " + Join({Number(rgb >> 16), Number(rgb >> 8 & 0xFF), Number(rgb & 0xFF)}) + ")";
}

std::string Color::Hex() const {
  // Six digits and the terminating null.
  char digits[7];
  std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(Rgb()));
  return digits;
}

namespace {

// Without italic the answer is bold, even if neither is set, so callers first check that one of
// them is.
std::string_view StyleName(bool bold, bool italic) { return !italic ? "굵게" : bold ? "굵은 기울임꼴" : "기울임꼴"; }

}  // namespace

std::vector<std::string> FontLook::Wording() const {
  std::vector<std::string> settings;
  if (!name.empty()) settings.push_back("글꼴 " + Quoted(name));
  if (size) settings.push_back("크기 " + Quoted(Number(*size)));
  if (bold || italic) settings.push_back("글꼴 스타일 " + Quoted(StyleName(bold, italic)));
  if (underline) settings.push_back("밑줄 " + Quoted("실선"));
  if (color) settings.push_back("글꼴 색 " + color->Wording());
  return settings;
}

// The page's word, typed into the style box, stays there without a warning and sets nothing.
std::string FontLook::LibreOfficeStyleNote() const {
  if (!italic) return "";
  return "▶ LibreOffice에서는 " + Quoted("스타일") + " 목록에서 " +
         AsObject(Quoted(bold ? "이탤릭체(굵게)" : "이탤릭체")) + " 고를 것(" +
         AsObject(Quoted(StyleName(bold, italic))) + " 입력하면 적용되지 않음)";
}

void FontLook::ApplyTo(excel::model::Font& font) const {
  if (!name.empty()) font.name = name;
  if (size) font.size = *size;
  // A look can switch bold or italic on, but not off.
  font.bold |= bold;
  font.italic |= italic;
  if (underline) font.underline = excel::model::Underline::kSingle;
  if (color) font.color = color->index;
}

}  // namespace practice
