/*
 * Checks the source ranges of a chart's series and the labels of its points. The range check first
 * makes sure that the series match in number and name, and only then compares the SERIES formula
 * of the given one, part by part as text. Embedded charts and chart sheets take different rules on
 * the way.
 */
#include "checks/charts_sheets/chart_data.h"

#include <algorithm>
#include <vector>

#include "checks/charts_sheets/chart_properties.h"
#include "excel/model/text.h"

namespace checks {
namespace {

using excel::Contains;

// All that stands before a comma in "=SERIES(name,categories,values,order)": the plot order is left out.
std::vector<std::string_view> SourceParts(std::string_view formula) {
  // The cap keeps a formula shorter than the prefix from being cut beyond its end. The views
  // returned point into the caller's string, which must outlive them.
  formula.remove_prefix(std::min(formula.size(), std::string_view("=SERIES(").size()));
  std::vector<std::string_view> parts;
  // "=SERIES(S!R1C2,S!R2C1:R5C1,S!R2C2:R5C2,1)" gives three parts; "1)" has no comma after it and
  // is dropped.
  for (size_t comma; (comma = formula.find(',')) != std::string_view::npos; formula.remove_prefix(comma + 1)) {
    parts.push_back(formula.substr(0, comma));
  }
  return parts;
}

// From "S!R2C1:R5C1" the sheet name is dropped, and then either "R2C1" or "R5C1" is enough. A part
// without a colon must be found whole.
bool HoldsAnEnd(std::string_view formula, std::string_view part) {
  if (const size_t mark = part.find('!'); mark != std::string_view::npos) part.remove_prefix(mark + 1);
  const size_t colon = part.find(':');
  if (colon == std::string_view::npos) return Contains(formula, part);
  return Contains(formula, part.substr(0, colon)) || Contains(formula, part.substr(colon + 1));
}

}  // namespace

bool CheckChartDataRange(WorkbookPair& books, ChartReference chart, int series) {
  return HoldsWithoutFailure([&] {
    const auto charts = ReachCharts(books, chart);
    if (!charts.AgreeIn(&excel::Chart::SeriesCount)) return false;
    // Series count from 1. Comparing the names index by index is what fixes their order.
    for (int each = 1; each <= charts.key.SeriesCount(); ++each) {
      if (!CheckChartSeriesName(books, chart, each)) return false;
      if (chart.IsEmbedded() &&
          charts.user.SeriesCollection(each).CategoryCount() != charts.key.SeriesCollection(each).PointCount()) {
        return false;
      }
    }

    const excel::Series key = charts.key.SeriesCollection(series);
    const std::string key_formula = key.FormulaR1C1();
    // The candidate's series is fetched by the key's name, which the loop above has already
    // matched.
    const std::string user_formula = charts.user.SeriesCollection(key.Name()).FormulaR1C1();
    return std::ranges::all_of(SourceParts(key_formula), [&](std::string_view part) {
      return chart.IsEmbedded() ? HoldsAnEnd(user_formula, part) : Contains(user_formula, part);
    });
  });
}

bool CheckChartDataLabel(WorkbookPair& books, ChartReference chart, int series, int point) {
  return HoldsWithoutFailure([&] {
    const auto charts = ReachCharts(books, chart);
    const excel::Point key = charts.key.SeriesCollection(series).Points(point);
    const excel::Point user = charts.user.SeriesCollection(series).Points(point);
    // When neither point has a label, the first half answers yes before any label text is read.
    return (!key.HasDataLabel() && !user.HasDataLabel()) || key.DataLabelText() == user.DataLabelText();
  });
}

}  // namespace checks
