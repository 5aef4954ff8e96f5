/*
 * Draws a column chart inside a given box: the frame first, then the value axis with its
 * gridlines, then the columns with their category labels. A Plot carries the inner box and the
 * value scale through these steps, and its LevelOf turns values into heights on the page for both
 * gridlines and columns, so the two agree.
 */
#include "platform/printing/chart_painting.h"

#include <algorithm>
#include <cmath>

#include "excel/format/number_format.h"
#include "excel/plot/axis_scale.h"

namespace platform {
namespace {

using excel::model::Line;
using excel::model::LineStyle;

constexpr excel::model::ColorIndex kLightGray = 15;
constexpr excel::model::ColorIndex kFirstSeriesColor = 17;
constexpr Line kOutline = {LineStyle::kThin};
constexpr Line kGridline = {LineStyle::kThin, kLightGray};
// Between two columns, in widths of a column.
constexpr double kGapWidth = 1.5;
// Round the plot area; the left and the bottom one hold the labels of the axes.
constexpr QMarginsF kPlotMargins(26, 11, 10, 20);
constexpr double kLabelGap = 4;

struct Plot {
  // A value beyond the scale ends at its edge.
  double LevelOf(double value) const {
    // On a scale from 0 to 50, the value 20 has a share of 0.4 and lies 40 points above the bottom
    // of a box 100 points high. The scale's ends must differ.
    const double share = (value - scale.minimum) / (scale.maximum - scale.minimum);
    return box.bottom() - std::clamp(share, 0.0, 1.0) * box.height();
  }

  QRectF box;
  excel::plot::Scale scale;
};

void PaintValueAxis(Canvas& canvas, const excel::model::Axis& axis, const Plot& plot) {
  const auto [minimum, maximum, major_unit] = plot.scale;
  // A scale from 0 to 50 with a unit of 10 gives six ticks, both ends included. The unit must be
  // above zero for the loop to end.
  for (int step = 0; minimum + step * major_unit <= maximum; ++step) {
    const double value = minimum + step * major_unit;
    const double level = plot.LevelOf(value);
    if (axis.gridlines) canvas.Draw(kGridline, {plot.box.left(), level}, {plot.box.right(), level});
    // The box has no size, so the alignment alone places the text: it ends at this point and is
    // centred on the tick's level.
    canvas.Write({excel::format::NumberText(value), axis.tick_font, Qt::AlignRight | Qt::AlignVCenter},
                 {plot.box.left() - kLabelGap, level, 0, 0});
  }
  canvas.Draw(kOutline, plot.box.topLeft(), plot.box.bottomLeft());
}

void PaintColumns(Canvas& canvas, const excel::plot::ChartSite& site, const excel::model::Series& series,
                  const Plot& plot) {
  const std::vector<excel::plot::Datum> values = excel::plot::Data(site, series.values);
  std::vector<std::string> categories = excel::plot::CategoryTexts(site, series);
  // There may be fewer categories than values; the missing ones become empty labels, and surplus
  // ones are dropped.
  categories.resize(values.size());
  // Where the scale does not reach zero, this is the nearer edge of the plot.
  const double base = plot.LevelOf(0);
  for (size_t point = 0; point < values.size(); ++point) {
    const double slot = plot.box.width() / values.size();
    const double middle = plot.box.left() + (point + 0.5) * slot;
    canvas.Write({categories[point], site.chart.category_axis.tick_font, Qt::AlignHCenter | Qt::AlignTop},
                 {middle, plot.box.bottom() + kLabelGap, 0, 0});

    // Four values on 200 points have slots of 50, each with a column of 20, which leaves 30
    // between columns.
    const double width = slot / (1 + kGapWidth);
    const double level = plot.LevelOf(values[point].Number().value_or(0));
    // A negative value has its level below the base, so the upper of the two is the column's top.
    const QRectF column(middle - width / 2, std::min(level, base), width, std::abs(base - level));
    canvas.Fill(column, kFirstSeriesColor);
    canvas.Outline(kOutline, column);
  }
  canvas.Draw(kOutline, {plot.box.left(), base}, {plot.box.right(), base});
}

}  // namespace

void PaintColumnChart(Canvas& canvas, const excel::plot::ChartSite& site, const QRectF& box) {
  canvas.Outline(kOutline, box);
  // Without a series there is only the frame; the steps below need a first one.
  if (site.chart.series.empty()) return;
  const Plot plot = {box - kPlotMargins, excel::plot::ValueScale(site, /*secondary=*/false)};
  PaintValueAxis(canvas, site.chart.value_axis, plot);
  PaintColumns(canvas, site, site.chart.series.front(), plot);
}

}  // namespace platform
