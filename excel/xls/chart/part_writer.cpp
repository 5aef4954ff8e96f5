/*
 * Writes the pieces that several chart parts share: lines, fills, frames, fonts, links and texts,
 * with fields in the order in which part_reader.cpp reads them. The methods build on one another;
 * WriteTitle, for one, nests position, font, runs, link, text and frame in a Text block.
 * scaled_fonts_ is the state they share: WriteScaledFonts fills it and FontNumber looks there
 * first, so WriteScaledFonts has to run before anything that writes a font number.
 */
#include "excel/xls/chart/part_writer.h"

#include <algorithm>
#include <cmath>

#include "excel/model/text.h"
#include "excel/xls/chart/gradient.h"

namespace excel::xls::chart {
namespace {

constexpr uint32_t kWhiteRgb = 0xFFFFFF;
constexpr int kHairline = -1;
constexpr uint16_t kAutomaticLineColor = 0x0008;
constexpr uint16_t kAutomaticSizeAndPlace = 0x0003;

constexpr uint8_t kCentered = 2;
constexpr uint16_t kAutomaticTextColor = 0x0001;
constexpr uint16_t kAutomaticBackground = 0x0080;
constexpr int kOrientationShift = 8;

// The same font may come up more than once; WriteScaledFonts skips the repeats. Each run must have
// a font, as its pointer is followed.
std::vector<model::Font> FontsOf(const model::Chart& chart) {
  std::vector<model::Font> fonts = {model::kChartFont};
  const auto add_title = [&](const std::optional<model::Title>& title) {
    if (!title) return;
    fonts.push_back(title->font);
    for (const model::FontRun& run : title->runs) fonts.push_back(*run.font);
  };
  add_title(chart.title);
  if (chart.legend) fonts.push_back(chart.legend->font);
  for (const model::Axis* axis :
       {&chart.category_axis, &chart.value_axis, &chart.secondary_category_axis, &chart.secondary_value_axis}) {
    fonts.push_back(axis->tick_font);
    add_title(axis->title);
  }
  return fonts;
}

TextOwner OwnerOf(plot::TitlePlace place) {
  if (place == plot::TitlePlace::kChart) return TextOwner::kChart;
  return place == plot::TitlePlace::kValueAxis ? TextOwner::kValueAxis : TextOwner::kCategoryAxis;
}

// There are 20 twips to a point, so 10.5 points become 210.
long Twips(double points) { return std::lround(points * model::kTwipsPerPoint); }

}  // namespace

// -45 is stored as 90 + 45 = 135, which DecodeRotation turns back.
uint16_t EncodeRotation(int rotation) { return rotation < 0 ? model::kRightAngle - rotation : rotation; }

uint16_t EncodeOrientation(int rotation) {
  enum : uint16_t { kLevel, kStackedLetters, kUpwards, kDownwards };
  // Stacked letters are a mark rather than an angle, so they must be tested first. After that 45
  // degrees still counts as level and 46 as upwards.
  if (rotation == model::kStackedLetters) return kStackedLetters;
  if (std::abs(rotation) <= model::kRightAngle / 2) return kLevel;
  return rotation > 0 ? kUpwards : kDownwards;
}

void PartWriter::WriteScaledFonts(const model::Box& box) {
  if (site_.chart.auto_scale_fonts != true) return;
  for (const model::Font& font : FontsOf(site_.chart)) {
    if (std::ranges::count(scaled_fonts_, font, &std::pair<model::Font, uint16_t>::first) > 0) continue;
    // Excel changes the record of a font that scales, so no cell may share it.
    const uint16_t number = tables_.fonts.Add(font);
    scaled_fonts_.emplace_back(font, number);
    out_.Write(kFbi, Fields().U16(Twips(box.width)).U16(Twips(box.height)).U16(Twips(font.size)).U16(0).U16(number));
  }
}

uint16_t PartWriter::FontNumber(const model::Font& font) const {
  // A scaled font has a number of its own, apart from the one that cells use, so the common table
  // is asked only when none is found here.
  const auto scaled = std::ranges::find(scaled_fonts_, font, &std::pair<model::Font, uint16_t>::first);
  return scaled == scaled_fonts_.end() ? tables_.fonts.NumberOf(font) : scaled->second;
}

void PartWriter::WriteFont(const model::Font& font) const { out_.WriteWords(kFontX, {FontNumber(font)}); }

Fields PartWriter::Rgb(model::ColorIndex color, uint32_t automatic) const {
  // Palette colours count from 1, so colour 1 is entry 0. Values up to kAutomaticColor have no
  // entry and take the fallback.
  const uint32_t rgb = color > model::kAutomaticColor ? site_.book.palette.at(color - 1) : automatic;
  // Red goes first: 0x112233 becomes the bytes 11 22 33 00.
  return Fields().U8(rgb >> 16).U8(rgb >> 8).U8(rgb).U8(0);
}

void PartWriter::WriteLine(model::Outline outline, uint16_t flags) const {
  const bool automatic = outline == model::Outline::kAutomatic;
  Fields fields = Rgb(model::kAutomaticColor);
  // An automatic line is stored as solid and told apart by kAutomaticFormat in the flags.
  fields.U16(static_cast<uint16_t>(automatic ? model::Outline::kSolid : outline)).U16(kHairline);
  out_.Write(kLineFormat, fields.U16(flags | kAutomaticLineColor | (automatic ? kAutomaticFormat : 0)).U16(kChartInk));
}

void PartWriter::WriteArea(model::ColorIndex color, uint16_t flags) const {
  const bool filled = color != model::kNoColor;
  Fields fields = Rgb(color, kWhiteRgb).Append(Rgb(model::kAutomaticColor));
  // An automatic fill is solid as well and marked in the flags; the absence of a fill is marked by
  // the pattern.
  fields.U16(filled ? model::Fill::kSolid : model::Fill::kNoPattern);
  fields.U16(flags | (color == model::kAutomaticColor ? kAutomaticFormat : 0));
  out_.Write(kAreaFormat, fields.U16(filled ? EncodeColor(color, kChartPaper) : kChartPaper).U16(kChartInk));
}

void PartWriter::WriteFormats(const model::Frame& frame, uint16_t area_flags) const {
  WriteLine(frame.border);
  // A gradient counts only over a fill that is set by hand.
  WriteArea(frame.gradient && frame.color <= model::kAutomaticColor ? model::kWhite : frame.color, area_flags);
  if (frame.gradient) out_.Write(kGelFrame, MakeGradient(*frame.gradient));
}

void PartWriter::WriteFrame(const model::Frame& frame) const {
  WriteBlock(kFrame, Fields().U16(frame.shadow ? kShadowedFrame : 0).U16(kAutomaticSizeAndPlace),
             [&] { WriteFormats(frame); });
}

void PartWriter::WritePosition(uint16_t mode) const {
  out_.Write(kPos, Fields().U16(mode).U16(kRelativeToParent).Zeros(kBoxSize));
}

void PartWriter::WriteLink(Role role, const model::DataSource& source, const std::optional<std::string>& format) const {
  const bool generated = role == Role::kCategories && source.literals.empty();
  // Cells win where there are literals too. Categories with neither are marked as generated, other
  // roles as literal.
  const Origin origin = source.cells ? Origin::kCells : (generated ? Origin::kGenerated : Origin::kLiteral);
  const Bytes tokens = source.cells ? tables_.formula(*source.cells) : Bytes();
  Fields fields;
  fields.U8(static_cast<uint8_t>(role)).U8(static_cast<uint8_t>(origin));
  fields.U16(format ? kOwnNumberFormat : 0).U16(format ? tables_.number_format(*format) : 0);
  out_.Write(kBrai, fields.U16(tokens.size()).Append(tokens));
}

void PartWriter::WriteSeriesText(const std::string& text) const {
  // Excel takes these in wide characters only.
  constexpr size_t kMaxLength = 255;
  // The length goes into one byte, so a text of 300 units is cut to its first 255.
  const std::u16string units = ToUtf16(text).substr(0, kMaxLength);
  out_.Write(kSeriesText, Fields().U16(0).U8(units.size()).U8(true).WideUnits(units));
}

Fields PartWriter::TextFields(uint16_t flags, model::ColorIndex color, int rotation) const {
  // The direction is stored twice, roughly in these bits and exactly in the last field: a rotation
  // of 90 adds 2 << 8 = 0x0200 here.
  flags |= kAutomaticBackground | EncodeOrientation(rotation) << kOrientationShift;
  if (color == model::kAutomaticColor) flags |= kAutomaticTextColor;
  Fields fields;
  fields.U8(kCentered).U8(kCentered).U16(kTransparent).Append(Rgb(color)).Zeros(kBoxSize);
  return fields.U16(flags).U16(EncodeColor(color, kChartInk)).U16(0).U16(EncodeRotation(rotation));
}

void PartWriter::WriteFontText(const model::Font& font) const {
  // Carries a font rather than words, so it is marked as generated and gets neither SeriesText nor
  // ObjectLink.
  WriteBlock(kText, TextFields(kAutomaticText | kGeneratedText, font.color), [&] {
    WritePosition();
    WriteFont(font);
    WriteLink(Role::kName);
  });
}

void PartWriter::WriteRuns(const model::Title& title) const {
  if (title.runs.empty()) return;
  // The runs must cover the text from its start, and a last one marks its end.
  const bool from_start = title.runs.front().start == 0;
  Fields fields;
  // The count must match the pairs that follow. Two runs from position 0 make 3 with the end mark;
  // if the first starts at 3, a run at 0 in the title's font is added and the count is 4.
  fields.U16(title.runs.size() + (from_start ? 1 : 2));
  if (!from_start) fields.U16(0).U16(FontNumber(title.font));
  for (const model::FontRun& run : title.runs) fields.U16(run.start).U16(FontNumber(*run.font));
  out_.Write(kAlRuns, fields.U16(ToUtf16(title.text).size()).U16(FontNumber(title.font)));
}

void PartWriter::WriteTitle(const model::Title& title, plot::TitlePlace place) const {
  // With neither words nor a link the title is marked automatic and gets no SeriesText. A linked
  // title without words of its own still gets one.
  const bool automatic = title.text.empty() && !title.link;
  const int rotation = plot::TitleRotation(site_.chart, title, place);
  WriteBlock(kText, TextFields(automatic ? kAutomaticText : 0, title.font.color, rotation), [&] {
    WritePosition();
    WriteFont(title.font);
    WriteRuns(title);
    WriteLink(Role::kName, {.cells = title.link});
    if (!automatic) WriteSeriesText(plot::TitleText(site_, title, place));
    // A default frame is left out, as ReadFrame gives the same one back where there is no Frame.
    if (title.frame != model::Frame{}) WriteFrame(title.frame);
    out_.WriteWords(kObjectLink, {static_cast<int>(OwnerOf(place)), 0, 0});
  });
}

}  // namespace excel::xls::chart
