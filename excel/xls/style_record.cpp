/*
 * Converts cell styles and the colour palette between the model and their records. ReadXf resolves
 * font and format numbers through the tables, while EncodeStyles adds to the tables and writes the
 * XFs in a fixed order. XfOf repeats that order as arithmetic, so the two must change together.
 * ReadLinesAndFill and EncodeLinesAndFill likewise mirror each other bit by bit.
 */
#include "excel/xls/style_record.h"

#include <algorithm>
#include <array>

#include "excel/model/error.h"

namespace excel::xls {
namespace {

using model::CellStyle;
using model::Line;

// The kind of an XF: locked as usual, and a named style or a cell's format based on the style "Normal".
constexpr uint16_t kStyleXf = 0xFFF5;
constexpr uint16_t kCellXf = 0x0001;
// For a cell's XF, the groups of attributes that it sets itself; for a style's, those that it leaves alone.
constexpr uint8_t kNoGroups = 0x00;
constexpr uint8_t kAllGroups = 0xFC;
constexpr uint8_t kAllButFont = 0xF4;
constexpr uint8_t kAllButNumberFormat = 0xF8;

// A built-in style's number in its STYLE record, and the number format that its XF uses.
struct NumberStyle {
  uint8_t id;
  uint16_t format;
};
// Percent, Comma, Comma [0], Currency and Currency [0]. Their XFs follow the default cell's.
constexpr std::array<NumberStyle, 5> kNumberStyles = {{{5, 9}, {3, 43}, {6, 41}, {4, 44}, {7, 42}}};
constexpr uint8_t kNormalStyle = 0;
constexpr uint16_t kBuiltInStyle = 0x8000;
constexpr uint8_t kNoOutlineLevel = 0xFF;
// They take the font numbers 0 to 3, and the XFs below use 0, 1 and 2 of them as fixed numbers.
constexpr int kDefaultFontCopies = 4;
constexpr size_t kMaxXfCount = 4050;

// Keeps a number from the file from becoming a value that the enumeration lacks. It relies on the
// values running up to `last` without gaps.
template <typename Enum>
Enum KnownOr(uint32_t number, Enum last, Enum otherwise) {
  return number <= static_cast<uint32_t>(last) ? static_cast<Enum>(number) : otherwise;
}

// Style 0 means no line, whatever the colour says. An unknown style still shows as a thin line
// rather than vanishing.
Line DecodeLine(uint32_t style, uint32_t color) {
  if (style == 0) return {};
  return {KnownOr(style, model::LineStyle::kSlantDashDot, model::LineStyle::kThin), DecodeColor(color)};
}

uint32_t StyleBits(const Line& line) { return static_cast<uint32_t>(line.style); }

// An absent line gets colour 0 instead of the number of its model colour.
uint32_t ColorBits(const Line& line) { return StyleBits(line) ? EncodeColor(line.color, kSystemForeground) : 0; }

void ReadLinesAndFill(Record& record, CellStyle& style) {
  const uint32_t first = record.U32();
  const uint32_t second = record.U32();
  const uint16_t colors = record.U16();
  style.left = DecodeLine(Bits(first, 0, 4), Bits(first, 16, 7));
  style.right = DecodeLine(Bits(first, 4, 4), Bits(first, 23, 7));
  style.top = DecodeLine(Bits(first, 8, 4), Bits(second, 0, 7));
  style.bottom = DecodeLine(Bits(first, 12, 4), Bits(second, 7, 7));
  // The record holds one look for both diagonals, and two separate bits tell which of them are
  // drawn.
  const Line diagonal = DecodeLine(Bits(second, 21, 4), Bits(second, 14, 7));
  if (Bits(first, 30, 1)) style.diagonal_down = diagonal;
  if (Bits(first, 31, 1)) style.diagonal_up = diagonal;
  // Without a pattern the fill keeps its default, and the colours are not looked at.
  if (const auto pattern = static_cast<uint8_t>(Bits(second, 26, 6)); pattern != model::Fill::kNoPattern) {
    style.fill = {pattern, DecodeColor(Bits(colors, 0, 7)), DecodeColor(Bits(colors, 7, 7))};
  }
}

Fields EncodeLinesAndFill(const CellStyle& style) {
  const uint32_t down = StyleBits(style.diagonal_down) != 0;
  const uint32_t up = StyleBits(style.diagonal_up) != 0;
  // There is room for one look only, so when both diagonals are present the downward one decides.
  const Line& diagonal = down ? style.diagonal_down : style.diagonal_up;
  return Fields()
      .U32(StyleBits(style.left) | StyleBits(style.right) << 4 | StyleBits(style.top) << 8 |
           StyleBits(style.bottom) << 12 | ColorBits(style.left) << 16 | ColorBits(style.right) << 23 | down << 30 |
           up << 31)
      .U32(ColorBits(style.top) | ColorBits(style.bottom) << 7 | ColorBits(diagonal) << 14 | StyleBits(diagonal) << 21 |
           uint32_t{style.fill.pattern} << 26)
      .U16(EncodeColor(style.fill.foreground, kSystemForeground) | EncodeColor(style.fill.background, kSystemBackground)
                                                                       << 7);
}

struct XfHead {
  uint16_t font;
  uint16_t format;
  uint16_t kind;
  uint8_t groups;
};

void WriteXf(const XfHead& head, const CellStyle& style, RecordWriter& out) {
  Fields fields;
  fields.U16(head.font).U16(head.format).U16(head.kind);
  // Horizontal alignment takes bits 0 to 2, wrapping bit 3 and vertical alignment the bits from 4
  // on, as ReadXf expects. Horizontal 2 with wrapping and vertical 1 gives 2 + 8 + 16 = 26.
  fields.U8(static_cast<int>(style.horizontal) | style.wrap_text << 3 | static_cast<int>(style.vertical) << 4);
  fields.Zeros(2).U8(head.groups).Append(EncodeLinesAndFill(style));
  out.Write(RecordType::kXf, fields);
}

// The top bit marks the style as built in, and the bits below it hold the number of its XF.
void WriteBuiltInStyle(size_t xf, uint8_t id, RecordWriter& out) {
  out.Write(RecordType::kStyle, Fields().U16(kBuiltInStyle | xf).U8(id).U8(kNoOutlineLevel));
}

}  // namespace

CellStyle ReadXf(Record record, const FontTable& fonts, const FormatTable& formats) {
  CellStyle style;
  style.font = fonts.At(record.U16());
  style.number_format = formats.At(record.U16());
  record.Skip(2);  // Protection, and the style that it is based on.
  const uint8_t alignment = record.U8();
  style.horizontal = static_cast<model::HorizontalAlignment>(Bits(alignment, 0, 3));
  style.wrap_text = Bits(alignment, 3, 1);
  style.vertical =
      KnownOr(Bits(alignment, 4, 3), model::VerticalAlignment::kDistributed, model::VerticalAlignment::kBottom);
  // Rotation, indent, and the groups of attributes that follow the style when that changes. An XF holds all its
  // attributes either way, and they are what Excel shows.
  record.Skip(3);
  ReadLinesAndFill(record, style);
  return style;
}

void ReadPalette(Record record, model::Palette& palette) {
  // A shorter palette in the file leaves the remaining colours as they were, and surplus ones are
  // not read.
  const size_t count = std::min<size_t>(record.U16(), palette.size());
  for (size_t i = 0; i < count; ++i) {
    const uint32_t color = record.U32();
    // The file has red in the lowest byte, the model in the third. 0x563412 becomes 0x123456.
    palette[i] = Bits(color, 0, 8) << 16 | Bits(color, 8, 8) << 8 | Bits(color, 16, 8);
  }
}

RecordWriter EncodeStyles(std::span<const CellStyle> styles, FontTable& fonts, FormatTable& formats) {
  // The total is 15 style XFs, the default cell's, five number styles and all styles but the
  // first, which is 20 plus the number of styles. Up to 4030 styles fit.
  if (kDefaultCellXf + kNumberStyles.size() + styles.size() > kMaxXfCount) throw Error("셀 서식이 너무 많습니다");
  // Style 0 serves as "Normal", so `styles` must not be empty.
  const CellStyle& normal = styles.front();
  for (int i = 0; i < kDefaultFontCopies; ++i) fonts.Add(normal.font);
  const uint16_t normal_format = formats.NumberOf(normal.number_format);

  RecordWriter out;
  WriteXf({0, normal_format, kStyleXf, kNoGroups}, normal, out);
  // The styles of the outline levels; the first two of the rows and of the columns have fonts of their own.
  for (uint16_t xf = 1; xf < kDefaultCellXf; ++xf) {
    // XFs 1 and 2 get font 1, XFs 3 and 4 get font 2, and the rest get font 0.
    const uint16_t font = xf <= 4 ? (xf + 1) / 2 : 0;
    WriteXf({font, normal_format, kStyleXf, kAllButFont}, normal, out);
  }
  // This one must land at kDefaultCellXf, right after the 15 above.
  WriteXf({0, normal_format, kCellXf, kNoGroups}, normal, out);
  for (const NumberStyle& style : kNumberStyles) WriteXf({1, style.format, kStyleXf, kAllButNumberFormat}, normal, out);
  // Style 0 is left out because the default cell's XF already stands for it. The others start at
  // XF 21.
  for (const CellStyle& style : styles.subspan(1)) {
    WriteXf({fonts.NumberOf(style.font), formats.NumberOf(style.number_format), kCellXf, kAllGroups}, style, out);
  }

  for (size_t i = 0; i < kNumberStyles.size(); ++i) WriteBuiltInStyle(kDefaultCellXf + 1 + i, kNumberStyles[i].id, out);
  WriteBuiltInStyle(0, kNormalStyle, out);
  return out;
}

// Style 0 gives 15. Style 1 gives 15 + 5 + 1 = 21, past the five number styles.
uint16_t XfOf(model::StyleIndex style) {
  return static_cast<uint16_t>(kDefaultCellXf + (style == 0 ? 0 : kNumberStyles.size() + style));
}

void WritePalette(const model::Palette& palette, RecordWriter& out) {
  if (palette == model::kDefaultPalette) return;
  Fields fields;
  fields.U16(palette.size());
  // Red, green and blue in that order and an unused byte, which ReadPalette reads back as one
  // number.
  for (const uint32_t color : palette) fields.U8(color >> 16).U8(color >> 8).U8(color).U8(0);
  out.Write(RecordType::kPalette, fields);
}

}  // namespace excel::xls
