/*
 * Writes the series of a chart as nested blocks, and then their current values as a table of
 * cells. WriteSeries puts links, name, formats and group number into one Series block, while
 * WriteCache writes one table for each of three roles, with a column per series. Both take the
 * data from the site of the PartWriter and keep no state of their own. ReadSeries numbers Series
 * blocks by their order, so WriteSeries has to be called with rising numbers from 0 for the cached
 * columns to match.
 */
#include "excel/xls/chart/series_writer.h"

#include <algorithm>

#include "excel/xls/chart/label_writer.h"

namespace excel::xls::chart {
namespace {

// How a Series record names the kind of its data.
constexpr uint16_t kNumbers = 1;
constexpr uint16_t kTexts = 3;
// The model only knows whether a series is exploded, and the reader takes any number above 0 for
// that.
constexpr int kUsualExplosion = 25;
constexpr uint16_t kDiamond = 2;
// Twentieths of a point, so 100 is a marker of 5 points.
constexpr uint32_t kMarkerTwips = 100;

// `point` is the index of a point, or kWholeSeries. The format of a single point repeats the
// settings of its series, and only the label differs.
void WriteDataFormat(const PartWriter& parts, int number, int point, const model::DataLabel& label) {
  using enum model::BarShape;
  const model::Series& series = parts.site().chart.series[number];
  RecordWriter& out = parts.out();
  parts.WriteBlock(kDataFormat, Fields().U16(point).U16(number).U16(number).U16(0), [&] {
    const model::BarShape shape = series.shape;
    // The round base, then the pointed top, as DecodeShape reads them: a cone writes 1,1 and a
    // pyramid 0,1.
    out.Write(kChart3dBarShape,
              Fields().U8(shape == kCylinder || shape == kCone).U8(shape == kCone || shape == kPyramid));
    parts.WriteLine(model::Outline::kAutomatic);
    parts.WriteArea(model::kAutomaticColor);
    out.WriteWords(kPieFormat, {series.exploded ? kUsualExplosion : 0});
    if (series.smooth) out.WriteWords(kSerFmt, {kSmoothLine});
    Fields marker = parts.Rgb(model::kAutomaticColor).Append(parts.Rgb(model::kAutomaticColor));
    // Without markers both words must be 0, because the reader takes either a shape or the
    // automatic bit as a sign of markers.
    marker.U16(series.markers ? kDiamond : 0).U16(series.markers ? kAutomaticFormat : 0);
    out.Write(kMarkerFormat, marker.U16(kChartInk).U16(kChartInk).U32(kMarkerTwips));
    WriteAttachedLabel(label, out);
  });
}

// A value that is neither number nor text becomes a Blank, so that later points keep their places
// when the reader counts cells.
void WriteCachedValue(const model::Value& value, size_t point, size_t series, RecordWriter& out) {
  Fields cell = Fields().U16(point).U16(series).U16(0);
  if (value.IsNumber()) return out.Write(RecordType::kNumber, cell.Double(value.number()));
  if (value.IsText()) return out.Write(RecordType::kLabel, cell.String(value.text()));
  out.Write(RecordType::kBlank, cell);
}

void WriteCachedSource(const PartWriter& parts, Role role, model::DataSource model::Series::*source) {
  parts.out().WriteWords(kSiIndex, {static_cast<int>(role)});
  // Collected by series first, because the cells go out row by row. Series with 3 and 2 points
  // give the cells (0,0), (0,1), (1,0), (1,1) and (2,0), as row and column.
  std::vector<std::vector<plot::Datum>> columns;
  size_t rows = 0;
  for (const model::Series& series : parts.site().chart.series) {
    rows = std::max(rows, columns.emplace_back(plot::Data(parts.site(), series.*source)).size());
  }
  for (size_t row = 0; row < rows; ++row) {
    for (size_t column = 0; column < columns.size(); ++column) {
      if (row < columns[column].size()) WriteCachedValue(columns[column][row].value, row, column, parts.out());
    }
  }
}

}  // namespace

void WriteSeries(const PartWriter& parts, int number, int group) {
  const plot::ChartSite& site = parts.site();
  const model::Series& series = site.chart.series[number];
  // One text among the categories is enough to mark them all as texts.
  const bool named_points = std::ranges::any_of(plot::Data(site, series.categories),
                                                [](const plot::Datum& one) { return one.value.IsText(); });
  Fields fields;
  fields.U16(named_points ? kTexts : kNumbers).U16(kNumbers);
  fields.U16(plot::CategoryTexts(site, series).size()).U16(plot::Data(site, series.values).size());
  parts.WriteBlock(kSeries, fields.U16(kNumbers).U16(0), [&] {
    parts.WriteLink(Role::kName, series.name);
    if (const std::optional<std::string> name = plot::JoinedText(site, series.name)) parts.WriteSeriesText(*name);
    parts.WriteLink(Role::kValues, series.values);
    parts.WriteLink(Role::kCategories, series.categories);
    parts.WriteLink(Role::kBubbleSizes);
    WriteDataFormat(parts, number, kWholeSeries, series.labels);
    for (const auto& [point, label] : series.point_labels) WriteDataFormat(parts, number, point, label);
    // The reader passes over a Series block without this record, or with a number that no group
    // has.
    parts.out().WriteWords(kSerToCrt, {group});
  });
}

void WriteCache(const PartWriter& parts) {
  const plot::ChartSite& site = parts.site();
  size_t points = 0;
  for (const model::Series& series : site.chart.series)
    points = std::max(points, plot::Data(site, series.values).size());
  // The ends lie one past the last row and column: two series with 3 and 5 values give rows 0 to 5
  // and columns 0 to 2.
  parts.out().Write(RecordType::kDimensions, Fields().U32(0).U32(points).U16(0).U16(site.chart.series.size()).U16(0));
  WriteCachedSource(parts, Role::kCategories, &model::Series::categories);
  WriteCachedSource(parts, Role::kValues, &model::Series::values);
  WriteCachedSource(parts, Role::kBubbleSizes, &model::Series::bubble_sizes);
}

}  // namespace excel::xls::chart
