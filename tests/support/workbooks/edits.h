#pragma once

#include <functional>
#include <string>
#include <vector>

#include "excel/model/book.h"
#include "excel/model/grid.h"

// Small workbooks, told as the edits that make them from empty sheets.
namespace test {

namespace model = excel::model;

using Edit = std::function<void(model::Book& book, model::Sheet& sheet)>;
using Edits = std::vector<Edit>;

Edits operator+(Edits first, const Edits& then);

// The edits go to the first sheet. Formulas are calculated at the end.
model::Book MakeBook(const std::vector<std::string>& sheet_names, const Edits& edits = {});

// Makes the edits on another sheet.
Edit On(std::string sheet_name, Edits edits);
Edit OnSheet(std::function<void(model::Sheet&)> change);

// These fill each cell of the area. A text that begins with "=" is a formula, as typed into the area's first cell.
Edit Put(std::string area, model::Value value);
Edit Put(std::string area, double number);
Edit Put(std::string area, std::string entry);

Edit Style(std::string area, std::function<void(model::CellStyle&)> change);
Edit NumberFormat(std::string area, std::string code);
Edit Bold(std::string area);
Edit Filled(std::string area, model::ColorIndex color);
Edit Centered(std::string area);
Edit Merge(std::string area);
Edit ColumnWidth(std::string area, double digits);
Edit HideRow(int number);
Edit Note(std::string cell, model::Comment comment);
Edit DefineName(std::string name, std::string reference);

// Adds a rule to the area's conditional format. `rule` gives all but the formulas.
Edit Rule(std::string area, model::ConditionalRule rule, std::string formula1, std::string formula2 = "");

// A table in A1:C4, and an embedded column chart of its two series 국어 and 영어.
inline constexpr model::Box kChartBox = {.left = 90, .top = 90, .width = 300, .height = 150};
Edit AddChart(model::Box box = kChartBox);
// Changes the sheet's first embedded chart.
Edit OnChart(std::function<void(model::Chart&)> change);
// Points one of the sources of a series, counted from 1, to other cells.
Edit SeriesSource(int series, model::DataSource model::Series::*source, std::string reference);
// Makes that sheet a chart sheet, with this sheet's first embedded chart.
Edit MoveChartTo(std::string sheet_name);

}  // namespace test
