/*
 * Decodes the pieces that several chart parts share, from a Block's fields or its direct children.
 * ReadTitle puts many of them together: text, font, rotation, frame, runs and link. A Record moves
 * on with each read, so the reads must keep the file's order, and a field that turns out not to
 * matter still has to be read or skipped. Absent records mostly give defaults, such as the font
 * passed in or an empty link.
 */
#include "excel/xls/chart/part_reader.h"

#include <algorithm>

#include "excel/xls/chart/gradient.h"

namespace excel::xls::chart {
namespace {

constexpr size_t kColorSize = 4;
constexpr size_t kTextFlagsOffset = 24;
// The flags, the colour and one more word come before it: 24 + 3 * 2 = 30, as
// PartWriter::TextFields lays them out.
constexpr size_t kTextRotationOffset = 30;

model::ColorIndex ReadColor(const Block& area_format) {
  Record fields = area_format.At(2 * kColorSize);
  const uint16_t pattern = fields.U16();
  // Tested before the pattern, because WriteArea stores an automatic fill as a solid one.
  if (fields.U16() & kAutomaticFormat) return model::kAutomaticColor;
  return pattern == model::Fill::kNoPattern ? model::kNoColor : DecodeColor(fields.U16());
}

std::vector<model::FontRun> ReadRuns(const Block& text, const ChartLookups& lookups) {
  std::vector<model::FontRun> runs;
  const Block* block = text.Find(kAlRuns);
  if (!block) return runs;
  Record fields = block->At();
  // Braces evaluate from left to right, so the start is read before the font number; plain
  // function arguments would give no such order.
  for (int left = fields.U16(); left > 0; --left) runs.push_back({fields.U16(), lookups.fonts.SharedAt(fields.U16())});
  lookups.budget.Spend(runs.capacity() * sizeof(model::FontRun));
  return runs;
}

// Beside the old records, a current Excel keeps a frame's look as XML, and shows what that says.
bool HasShadowEffect(const Block& frame) {
  constexpr std::string_view kOuterShadow = "<a:outerShdw";
  const Block* look = frame.Find(kShapePropsStream);
  if (!look) return false;
  const Bytes xml = look->At().TakeRest();
  return std::search(xml.begin(), xml.end(), kOuterShadow.begin(), kOuterShadow.end()) != xml.end();
}

}  // namespace

model::Outline ReadOutline(const Block& line_format) {
  Record fields = line_format.At(kColorSize);
  const uint16_t pattern = fields.U16();
  fields.Skip(sizeof(uint16_t));  // The weight.
  constexpr auto kAutomatic = static_cast<uint16_t>(model::Outline::kAutomatic);
  // The automatic bit overrides the pattern, as WriteLine stores an automatic line as solid. A
  // pattern beyond kAutomatic is taken as automatic too.
  return static_cast<model::Outline>(fields.U16() & kAutomaticFormat ? kAutomatic : std::min(pattern, kAutomatic));
}

model::Frame ReadFormats(std::span<const Block> formats) {
  model::Frame frame = {.border = model::Outline::kAutomatic, .color = model::kAutomaticColor};
  for (const Block& format : formats) {
    if (format.type() == kAxisLine) break;
    // A later line or area record replaces an earlier one, while for gradients the first that can
    // be read stays.
    if (format.type() == kLineFormat) frame.border = ReadOutline(format);
    if (format.type() == kAreaFormat) frame.color = ReadColor(format);
    // A long fill goes on in a second record, which says nothing of a gradient.
    if (format.type() == kGelFrame && !frame.gradient) frame.gradient = ReadGradient(format.At());
  }
  return frame;
}

model::Frame ReadFrame(const Block& owner) {
  const Block* block = owner.Find(kFrame);
  if (!block) return {};
  model::Frame frame = ReadFormats(block->children());
  // The XML is searched only if the old record has no shadow.
  frame.shadow = block->At().U16() == kShadowedFrame || HasShadowEffect(*block);
  return frame;
}

model::Font ReadFont(const Block* owner, const model::Font& usual, const ChartLookups& lookups) {
  // A null owner, or a FontX too short for its number, also leads to the usual font.
  const std::optional<uint16_t> number = owner ? owner->WordOf(kFontX) : std::nullopt;
  return number ? lookups.fonts.At(*number) : usual;
}

int DecodeRotation(uint16_t stored) {
  if (stored <= model::kRightAngle || stored == model::kStackedLetters) return stored;
  // Downward angles are stored from 91 to 180, so 135 becomes -45. Anything higher, apart from
  // stacked letters, becomes 0.
  return stored <= 2 * model::kRightAngle ? model::kRightAngle - stored : 0;
}

Link ReadLink(const Block& owner, Role role, const ChartLookups& lookups) {
  Link link;
  for (const Block& block : owner.All(kBrai)) {
    Record fields = block.At();
    if (Role{fields.U8()} != role) continue;
    const Origin origin{fields.U8()};
    const bool own_format = fields.U16() & kOwnNumberFormat;
    const uint16_t format = fields.U16();
    if (own_format) link.own_number_format = format;
    const size_t size = fields.U16();
    if (origin == Origin::kCells && size > 0) link.cells = lookups.formula(fields.Take(size));
    // The first Brai of the role decides, even if it links to no cells.
    break;
  }
  return link;
}

std::optional<std::string> ReadSeriesText(const Block& owner) {
  const Block* text = owner.Find(kSeriesText);
  // The word before the string is skipped; WriteSeriesText sets it to zero.
  return text ? std::optional(text->At(sizeof(uint16_t)).ShortString()) : std::nullopt;
}

const Block* SeriesFormat(const Block& series) {
  for (const Block& format : series.All(kDataFormat)) {
    // In the DataFormat of a single point this field holds the point's index.
    if (format.At().U16() == kWholeSeries) return &format;
  }
  return nullptr;
}

uint16_t TextFlags(const Block& text) { return text.At(kTextFlagsOffset).U16(); }

const Block* FindText(const Block& parent, TextOwner owner) {
  for (const Block& text : parent.All(kText)) {
    // A Text without an ObjectLink counts as owner 0.
    if (TextOwner{text.WordOf(kObjectLink).value_or(0)} == owner) return &text;
  }
  return nullptr;
}

std::optional<model::Title> ReadTitle(const Block* text, const model::Font& usual, const ChartLookups& lookups) {
  if (!text || TextFlags(*text) & kDeletedText) return std::nullopt;
  // An empty text with no link is what WriteTitle takes for an automatic title.
  return model::Title{.text = ReadSeriesText(*text).value_or(""),
                      .font = ReadFont(text, usual, lookups),
                      .rotation = DecodeRotation(text->At(kTextRotationOffset).U16()),
                      .frame = ReadFrame(*text),
                      .runs = ReadRuns(*text, lookups),
                      .link = ReadLink(*text, Role::kName, lookups).cells};
}

}  // namespace excel::xls::chart
