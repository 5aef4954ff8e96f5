/*
 * Reads the substream of a chart into a model::Chart. ReadChart turns the records into a tree of
 * blocks and gives it to a ChartReader, which settles the two default fonts when it is built and
 * then looks up each part in the tree. Series are read first, since the title may depend on them,
 * and the axis groups last, which also supply the legend. Most absent records stand for a default
 * instead of an error. The helpers pass around pointers into the tree, so it has to outlive the
 * reader.
 */
#include "excel/xls/chart_reader.h"

#include <algorithm>
#include <cmath>

#include "excel/xls/chart/part_reader.h"
#include "excel/xls/chart/series_reader.h"

namespace excel::xls {
namespace chart {
namespace {

// With its fonts and titles at their longest.
constexpr size_t kChartCost = 32 << 10;

// Byte offsets into the fields of a Tick, a LineFormat, an AreaFormat and an Fbi record.
constexpr size_t kTickLabelsOffset = 2;
constexpr size_t kTickFlagsOffset = 24;
constexpr size_t kTickRotationOffset = 28;
constexpr size_t kLineFlagsOffset = 8;
constexpr size_t kAreaFlagsOffset = 10;
constexpr size_t kScaledFontOffset = 8;

// An AxisLine only names a part of the axis, and the LineFormat after it holds the look. The
// result is null if the axis has no such part.
const Block* AxisPartOf(const Block& axis, AxisPart part) {
  return axis.After(kAxisLine, static_cast<uint16_t>(part), kLineFormat);
}

// A deleted axis keeps its records, with its line switched off and without labels.
bool IsShown(const Block& axis) {
  const Block* line = AxisPartOf(axis, AxisPart::kLine);
  // An axis without a LineFormat for its line counts as shown. One whose line is off still counts
  // if its Tick has labels.
  return !line || line->At(kLineFlagsOffset).U16() & kAxisOn || axis.WordOf(kTick, kTickLabelsOffset).value_or(0) != 0;
}

void ReadScale(Record fields, model::Axis& axis) {
  const double minimum = fields.Double();
  const double maximum = fields.Double();
  const double major_unit = fields.Double();
  fields.Skip(2 * sizeof(double));  // The minor unit, and where the other axis crosses.
  // The flags stand behind all five numbers, so those are read first and judged afterwards.
  const uint16_t flags = fields.U16();
  axis.logarithmic = flags & kLogarithmic;
  // An automatic bound becomes nullopt, whatever number is stored. On a logarithmic axis the
  // record holds exponents, so a stored 3 becomes 1000. This uses axis.logarithmic, which must be
  // set before the calls.
  const auto unless = [&](uint16_t automatic, double stored) -> std::optional<double> {
    if (flags & automatic) return std::nullopt;
    return axis.logarithmic ? std::pow(10, stored) : stored;
  };
  axis.minimum = unless(kAutomaticMinimum, minimum);
  axis.maximum = unless(kAutomaticMaximum, maximum);
  axis.major_unit = unless(kAutomaticMajorUnit, major_unit);
}

// Gives the first axis of that kind, or null if the group has none.
const Block* FindAxis(const Block& axes, AxisKind kind) {
  for (const Block& axis : axes.All(kAxis)) {
    if (AxisKind{axis.At().U16()} == kind) return &axis;
  }
  return nullptr;
}

// The category axis holds the walls, the value axis the floor.
model::Frame ReadWallsOrFloor(const Block& axes, AxisKind kind) {
  const Block* axis = FindAxis(axes, kind);
  const Block* first = axis ? AxisPartOf(*axis, AxisPart::kWallsOrFloor) : nullptr;
  if (!first) return ReadFormats({});
  // `first` points into the axis' own children, so the difference is its index. The span starts at
  // that LineFormat and takes in the blocks after it, which leaves out the line and gridlines
  // before it.
  return ReadFormats(std::span(axis->children()).subspan(first - axis->children().data()));
}

// A current Excel calls every legend free-standing, and tells its side in a record of its own.
model::LegendPosition ReadLegendPosition(const Block& legend) {
  uint32_t side = legend.At(kBoxSize).U8();
  // Looks at `side` anew on each call, so the last check sees a value that came from the layout
  // record.
  const auto is_side = [&] { return side <= static_cast<uint32_t>(model::LegendPosition::kLeft); };
  // The layout record is asked only if the legend's own byte names no side. If the legend was
  // moved by hand, `side` stays as it was and the result is kCustom.
  if (const Block* layout = legend.Find(kCrtLayout12); layout && !is_side()) {
    Record fields = layout->At(kFutureHeaderSize + sizeof(uint32_t));
    const uint16_t flags = fields.U16();
    const bool moved_by_hand = fields.U32() != 0;
    if (!moved_by_hand) side = Bits(flags, 1, 4);
  }
  return is_side() ? static_cast<model::LegendPosition>(side) : model::LegendPosition::kCustom;
}

// Keeps references to the substream, the Chart block and the lookups, which must all outlive it.
class ChartReader {
 public:
  ChartReader(const Block& substream, const Block& chart, const ChartLookups& lookups)
      : substream_(substream),
        chart_(chart),
        lookups_(lookups),
        outer_font_(ReadFont(DefaultText(kOuterTexts), lookups.fonts.At(0), lookups)),
        inner_font_(ReadFont(DefaultText(kInnerTexts), outer_font_, lookups)) {}

  model::Chart Read() const {
    // Starts without a legend, and ReadAxisGroup puts in the first one it finds.
    model::Chart chart = {.series = ReadSeries(substream_, chart_, lookups_), .legend = std::nullopt};
    chart.title = ReadChartTitle(chart.series);
    chart.chart_area = ReadFrame(chart_);
    if (const Block* frame = chart_.Find(kFrame)) {
      chart.rounded_corners = frame->WordOf(kAreaFormat, kAreaFlagsOffset).value_or(0) & kRoundedCorners;
    }
    chart.auto_scale_fonts = ReadFontScaling();
    // A chart without a ShtProps record counts as showing visible cells only.
    chart.visible_cells_only = chart_.WordOf(kShtProps).value_or(kVisibleCellsOnly) & kVisibleCellsOnly;
    for (const Block& axes : chart_.All(kAxisParent)) ReadAxisGroup(axes, chart);
    return chart;
  }

 private:
  const Block* DefaultText(uint16_t which) const { return chart_.After(kDefaultText, which, kText); }

  // An only series lends the chart its name as a title, unless that was deleted.
  std::optional<model::Title> ReadChartTitle(const std::vector<model::Series>& series) const {
    const bool lends_name = series.size() == 1 && (series.front().name.cells || !series.front().name.literals.empty());
    const Block* text = FindText(chart_, TextOwner::kChart);
    // A title with nothing but a font stands for the name that the series lends.
    if (!text) return lends_name ? std::optional(model::Title{.font = outer_font_}) : std::nullopt;
    // A generated text without a SeriesText has no words of its own, so it makes a title only if
    // there is a name to lend.
    const bool stand_by = TextFlags(*text) & kGeneratedText && !text->Find(kSeriesText);
    return stand_by && !lends_name ? std::nullopt : ReadTitle(text, outer_font_, lookups_);
  }

  // The chart area's setting is that of the two default texts. An Fbi record lists each font that scales.
  std::optional<bool> ReadFontScaling() const {
    // The Fbi records are children of the substream, not of the Chart block. If the default text
    // or its FontX is absent, any Fbi record counts as a match.
    const auto scales = [this](uint16_t which) {
      const Block* text = DefaultText(which);
      const std::optional<uint16_t> font = text ? text->WordOf(kFontX) : std::nullopt;
      return std::ranges::any_of(substream_.children(), [font](const Block& block) {
        return (block.type() == kFbi || block.type() == kFbi2) && (!font || block.At(kScaledFontOffset).U16() == font);
      });
    };
    const bool outer = scales(kOuterTexts);
    // If only one of the two default texts scales, there is no common setting, and the result is
    // nullopt.
    return outer == scales(kInnerTexts) ? std::optional(outer) : std::nullopt;
  }

  void ReadAxisGroup(const Block& axes, model::Chart& chart) const {
    const bool primary = axes.At().U16() == 0;
    (primary ? chart.category_axis : chart.secondary_category_axis) =
        ReadAxis(axes, AxisKind::kCategory, TextOwner::kCategoryAxis);
    (primary ? chart.value_axis : chart.secondary_value_axis) = ReadAxis(axes, AxisKind::kValue, TextOwner::kValueAxis);
    // The secondary group shares the plot area, walls and floor, so they are taken from the
    // primary one alone.
    if (primary) {
      chart.plot_area = ReadFrame(axes);
      chart.walls = ReadWallsOrFloor(axes, AxisKind::kCategory);
      chart.floor = ReadWallsOrFloor(axes, AxisKind::kValue);
    }
    for (const Block& group : axes.All(kChartFormat)) {
      const Block* legend = group.Find(kLegend);
      // Legends hang below a chart group. The first one found stays, even if a later group has
      // another.
      if (legend && !chart.legend) chart.legend = ReadLegend(*legend);
    }
  }

  model::Axis ReadAxis(const Block& axes, AxisKind kind, TextOwner owner) const {
    const Block* block = FindAxis(axes, kind);
    // An axis that is absent from the file is reported as not shown, with defaults for the rest.
    if (!block) return {.shown = false};
    model::Axis axis = {.shown = IsShown(*block),
                        .title = ReadTitle(FindText(axes, owner), inner_font_, lookups_),
                        .gridlines = AxisPartOf(*block, AxisPart::kGridlines) != nullptr,
                        .tick_font = ReadFont(block, inner_font_, lookups_)};
    if (const Block* range = block->Find(kValueRange)) ReadScale(range->At(), axis);
    // Without a Tick record the rotation counts as automatic, and tick_rotation is left unset.
    if (!(block->WordOf(kTick, kTickFlagsOffset).value_or(kAutomaticRotation) & kAutomaticRotation)) {
      axis.tick_rotation = DecodeRotation(block->WordOf(kTick, kTickRotationOffset).value_or(0));
    }
    return axis;
  }

  model::Legend ReadLegend(const Block& legend) const {
    return {.position = ReadLegendPosition(legend),
            .font = ReadFont(legend.Find(kText), outer_font_, lookups_),
            .frame = legend.Find(kFrame) ? ReadFrame(legend) : ReadFormats({})};
  }

  const Block& substream_;
  const Block& chart_;
  const ChartLookups& lookups_;
  // Members are set up in the order of their declaration. DefaultText needs chart_, and
  // inner_font_ falls back on outer_font_, so this order must stay.
  model::Font outer_font_;
  model::Font inner_font_;
};

}  // namespace
}  // namespace chart

// The fixed cost is charged before anything is parsed. A substream without a Chart block gives an
// empty chart without a legend.
model::Chart ReadChart(RecordReader& stream, const ChartLookups& lookups) {
  lookups.budget.Spend(chart::kChartCost);
  const chart::Block substream = chart::Block::ReadAll(stream);
  const chart::Block* block = substream.Find(chart::kChart);
  return block ? chart::ChartReader(substream, *block, lookups).Read() : model::Chart{.legend = std::nullopt};
}

}  // namespace excel::xls
