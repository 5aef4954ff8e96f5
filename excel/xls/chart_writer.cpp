/*
 * Writes a chart of the model as a substream of records, for a sheet of its own or embedded in
 * another. Both public functions go through `WriteSubstream`, which puts out page setup, fonts,
 * the nested chart block and the cache, and then add the EOF themselves, since a chart sheet has a
 * window record before it. A `PartWriter` carries the chart, the workbook's tables and the output
 * into the chart's parts. The order of the calls is the order of the records.
 */
#include "excel/xls/chart_writer.h"

#include <algorithm>
#include <cmath>

#include "excel/xls/chart/axes_writer.h"
#include "excel/xls/chart/label_writer.h"
#include "excel/xls/chart/series_writer.h"

namespace excel::xls {
namespace chart {
namespace {

// A chart sheet fills an A4 page on its side, within the margins.
constexpr model::Box kSheetBox = {.width = 725, .height = 442};
constexpr int kA4 = 9;
constexpr int kFullScale = 100;
constexpr int kPrinterResolution = 600;
constexpr double kHeaderMargin = 0.5;
constexpr int kPrintOnFullPage = 3;

constexpr int kWindowShowsGridlines = 0x0002;
constexpr int kWindowIsActive = 0x0600;

// Sizes have 16 binary places.
constexpr int kOne = 0x10000;
constexpr uint16_t kAutomaticPlace = 0x0002;
constexpr int kSeriesSetByHand = 0x0001;
constexpr int kKeepsSizeInWindow = 0x0004;
constexpr int kHasPlotAreaPosition = 0x0008;

void WritePageSetup(RecordWriter& out) {
  out.Write(RecordType::kHeader);
  out.Write(RecordType::kFooter);
  out.WriteWords(RecordType::kHCenter, {0});
  out.WriteWords(RecordType::kVCenter, {0});
  Fields setup;
  // The fields carry no tags, so their order is the format: eight 16-bit fields, two margins as
  // doubles, and a last 16-bit field.
  setup.U16(kA4).U16(kFullScale).U16(1).U16(1).U16(1).U16(0).U16(kPrinterResolution).U16(kPrinterResolution);
  out.Write(RecordType::kSetup, setup.Double(kHeaderMargin).Double(kHeaderMargin).U16(1));
  out.WriteWords(RecordType::kPrintSize, {kPrintOnFullPage});
}

void WriteChartArea(const PartWriter& parts) {
  const model::Chart& chart = parts.site().chart;
  parts.out().WriteWords(RecordType::kScl, {1, 1});
  parts.out().Write(kPlotGrowth, Fields().U32(kOne).U32(kOne));
  parts.WriteBlock(kFrame, Fields().U16(chart.chart_area.shadow ? kShadowedFrame : 0).U16(kAutomaticPlace),
                   [&] { parts.WriteFormats(chart.chart_area, chart.rounded_corners ? kRoundedCorners : 0); });
}

// A title of the chart's own wins. Without one, a chart of exactly one series gets a text marked
// as deleted, and a chart of none or several gets no record here.
void WriteChartTitle(const PartWriter& parts) {
  const model::Chart& chart = parts.site().chart;
  if (chart.title) return parts.WriteTitle(*chart.title, plot::TitlePlace::kChart);
  if (chart.series.size() != 1) return;
  // Or else the only series' name would become the title.
  parts.WriteBlock(kText, parts.TextFields(kAutomaticText | kGeneratedText | kDeletedText, model::kAutomaticColor),
                   [&] {
                     parts.WritePosition();
                     parts.WriteLink(Role::kName);
                     parts.out().WriteWords(kObjectLink, {static_cast<int>(TextOwner::kChart), 0, 0});
                   });
}

void WriteChartBlock(const PartWriter& parts, const model::Box& box, int sheet_flags) {
  const model::Chart& chart = parts.site().chart;
  const std::vector<Group> groups = GroupsOf(chart);
  Fields size;
  // A width of 725 becomes 725 * 0x10000 = 47513600.
  size.U32(0).U32(0).U32(std::lround(box.width * kOne)).U32(std::lround(box.height * kOne));
  parts.WriteBlock(kChart, size, [&] {
    WriteChartArea(parts);
    for (int number = 0; number < std::ssize(chart.series); ++number) {
      const Group group = {chart.series[number].type, chart.series[number].secondary};
      // A series refers to its group by the place in `groups`, the same list that
      // `WriteAxisGroups` gets below, so both must use one order. Type and axis both count: two
      // series of one type, one of them secondary, do not match the same group.
      WriteSeries(parts, number, static_cast<int>(std::ranges::find(groups, group) - groups.begin()));
    }
    // A chart sheet comes in with 0x0004 and gets at least 0x000D; an embedded chart comes in with
    // 0 and gets at least 0x0009.
    sheet_flags |= kSeriesSetByHand | kHasPlotAreaPosition | (chart.visible_cells_only ? kVisibleCellsOnly : 0);
    parts.out().WriteWords(kShtProps, {sheet_flags, 0});
    for (const uint16_t which : {kOuterTexts, kInnerTexts}) {
      parts.out().WriteWords(kDefaultText, {which});
      parts.WriteFontText(model::kChartFont);
    }
    WriteAxisGroups(parts, groups);
    WriteChartTitle(parts);
    WriteLabelTexts(parts);
  });
}

// All but the window and the EOF.
void WriteSubstream(PartWriter parts, const model::Box& box, int sheet_flags) {
  RecordWriter& out = parts.out();
  out.WriteBof(SubstreamKind::kChart);
  WritePageSetup(out);
  parts.WriteScaledFonts(box);
  out.WriteWords(RecordType::kProtect, {0});
  out.WriteWords(kUnits, {0});
  WriteChartBlock(parts, box, sheet_flags);
  WriteCache(parts);
}

}  // namespace
}  // namespace chart

void WriteChartSheet(const model::Sheet& sheet, const ChartTables& tables, RecordWriter& out) {
  const model::Chart empty;
  // A sheet without a chart still gets a complete substream, made from the default chart.
  chart::WriteSubstream({sheet.chart ? *sheet.chart : empty, tables, out}, chart::kSheetBox, chart::kKeepsSizeInWindow);
  const bool active = sheet.id == tables.book.active_sheet;
  out.WriteWords(RecordType::kWindow2,
                 {chart::kWindowShowsGridlines | (active ? chart::kWindowIsActive : 0), 0, 0, 0, 0});
  out.Write(RecordType::kEof);
}

void WriteEmbeddedChart(const model::Chart& chart, const model::Box& box, const ChartTables& tables,
                        RecordWriter& out) {
  chart::WriteSubstream({chart, tables, out}, box, 0);
  out.Write(RecordType::kEof);
}

}  // namespace excel::xls
