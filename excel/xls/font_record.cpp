#include "excel/xls/font_record.h"

#include <algorithm>
#include <cmath>

#include "excel/model/text.h"

namespace excel::xls {
namespace {

// The palette starts at this number; the numbers below repeat its first eight colours.
constexpr uint32_t kFirstPaletteColor = 8;

constexpr size_t kMissingFontNumber = 4;
constexpr uint16_t kItalic = 0x0002;
constexpr uint8_t kModernFamily = 3;
constexpr uint8_t kHangulCharset = 129;

uint16_t NumberAt(size_t place) { return static_cast<uint16_t>(place < kMissingFontNumber ? place : place + 1); }

model::Underline DecodeUnderline(uint8_t number) {
  using enum model::Underline;
  const auto underline = static_cast<model::Underline>(number);
  const bool known = underline <= kDouble || underline == kSingleAccounting || underline == kDoubleAccounting;
  return known ? underline : kNone;
}

Fields EncodeFont(const model::Font& font) {
  const bool korean = std::ranges::any_of(font.name, [](char byte) { return (byte & 0x80) != 0; });
  Fields fields;
  fields.U16(std::lround(font.size * model::kTwipsPerPoint)).U16(font.italic ? kItalic : 0);
  fields.U16(EncodeColor(font.color, kAutomaticFontColor)).U16(font.bold ? kBoldWeight : kNormalWeight);
  fields.U16(0).U8(static_cast<uint8_t>(font.underline));
  fields.U8(korean ? kModernFamily : 0).U8(korean ? kHangulCharset : 0).U8(0);
  // Excel takes the name of a font in wide characters only.
  const std::u16string name = ToUtf16(font.name);
  return fields.U8(name.size()).U8(true).WideUnits(name);
}

}  // namespace

model::ColorIndex DecodeColor(uint32_t number) {
  if (number >= kSystemForeground) return model::kAutomaticColor;
  return static_cast<model::ColorIndex>(number < kFirstPaletteColor ? number : number - kFirstPaletteColor) + 1;
}

uint16_t EncodeColor(model::ColorIndex color, uint16_t automatic) {
  return color == model::kAutomaticColor ? automatic : static_cast<uint16_t>(color - 1 + kFirstPaletteColor);
}

void FontTable::Read(Record record) {
  model::Font font;
  font.size = record.U16() / double{model::kTwipsPerPoint};
  font.italic = record.U16() & kItalic;
  font.color = DecodeColor(record.U16());
  font.bold = record.U16() >= kSemiBoldWeight;
  record.Skip(2);  // Superscript or subscript.
  font.underline = DecodeUnderline(record.U8());
  record.Skip(3);  // Family, character set and a spare byte.
  font.name = record.ShortString();
  Add(font);
}

const std::shared_ptr<const model::Font>& FontTable::SharedAt(uint16_t number) const {
  static const auto kFallback = std::make_shared<const model::Font>();
  if (fonts_.empty()) return kFallback;
  const size_t place = number < kMissingFontNumber ? number : number - 1;
  return fonts_[place < fonts_.size() ? place : 0];
}

uint16_t FontTable::Add(const model::Font& font) {
  fonts_.push_back(std::make_shared<const model::Font>(font));
  return NumberAt(fonts_.size() - 1);
}

uint16_t FontTable::NumberOf(const model::Font& font) {
  const auto found = std::ranges::find_if(fonts_, [&](const auto& one) { return *one == font; });
  return found == fonts_.end() ? Add(font) : NumberAt(found - fonts_.begin());
}

void FontTable::Write(RecordWriter& out) const {
  for (const auto& font : fonts_) out.Write(RecordType::kFont, EncodeFont(*font));
}

}  // namespace excel::xls
