/*
 * Takes a snapshot of a font in the numbers of the object model. For rich text it starts with the
 * font of the first character and then empties each attribute on which a later run disagrees. A
 * conditional rule fills in only bold, italic and colour.
 */
#include "excel/font.h"

#include "excel/color_index.h"
#include "excel/constants.h"
#include "excel/model/text.h"

namespace excel {
namespace {

int UnderlineConstant(model::Underline underline) {
  switch (underline) {
    case model::Underline::kSingle:
      return 2;
    case model::Underline::kDouble:
      return -4119;
    case model::Underline::kSingleAccounting:
      return 4;
    case model::Underline::kDoubleAccounting:
      return 5;
    case model::Underline::kNone:
      break;
  }
  return kNone;
}

int BlueGreenRed(model::ColorIndex color, const model::Palette& palette) {
  // Automatic colour reads as black. Palette indices count from 1.
  const uint32_t rgb = color == model::kAutomaticColor ? 0 : palette.at(color - 1);
  // Swaps the outer bytes: 0x112233 becomes 0x332211.
  return static_cast<int>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
}

const model::Font& FirstFont(const model::RichText& text, const model::Font& base) {
  // A run that starts at 0 leaves no character in the base font, so the base must not take part in
  // the comparison.
  return !text.runs.empty() && text.runs.front().start == 0 ? *text.runs.front().font : base;
}

}  // namespace

Font::Font(const model::Font& font, const model::Palette& palette)
    : name_(font.name),
      size_(font.size),
      bold_(font.bold),
      italic_(font.italic),
      underline_(UnderlineConstant(font.underline)),
      color_index_(ColorIndexConstant(font.color)),
      color_(BlueGreenRed(font.color, palette)) {}

Font::Font(const model::RichText& text, const model::Font& base, const model::Palette& palette)
    : Font(FirstFont(text, base), palette) {
  if (text.runs.empty()) return;
  const int length = static_cast<int>(ToUtf32(text.text).size());
  for (const model::FontRun& run : text.runs) {
    // A run that starts at or beyond the end of the text covers no character and must not empty
    // anything. The length counts code points, not bytes.
    if (run.start < length) KeepWhatAgreesWith(Font(*run.font, palette));
  }
}

Font::Font(const model::ConditionalRule& rule, const model::Palette& palette) : bold_(rule.bold), italic_(rule.italic) {
  if (!rule.font_color) return;
  color_index_ = ColorIndexConstant(*rule.font_color);
  color_ = BlueGreenRed(*rule.font_color, palette);
}

// An attribute once emptied stays empty, even if a later run has the first value again.
void Font::KeepWhatAgreesWith(const Font& other) {
  const auto keep = [](auto& mine, const auto& theirs) {
    if (mine != theirs) mine.reset();
  };
  keep(name_, other.name_);
  keep(size_, other.size_);
  keep(bold_, other.bold_);
  keep(italic_, other.italic_);
  keep(underline_, other.underline_);
  keep(color_index_, other.color_index_);
  keep(color_, other.color_);
}

}  // namespace excel
