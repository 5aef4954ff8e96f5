/*
 * Builds workbooks from small functions that each change a book and one of its sheets. Making an
 * Edit changes nothing yet; MakeBook() applies the list in order to the first sheet and calculates
 * the formulas at the end, while On() redirects a list to another sheet. Edits capture their
 * arguments by value, so they can outlive the call that made them and be applied more than once.
 */
#include "tests/support/workbooks/edits.h"

#include "excel/formula/calculate.h"
#include "excel/formula/parse.h"

namespace test {

using excel::CellAddress;
using excel::ParseArea;
using excel::formula::Parse;
using model::Book;
using model::Sheet;

Edits operator+(Edits first, const Edits& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

Book MakeBook(const std::vector<std::string>& sheet_names, const Edits& edits) {
  Book book;
  for (const std::string& name : sheet_names) book.AddSheet(name);
  // The first sheet is looked up for each edit, so a list with edits needs at least one sheet
  // name.
  for (const Edit& edit : edits) edit(book, book.sheets.front());
  excel::formula::RecalculateAll(book, {});
  return book;
}

Edit On(std::string sheet_name, Edits edits) {
  return [=](Book& book, Sheet&) {
    // The sheet must already exist, because the result of the search is used without a check.
    for (const Edit& edit : edits) edit(book, *book.FindSheet(sheet_name));
  };
}

Edit OnSheet(std::function<void(Sheet&)> change) {
  return [=](Book&, Sheet& sheet) { change(sheet); };
}

Edit Put(std::string area, model::Value value) {
  return [=, cells = ParseArea(area)](Book& book, Sheet& sheet) {
    const bool is_formula = value.IsText() && value.text().starts_with('=');
    // Parsed relative to the area's first cell and shared by all its cells: "=A1" put into B1:B3
    // is read as typed into B1.
    const model::FormulaPtr formula = is_formula ? Parse(value.text(), {book, &sheet, cells.first}) : nullptr;
    excel::ForEachCell(cells, [&](CellAddress address) {
      model::Cell& cell = sheet.CellAt(address);
      // A formula cell holds its own text as the value until the book is calculated.
      cell.value = value;
      cell.formula = formula;
    });
  };
}

Edit Put(std::string area, double number) { return Put(area, model::Value(number)); }

Edit Put(std::string area, std::string entry) { return Put(area, model::Value(entry)); }

Edit Style(std::string area, std::function<void(model::CellStyle&)> change) {
  return [=](Book& book, Sheet& sheet) { book.Restyle(sheet, ParseArea(area), change); };
}

Edit NumberFormat(std::string area, std::string code) {
  return Style(area, [=](auto& style) { style.number_format = code; });
}

Edit Bold(std::string area) {
  return Style(area, [](auto& style) { style.font.bold = true; });
}

Edit Filled(std::string area, model::ColorIndex color) {
  return Style(area, [=](auto& style) { style.fill = {model::Fill::kSolid, color}; });
}

Edit Centered(std::string area) {
  return Style(area, [](auto& style) { style.horizontal = model::HorizontalAlignment::kCenter; });
}

Edit Merge(std::string area) {
  return OnSheet([=](Sheet& sheet) { sheet.merges.push_back(ParseArea(area)); });
}

Edit ColumnWidth(std::string area, double digits) {
  return [=](Book& book, Sheet& sheet) { model::SetColumnWidth(book, sheet, ParseArea(area), digits); };
}

Edit HideRow(int number) {
  // Rows are keyed from 0, so HideRow(3) hides the row with key 2.
  return OnSheet([=](Sheet& sheet) { sheet.rows[number - 1].hidden = true; });
}

Edit Note(std::string cell, model::Comment comment) {
  return OnSheet([=](Sheet& sheet) { sheet.comments[excel::ParseCellAddress(cell)] = comment; });
}

Edit DefineName(std::string name, std::string reference) {
  return [=](Book& book, Sheet&) { book.names.push_back({.name = name, .formula = Parse(reference, {book})}); };
}

Edit Rule(std::string area, model::ConditionalRule rule, std::string formula1, std::string formula2) {
  return [=, cells = ParseArea(area)](Book& book, Sheet& sheet) {
    auto& formats = sheet.conditional_formats;
    // Rules for the same area in direct succession join one conditional format, in the order
    // given. Rules for A, A, B and A again make three formats, the first with two rules, since
    // only the last format is compared.
    if (formats.empty() || formats.back().areas.front() != cells) formats.push_back({.areas = {cells}});
    model::ConditionalRule& added = formats.back().rules.emplace_back(rule);
    added.formula1 = Parse(formula1, {book, &sheet, cells.first});
    if (!formula2.empty()) added.formula2 = Parse(formula2, {book, &sheet, cells.first});
  };
}

Edit AddChart(model::Box box) {
  return [=](Book& book, Sheet& sheet) {
    const Edits table = {Put("B1", "국어"), Put("C1", "영어"), Put("A2:A4", "반"), Put("B2:B4", 70), Put("C2:C4", 90)};
    On(sheet.name, table)(book, sheet);
    const auto source = [&](const std::string& cells) {
      // The quotes let sheet names with spaces parse, as in 'My sheet'!$B$1.
      return model::DataSource{Parse("'" + sheet.name + "'!" + cells, {book, &sheet})};
    };
    // Each series takes its name from row 1, its categories from column A and its values from its
    // own column.
    const model::Chart chart = {.series = {{source("$B$1"), source("$A$2:$A$4"), source("$B$2:$B$4")},
                                           {source("$C$1"), source("$A$2:$A$4"), source("$C$2:$C$4")}}};
    sheet.chart_objects.push_back({chart, model::Grid(book, sheet).AnchorOf(box)});
  };
}

Edit OnChart(std::function<void(model::Chart&)> change) {
  return OnSheet([=](Sheet& sheet) { change(sheet.chart_objects.at(0).chart); });
}

Edit SeriesSource(int series, model::DataSource model::Series::*source, std::string reference) {
  return [=](Book& book, Sheet& sheet) {
    // Series count from 1 for the caller, and `at` throws for a number that the chart doesn't
    // have.
    sheet.chart_objects.at(0).chart.series.at(series - 1).*source = {Parse(reference, {book, &sheet})};
  };
}

Edit MoveChartTo(std::string sheet_name) {
  return [=](Book& book, Sheet& sheet) {
    Sheet& target = *book.FindSheet(sheet_name);
    target.kind = model::SheetKind::kChart;
    // Copied before the clearing below, which destroys the embedded chart.
    target.chart = sheet.chart_objects.at(0).chart;
    sheet.chart_objects.clear();
  };
}

}  // namespace test
