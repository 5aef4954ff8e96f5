/*
 * Builds one sample workbook in memory and turns a workbook into text, so that two workbooks can
 * be compared as strings. MakeSampleBook fills a sheet of formats and a sheet of scores, adds a
 * hidden one and calculates the formulas last. Describe walks the names, then the sheets, then a
 * fixed block of cells in each. The two halves belong together: a property set here but not
 * printed by Describe is not compared by a test that relies on Describe alone.
 */
#include "tests/excel/xls/sample_book.h"

#include <algorithm>
#include <sstream>

#include "excel/format/number_format.h"
#include "excel/formula/calculate.h"
#include "excel/formula/parse.h"
#include "excel/formula/print.h"

namespace excel::xls {
namespace {

using namespace model;

void Put(Sheet& sheet, std::string_view address, Value value) {
  sheet.CellAt(ParseCellAddress(address)).value = std::move(value);
}

// Parses the text for the very cell that stores it. Only the formula is set; its value comes from
// RecalculateAll at the end of MakeSampleBook.
void PutFormula(const Book& book, Sheet& sheet, std::string_view address, std::string_view text) {
  const CellAddress cell = ParseCellAddress(address);
  sheet.CellAt(cell).formula = formula::Parse(text, {book, &sheet, cell});
}

void FillFormats(Book& book, Sheet& sheet) {
  const auto red = std::make_shared<const Font>(Font{.color = 3});
  Put(sheet, "B1", Value("판매 현황"));
  // Counted in characters, start 2 is the b; counted in UTF-16 units it would be the second half
  // of the emoji. Confusing the two units therefore moves the red run.
  Put(sheet, "A3", Value(RichText{.text = "a😀bc", .runs = {{2, red}}}));
  // With the date format given below, 38382 is 2005-01-30 in the 1900 date system.
  Put(sheet, "B3", Value(38382.0));
  Put(sheet, "C3", Value(-1234.5));
  Put(sheet, "D3", Value(0.125));
  sheet.merges = {ParseArea("B1:D1")};
  book.Restyle(sheet, sheet.merges.front(), [](CellStyle& style) {
    style.font = {"굴림", 16, true, true, Underline::kDouble, 5};
    style.horizontal = HorizontalAlignment::kCenter;
    style.vertical = VerticalAlignment::kTop;
    style.fill = {Fill::kSolid, 6};
  });
  book.Restyle(sheet, ParseArea("B5"), [](CellStyle& style) {
    style.left = {LineStyle::kThin, 3};
    style.right = {LineStyle::kMedium, 4};
    style.top = {LineStyle::kDouble, 5};
    style.bottom = {LineStyle::kThick, 7};
    style.diagonal_up = {LineStyle::kThin, 8};
    style.wrap_text = true;
  });
  // Only the first entry spells out its type; the braced ones after it take the same pair of C
  // strings.
  for (const auto& [address, code] : {std::pair{"B3", "yyyy\\-mm\\-dd"}, {"C3", "\"₩\"#,##0"}, {"D3", "0.00%"}}) {
    book.Restyle(sheet, ParseArea(address), [code = code](CellStyle& style) { style.number_format = code; });
  }
  // Rows and columns count from zero, so this is row 1, and the hidden column 5 is F. F lies
  // outside the cells that Describe visits and shows only in its list of hidden columns.
  sheet.rows[0].height = 600;
  sheet.rows[0].custom_height = true;
  sheet.columns = {{1, {.width = 4000}}, {5, {.width = 3000, .hidden = true}}};
}

void FillScores(Book& book, Sheet& sheet) {
  Put(sheet, "A1", Value("이름"));
  Put(sheet, "B1", Value("점수"));
  for (int row = 1; row <= 40; ++row) {
    sheet.CellAt({row, 0}).value = Value("학생" + std::to_string(row));
    sheet.CellAt({row, 1}).value = Value(50.0 + row);
    // Hides rows 2 to 40 and leaves A41, "학생40" with 90 points, in sight. That is the one row
    // which the filter below lets through, so flags and filter agree.
    sheet.rows[row].hidden = row < 40;
  }
  sheet.auto_filter = {ParseArea("A1:B41"), {{0, {{FilterOperator::kEqual, Value("학생40")}}}}};
  // The name must be in the book before the formula in A43 mentions it. Its site has no sheet, so
  // the text names the sheet and uses absolute addresses.
  book.names.push_back({"점수들", {}, false, formula::Parse("점수!$B$2:$B$41", {book})});
  // The four formulas give one result of each kind: the number 2820 (51 to 90 added up), the text
  // "판매 현황!", a division error and a true.
  PutFormula(book, sheet, "A43", "SUM(점수들)");
  PutFormula(book, sheet, "B43", "서식!B1&\"!\"");
  PutFormula(book, sheet, "C43", "1/0");
  PutFormula(book, sheet, "D43", "A43>0");
  // Relative parts count from A2, the top left cell of the first area. $B2 thus means B3 for A3
  // and B40 for A40.
  const auto parse = [&](std::string_view text) { return formula::Parse(text, {book, &sheet, {1, 0}}); };
  sheet.conditional_formats = {
      {{ParseArea("A2:B3"), ParseArea("A40")},
       {{RuleType::kExpression, RuleOperator::kNone, parse("$B2>=85"), {}, true, false, 5},
        {RuleType::kCellValue, RuleOperator::kBetween, parse("60"), parse("70"), false, true, 3}}}};
  sheet.active_cell = {42, 1};
}

// Writes each part with a blank after it. Enumerations become numbers, since scoped ones have no
// stream operator. A '\n' is a part like any other, so the next line begins with a blank.
template <typename... Parts>
void Say(std::ostream& out, const Parts&... parts) {
  const auto printable = [](const auto& part) {
    if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(part)>>) {
      return static_cast<int>(part);
    } else {
      return part;
    }
  };
  ((out << printable(parts) << ' '), ...);
}

void DescribeFormula(std::ostream& out, const FormulaPtr& formula, const formula::Site& site) {
  if (formula) Say(out, formula::Print(*formula, site, formula::Notation::kA1));
}

// Writes one line for a cell, even an empty one, because its style counts without a value. Merge,
// value and conditional formats add to the line only where they exist.
void DescribeCell(std::ostream& out, const formula::Site& site) {
  const auto& [book, sheet, address] = site;
  const CellStyle& style = book.StyleAt(*sheet, address);
  const Font& font = style.font;
  Say(out, ToA1(address), font.name, font.size, font.bold, font.italic, font.underline, font.color);
  // A byte-sized integer would be streamed as a character; as an int the pattern is printed as a
  // number.
  Say(out, style.horizontal, style.vertical, style.wrap_text, int{style.fill.pattern}, style.fill.foreground);
  for (const Line& line : {style.left, style.right, style.top, style.bottom, style.diagonal_down, style.diagonal_up}) {
    Say(out, line.style, line.color);
  }
  if (const Area* merge = sheet->FindMerge(address)) Say(out, ToA1(*merge));
  if (const Cell* cell = sheet->FindCell(address); cell && !cell->value.IsEmpty()) {
    Say(out, format::DisplayText(cell->value, style.number_format, book.date_system));
    DescribeFormula(out, cell->formula, site);
    // The conditional yields a temporary vector, which lives until the loop ends. Only text is
    // asked for its runs.
    for (const FontRun& run : cell->value.IsText() ? cell->value.rich_text().runs : std::vector<FontRun>()) {
      // A run in the cell's own font changes nothing to see, so a file that stores such a run
      // still gives the same description.
      if (*run.font != font) Say(out, "from", run.start, run.font->color);
    }
  }
  for (const ConditionalFormat& format : sheet->conditional_formats) {
    if (std::ranges::none_of(format.areas, [&](const Area& area) { return area.Contains(site.cell); })) continue;
    for (const ConditionalRule& rule : format.rules) {
      Say(out, rule.type, rule.comparison, rule.bold.value(), rule.italic.value(), rule.font_color.value());
      DescribeFormula(out, rule.formula1, site);
      DescribeFormula(out, rule.formula2, site);
    }
  }
  out << '\n';
}

void DescribeSheet(std::ostream& out, const Book& book, const Sheet& sheet) {
  Say(out, sheet.name, sheet.visibility, sheet.id == book.active_sheet, ToA1(sheet.active_cell), '\n');
  for (const auto& [index, row] : sheet.rows) {
    if (row.hidden) Say(out, "hidden row", index, '\n');
    if (row.custom_height) Say(out, "row", index, row.height.value(), '\n');
  }
  for (const auto& [index, column] : sheet.columns) {
    if (column.hidden) Say(out, "hidden column", index, '\n');
  }
  if (sheet.auto_filter) {
    Say(out, "filter", ToA1(sheet.auto_filter->area));
    for (const auto& [column, filter] : sheet.auto_filter->filters) {
      // Reads the first operand as text, as the sample's filter has it. A second condition is not
      // printed.
      Say(out, column, filter.first.comparison, filter.first.operand.text(), '\n');
    }
  }
  // The block reaches one row past the last filled one, row 43, and takes in cells that have only
  // a style, such as B5.
  ForEachCell(ParseArea("A1:E44"), [&](CellAddress cell) { DescribeCell(out, {book, &sheet, cell}); });
}

}  // namespace

Book MakeSampleBook() {
  Book book;
  // This sheet comes first because a formula on the second one refers to its B1.
  FillFormats(book, book.AddSheet("서식"));
  FillScores(book, book.AddSheet("점수"));
  // Taken before the hidden sheet is added, while the last sheet is still the one with the scores.
  book.active_sheet = book.sheets.back().id;
  book.AddSheet("숨김").visibility = Visibility::kHidden;
  formula::RecalculateAll(book, {});
  return book;
}

std::string Describe(const Book& book) {
  std::ostringstream out;
  for (const DefinedName& name : book.names) {
    // Names that belong to a single sheet are left out.
    if (name.scope) continue;
    Say(out, name.name);
    DescribeFormula(out, name.formula, {book});
  }
  for (const Sheet& sheet : book.sheets) DescribeSheet(out, book, sheet);
  return out.str();
}

}  // namespace excel::xls
