#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/model/book.h"

// What a chart shows, worked out from its settings and the cells that it refers to.
namespace excel::plot {

// A chart and the workbook that holds its cells.
struct ChartSite {
  const model::Book& book;
  const model::Chart& chart;
};

struct Datum {
  model::Value value;
  std::string_view number_format = "General";

  std::optional<double> Number() const { return value.IsNumber() ? std::optional(value.number()) : std::nullopt; }
};

// The chart's series but those whose whole row or column is hidden. A `series` below must be one of the chart's own.
std::vector<const model::Series*> ShownSeries(const ChartSite& site);

// One for each point. They look into the workbook's styles, and last no longer than those.
std::vector<Datum> Data(const ChartSite& site, const model::DataSource& source);
// The texts of the source's cells joined by blanks; empty when it has neither cells nor literals.
std::optional<std::string> JoinedText(const ChartSite& site, const model::DataSource& source);

// "계열2" for a second series that has no name.
std::string SeriesName(const ChartSite& site, const model::Series& series);
// "1", "2" and so on where there are no categories.
std::vector<std::string> CategoryTexts(const ChartSite& site, const model::Series& series);
// "=SERIES(name,categories,values,order)" in R1C1 notation.
std::string SeriesFormula(const ChartSite& site, const model::Series& series);

}  // namespace excel::plot
