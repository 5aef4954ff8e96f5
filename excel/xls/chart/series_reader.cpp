/*
 * Builds the model's series from a chart's records in three passes. Each chart group first yields
 * a template with its chart type and default label. A Series block then copies the template of the
 * group it names and lays its own links, name, format and labels over it. Last, the cell records
 * that stand beside the Chart block add the cached values. The passes meet through the number of a
 * series, which is its place among the Series blocks, and through the number of a group.
 */
#include "excel/xls/chart/series_reader.h"

#include <array>
#include <map>

#include "excel/xls/chart/label_reader.h"
#include "excel/xls/chart/part_reader.h"

namespace excel::xls::chart {
namespace {

using model::ChartKind;
using model::Grouping;

// Excel draws no more.
constexpr size_t kMaxSeries = 255;

// Byte offsets into the fields of a record, as At and WordOf take them.
constexpr size_t kGroupNumberOffset = 18;
constexpr size_t kBarFlagsOffset = 4;
constexpr size_t kPieHoleOffset = 2;
constexpr size_t kScatterFlagsOffset = 4;
constexpr size_t kElevationOffset = 2;
constexpr size_t k3dFlagsOffset = 12;
// Past the two colours of four bytes each that a MarkerFormat starts with.
constexpr size_t kMarkerShapeOffset = 8;

// These belong to different records: kBubbles to Scatter, kFilledSurface to Surf and
// kShadedBubbles to SerFmt. kSplitIntoBar is a whole value of a BopPop's first byte, not a bit.
constexpr uint16_t kBubbles = 0x0001;
constexpr uint16_t kFilledSurface = 0x0001;
constexpr uint16_t kShadedBubbles = 0x0002;
constexpr uint8_t kSplitIntoBar = 2;

// The percent bit counts only beside the stacked bit: 3 gives kPercent, 1 gives kStacked, and 2
// alone gives kSideBySide.
Grouping DecodeGrouping(uint16_t flags) {
  if (!(flags & kStacked)) return Grouping::kSideBySide;
  return flags & kPercent ? Grouping::kPercent : Grouping::kStacked;
}

// The shift drops the bit for lying bars and moves the other two to where DecodeGrouping looks.
// Flags of 7 are a kBar, and 7 >> 1 = 3 makes it kPercent.
model::ChartType BarType(const Block& group, uint16_t flags) {
  const model::ChartType type = {flags & kLyingBars ? ChartKind::kBar : ChartKind::kColumn, DecodeGrouping(flags >> 1)};
  // Without a Chart3d record the default counts as clustered, so a flat chart never becomes
  // kInDepth. Stacking also takes precedence over depth.
  const bool clustered = group.WordOf(kChart3d, k3dFlagsOffset).value_or(kClustered) & kClustered;
  return clustered || type.grouping != Grouping::kSideBySide ? type : model::ChartType{type.kind, Grouping::kInDepth};
}

// The first record found decides the kind, and a group with none of them gets a default ChartType.
// Whether the chart is three-dimensional is left to ReadGroup.
model::ChartType FlatType(const Block& group) {
  if (const auto flags = group.WordOf(kBar, kBarFlagsOffset)) return BarType(group, *flags);
  if (const auto flags = group.WordOf(kLine)) return {ChartKind::kLine, DecodeGrouping(*flags)};
  if (const auto flags = group.WordOf(kArea)) return {ChartKind::kArea, DecodeGrouping(*flags)};
  if (const auto hole = group.WordOf(kPie, kPieHoleOffset)) return {*hole > 0 ? ChartKind::kDoughnut : ChartKind::kPie};
  if (const auto flags = group.WordOf(kScatter, kScatterFlagsOffset)) {
    return {*flags & kBubbles ? ChartKind::kBubble : ChartKind::kScatter};
  }
  if (const Block* split = group.Find(kBopPop)) {
    return {split->At().U8() == kSplitIntoBar ? ChartKind::kBarOfPie : ChartKind::kPieOfPie};
  }
  if (group.Find(kRadar)) return {ChartKind::kRadar};
  if (group.Find(kRadarArea)) return {ChartKind::kFilledRadar};
  if (!group.Find(kSurf)) return {};
  // An absent Chart3d gives an empty optional, which equals no number, so the result is then
  // kSurface.
  const bool from_above = group.WordOf(kChart3d, kElevationOffset) == model::kRightAngle;
  return {from_above ? ChartKind::kContour : ChartKind::kSurface};
}

// The first byte tells a round base and the second a pointed top: 0,0 is a box, 1,0 a cylinder,
// 0,1 a pyramid and 1,1 a cone. Each U8 moves on in the record, so the two reads must keep their
// order.
model::BarShape DecodeShape(Record fields) {
  using enum model::BarShape;
  const bool round = fields.U8() != 0;
  const bool pointed = fields.U8() != 0;
  if (pointed) return round ? kCone : kPyramid;
  return round ? kCylinder : kBox;
}

// Changes only what the DataFormat speaks of.
void ApplyFormat(const Block* format, model::Series& series) {
  // Runs first with the group's DataFormat and then with the series' own, so what the second lacks
  // stays as the group set it.
  if (!format) return;
  if (const Block* line = format->Find(kLineFormat)) series.lines = ReadOutline(*line) != model::Outline::kNone;
  if (const Block* shape = format->Find(kChart3dBarShape)) series.shape = DecodeShape(shape->At());
  if (const auto explosion = format->WordOf(kPieFormat)) series.exploded = *explosion > 0;
  if (const Block* marker = format->Find(kMarkerFormat)) {
    Record fields = marker->At(kMarkerShapeOffset);
    // The second word is read only if the shape is 0. A shape of 0 with the automatic bit still
    // means that markers are shown.
    series.markers = fields.U16() != 0 || fields.U16() & kAutomaticFormat;
  }
  if (const auto flags = format->WordOf(kSerFmt)) {
    series.smooth = *flags & kSmoothLine;
    // Needs the type to be set already. For bubbles this bit replaces what ReadGroup took from
    // Chart3d.
    if (series.type.kind == ChartKind::kBubble) series.type.three_d = *flags & kShadedBubbles;
  }
}

// What the series of a group start from.
struct Group {
  model::Series series;
  LabelDraft label;
};

Group ReadGroup(const Block& block, bool secondary, const ChartLookups& lookups) {
  model::Series series = {.type = FlatType(block), .secondary = secondary};
  series.type.three_d = block.Find(kChart3d);
  // A group without a Surf record counts as filled.
  series.filled = block.WordOf(kSurf).value_or(kFilledSurface) & kFilledSurface;
  ApplyFormat(block.Find(kDataFormat), series);
  return {series, ReadGroupLabel(block, lookups)};
}

// By the number that a series names them by.
std::map<uint16_t, Group> ReadGroups(const Block& chart, const ChartLookups& lookups) {
  std::map<uint16_t, Group> groups;
  for (const Block& axes : chart.All(kAxisParent)) {
    for (const Block& group : axes.All(kChartFormat)) {
      lookups.budget.Spend(MemoryBudget::kListEntry);
      // If two groups have the same number, the first one stays.
      groups.try_emplace(group.At(kGroupNumberOffset).U16(), ReadGroup(group, axes.At().U16() != 0, lookups));
    }
  }
  return groups;
}

model::Series ReadOne(const Block& block, const Group& group, const LabelTexts& texts, const ChartLookups& lookups) {
  lookups.budget.Spend(MemoryBudget::kListEntry);
  model::Series series = group.series;
  series.name.cells = ReadLink(block, Role::kName, lookups).cells;
  series.categories.cells = ReadLink(block, Role::kCategories, lookups).cells;
  series.values.cells = ReadLink(block, Role::kValues, lookups).cells;
  series.bubble_sizes.cells = ReadLink(block, Role::kBubbleSizes, lookups).cells;
  if (std::optional<std::string> name = ReadSeriesText(block)) series.name.literals.emplace_back(std::move(*name));
  // Comes after the copy of the group's series, so that the series' own format wins.
  ApplyFormat(SeriesFormat(block), series);
  ReadLabels(block, texts, group.label, lookups, series);
  return series;
}

// By the number of their series.
std::map<uint16_t, LabelTexts> FindLabelTexts(const Block& chart) {
  std::map<uint16_t, LabelTexts> texts;
  for (const Block& text : chart.All(kText)) {
    const Block* link = text.Find(kObjectLink);
    if (!link) continue;
    Record fields = link->At();
    if (TextOwner{fields.U16()} != TextOwner::kPoint) continue;
    const uint16_t series = fields.U16();
    // Holds pointers into `chart`, which must outlive the map. A later text for the same series
    // and point replaces an earlier one.
    texts[series][fields.U16()] = &text;
  }
  return texts;
}

// Booleans, errors and blanks give an empty value, which still takes up the place of its point.
// Blocks that are no cells give nullopt and are passed over. The value follows three words: row,
// column and one more.
std::optional<model::Value> ReadCachedValue(const Block& block) {
  constexpr size_t kValueOffset = 6;
  switch (block.type()) {
    case RecordType::kNumber:
      return model::Value(block.At(kValueOffset).Double());
    case RecordType::kLabel:
      return model::Value(block.At(kValueOffset).String());
    case RecordType::kBoolErr:
    case RecordType::kBlank:
      return model::Value();
    default:
      return std::nullopt;
  }
}

// The values stand in cell records, in the order of their points, with the number of their series as the column.
void ReadCache(const Block& substream, MemoryBudget& budget, std::map<uint16_t, model::Series>& all) {
  // Indexed by role minus one, so the order must match Role: kValues is 1, kCategories 2 and
  // kBubbleSizes 3.
  constexpr std::array kSources = {&model::Series::values, &model::Series::categories, &model::Series::bubble_sizes};
  size_t role = 0;
  for (const Block& block : substream.children()) {
    // A SiIndex sets the role of the cells after it. Until the first one the role is 0, and cells
    // are ignored.
    if (block.type() == kSiIndex) role = block.At().U16();
    std::optional<model::Value> value = role > 0 && role <= kSources.size() ? ReadCachedValue(block) : std::nullopt;
    if (!value) continue;
    budget.Spend(2 * sizeof(model::Value) + (value->IsText() ? sizeof(model::RichText) + value->text().size() : 0));
    const auto series = all.find(block.At(sizeof(uint16_t)).U16());
    if (series != all.end()) (series->second.*kSources[role - 1]).literals.push_back(std::move(*value));
  }
}

}  // namespace

std::vector<model::Series> ReadSeries(const Block& substream, const Block& chart, const ChartLookups& lookups) {
  const std::map<uint16_t, Group> groups = ReadGroups(chart, lookups);
  // Not const, because texts[number] below adds an empty entry for a series without texts.
  auto texts = FindLabelTexts(chart);
  std::map<uint16_t, model::Series> by_number;
  uint16_t next_number = 0;
  for (const Block& block : chart.All(kSeries)) {
    // Counted before any block is skipped, since texts and cached cells use these numbers. If
    // block 1 of three is a trendline, the others keep the numbers 0 and 2, and cells in column 2
    // still find their series.
    const uint16_t number = next_number++;
    // A trendline or error bars have a parent in the place of a group.
    const std::optional<uint16_t> group_number = block.WordOf(kSerToCrt);
    if (!group_number || !groups.contains(*group_number)) continue;
    by_number[number] = ReadOne(block, groups.at(*group_number), texts[number], lookups);
    if (by_number.size() == kMaxSeries) break;
  }
  // Must follow the loop, as it adds values only to series that are already in the map.
  ReadCache(substream, lookups.budget, by_number);

  std::vector<model::Series> all;
  all.reserve(by_number.size());
  // The map is sorted by number, so the series come out in the order of their blocks, without gaps
  // for the skipped ones.
  for (auto& [number, series] : by_number) all.push_back(std::move(series));
  return all;
}

}  // namespace excel::xls::chart
