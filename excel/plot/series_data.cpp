/*
 * Turns the data sources of a chart into what can be shown or printed: values, names, category
 * texts and the SERIES formula. A source is first resolved to areas by CellsOf, then ForEachPoint
 * walks these under one point limit and one rule for hidden cells, and the public functions build
 * on that walk. Literals stored in the source are used where it yields no cells. Nothing is
 * cached, so each call reads the workbook as it is then.
 */
#include "excel/plot/series_data.h"

#include <algorithm>

#include "excel/format/number_format.h"
#include "excel/formula/print.h"
#include "excel/formula/references.h"
#include "excel/model/text.h"

namespace excel::plot {
namespace {

// Excel draws no more points of one series.
constexpr size_t kMaxPoints = 32000;
// In characters, and in the cells that are joined. Longer names and category texts are cut off.
constexpr size_t kMaxTextLength = 255;
// Caps the cells joined into one category text: a block 20 columns wide gives its first 16.
constexpr int kMaxLevels = 16;

// One rectangle of a source with its sheet. The sheet is borrowed from the book, and CellsOf never
// stores a null one.
struct Cells {
  const model::Sheet* sheet;
  Area area;
};

// None where the source has no cells within reach.
std::vector<Cells> CellsOf(const model::Book& book, const model::DataSource& source) {
  // Callers take an empty result as the sign to fall back on literals or defaults, so a failed
  // lookup is not an error.
  if (!source.cells) return {};
  const auto areas = formula::ReferencedAreas(*source.cells, {book});
  if (!areas || areas->empty()) return {};
  const model::Sheet* sheet = book.FindSheet(areas->front().sheet);
  std::vector<Cells> cells;
  // One area on another sheet rejects the whole reference, not just that area. The same test
  // catches an unknown sheet before it is dereferenced.
  for (const auto& [id, area] : *areas) {
    // Excel takes the areas of one sheet only.
    if (!sheet || id != sheet->id) return {};
    cells.push_back({sheet, area});
  }
  return cells;
}

// Rows and columns without an entry in the map count as visible.
template <typename Line>
bool IsHidden(const std::map<int, Line>& lines, int index) {
  const auto found = lines.find(index);
  return found != lines.end() && found->second.hidden;
}

// Holds only for an area one row or one column thick that lies in a hidden line: B2:F2 when row 2
// is hidden. A block of several rows and columns never qualifies.
bool IsWhollyHidden(const Cells& cells) {
  const auto& [sheet, area] = cells;
  return (area.Rows() == 1 && IsHidden(sheet->rows, area.first.row)) ||
         (area.Columns() == 1 && IsHidden(sheet->columns, area.first.column));
}

// Calls `visit` with the sheet and the address of each cell that is plotted, row by row.
template <typename Visit>
void ForEachPoint(const ChartSite& site, const std::vector<Cells>& all, Visit visit) {
  // The limit is shared by all areas of the source. Hidden cells use it up too, because it is
  // counted before they are skipped.
  size_t room = kMaxPoints;
  for (const auto& [sheet, area] : all) {
    for (int row = area.first.row; row <= area.last.row; ++row) {
      for (int column = area.first.column; column <= area.last.column; ++column) {
        if (room-- == 0) return;
        const bool hidden = IsHidden(sheet->rows, row) || IsHidden(sheet->columns, column);
        if (!hidden || !site.chart.visible_cells_only) visit(*sheet, CellAddress{row, column});
      }
    }
  }
}

// A cell that is not stored still yields a Datum, empty and in "General", so the points after it
// keep their places.
Datum DatumAt(const model::Book& book, const model::Sheet& sheet, CellAddress address) {
  const model::Cell* cell = sheet.FindCell(address);
  return cell ? Datum{cell->value, book.styles[cell->style].number_format} : Datum{};
}

// Counts characters, not bytes. A text of at most 255 bytes cannot have more than 255 characters
// and returns at once. Otherwise only the first 1020 bytes are decoded: at four bytes a character
// at most, they hold the 255 that are wanted, and a character split at the cut can only come after
// those.
std::string Shortened(std::string text) {
  constexpr size_t kMaxCharacterSize = 4;
  if (text.size() <= kMaxTextLength) return text;
  const std::string_view start = std::string_view(text).substr(0, kMaxTextLength * kMaxCharacterSize);
  return ToUtf8(ToUtf32(start).substr(0, kMaxTextLength));
}

std::string TextOf(const model::Book& book, const Datum& datum) {
  return Shortened(format::DisplayText(datum.value, datum.number_format, book.date_system));
}

// Puts a blank only between two parts that have text, so "A", "" and "B" give "A B" with a single
// blank.
void Join(std::string& text, const std::string& part) {
  if (!text.empty() && !part.empty()) text += ' ';
  text += part;
}

// Categories that take several columns, or several rows when the points run `across`, have a level in each.
std::vector<std::string> LevelledTexts(const ChartSite& site, std::vector<Cells> cells, bool across) {
  // The first area alone sets the number of levels, so `cells` must not be empty.
  const int levels = std::min(across ? cells.front().area.Rows() : cells.front().area.Columns(), kMaxLevels);
  const auto depth = across ? &CellAddress::row : &CellAddress::column;
  // Shrinks each area to its first level, so that the walk meets one cell for each point. With
  // points running down, A2:B5 becomes A2:A5: four points, each of which then reads column A and
  // column B.
  for (Cells& part : cells) part.area.last.*depth = part.area.first.*depth;
  std::vector<std::string> texts;
  ForEachPoint(site, cells, [&](const model::Sheet& sheet, CellAddress cell) {
    std::string& text = texts.emplace_back();
    // The address is the lambda's own copy, so stepping it through the levels does not disturb the
    // walk.
    for (int level = 0; level < levels && text.size() < kMaxTextLength; ++level, ++(cell.*depth)) {
      Join(text, TextOf(site.book, DatumAt(site.book, sheet, cell)));
    }
  });
  return texts;
}

bool IsSet(const model::DataSource& source) { return source.cells || !source.literals.empty(); }

// In LibreOffice a chart has one set of categories, which it saves only with the series on the primary axes.
const model::DataSource& OwnCategories(const ChartSite& site, const model::Series& series) {
  // The series' own source comes back, even if unset, unless the book is LibreOffice's and the
  // series is a secondary one without categories. Then the first primary series supplies them, if
  // there is one.
  if (!site.book.saved_by_libreoffice || !series.secondary || IsSet(series.categories)) return series.categories;
  const auto primary = std::ranges::find(site.chart.series, false, &model::Series::secondary);
  return primary == site.chart.series.end() ? series.categories : primary->categories;
}

// Quotes within a text are doubled, as in formulas: say "hi" becomes "say ""hi""". Whatever is
// neither text nor number is written as #N/A.
std::string Literal(const model::Value& value) {
  if (value.IsText()) return '"' + ReplaceAll(value.text(), "\"", "\"\"") + '"';
  return value.IsNumber() ? format::NumberText(value.number()) : "#N/A";
}

// Literals become an array constant, such as {1,"a"}. A source with nothing in it gives an empty
// string, which leaves the argument blank between its commas.
std::string Argument(const model::Book& book, const model::DataSource& source) {
  if (source.cells) return formula::Print(*source.cells, {book}, formula::Notation::kR1C1);
  std::string list;
  for (const model::Value& value : source.literals) list += (list.empty() ? "" : ",") + Literal(value);
  return list.empty() ? list : '{' + list + '}';
}

// Counts from 1 by pointer distance, so `series` must be an element of the chart's own vector; a
// copy would give a meaningless number.
std::string Position(const ChartSite& site, const model::Series& series) {
  return std::to_string(&series - site.chart.series.data() + 1);
}

}  // namespace

std::vector<const model::Series*> ShownSeries(const ChartSite& site) {
  std::vector<const model::Series*> shown;
  for (const model::Series& series : site.chart.series) {
    const std::vector<Cells> cells = CellsOf(site.book, series.values);
    // A series without resolved cells, such as one of literals, counts as visible. One with
    // several areas is hidden only if each of them is.
    const bool hidden = !cells.empty() && std::ranges::all_of(cells, IsWhollyHidden);
    if (!hidden || !site.chart.visible_cells_only) shown.push_back(&series);
  }
  return shown;
}

std::vector<Datum> Data(const ChartSite& site, const model::DataSource& source) {
  std::vector<Datum> data;
  const std::vector<Cells> cells = CellsOf(site.book, source);
  // Literals also step in when the source has a reference that CellsOf cannot resolve. The walk
  // below then has no areas and adds nothing.
  if (cells.empty()) {
    for (const model::Value& value : source.literals) data.push_back({value});
  }
  ForEachPoint(site, cells,
               [&](const model::Sheet& sheet, CellAddress cell) { data.push_back(DatumAt(site.book, sheet, cell)); });
  return data;
}

std::optional<std::string> JoinedText(const ChartSite& site, const model::DataSource& source) {
  const std::vector<Datum> data = Data(site, source);
  // No data at all differs from data whose text is empty. Callers put a default in place of the
  // first and keep the second.
  if (data.empty()) return std::nullopt;
  std::string text;
  for (size_t i = 0; i < std::min(data.size(), kMaxTextLength); ++i) Join(text, TextOf(site.book, data[i]));
  return Shortened(std::move(text));
}

std::string SeriesName(const ChartSite& site, const model::Series& series) {
  // The default stands in only for a missing name; a name that comes out as an empty text stays
  // empty.
  return JoinedText(site, series.name).value_or("계열" + Position(site, series));
}

std::vector<std::string> CategoryTexts(const ChartSite& site, const model::Series& series) {
  // A series without categories of its own shares those of its axis.
  const model::Series& first = *std::ranges::find(site.chart.series, series.secondary, &model::Series::secondary);
  // The search above always finds a series, because `series` is in the chart and matches its own
  // axis flag.
  const model::DataSource& source = OwnCategories(site, IsSet(series.categories) ? series : first);

  const std::vector<Cells> cells = CellsOf(site.book, source);
  // Only a block with several rows and several columns has levels. In a single row or column each
  // cell is a category.
  if (std::ranges::any_of(cells, [](const Cells& part) { return part.area.Rows() > 1 && part.area.Columns() > 1; })) {
    const std::vector<Cells> values = CellsOf(site.book, series.values);
    // The values tell which way the points run: with values in B2:F2 they run across, so the rows
    // of the category block are its levels.
    return LevelledTexts(site, cells, !values.empty() && values.front().area.Columns() > 1);
  }
  std::vector<std::string> texts;
  for (const Datum& datum : Data(site, source)) texts.push_back(TextOf(site.book, datum));
  // Numbers as many points as the values have: three values give "1", "2" and "3".
  if (texts.empty()) {
    const size_t count = Data(site, series.values).size();
    for (size_t number = 1; number <= count; ++number) texts.push_back(std::to_string(number));
  }
  return texts;
}

std::string SeriesFormula(const ChartSite& site, const model::Series& series) {
  // A typed name is written as a plain quoted text, not as an array in braces.
  const bool typed_name = !series.name.cells && !series.name.literals.empty();
  std::string text = "=SERIES(";
  text += typed_name ? Literal(series.name.literals.front()) : Argument(site.book, series.name);
  // Categories borrowed from the first series of the axis, as CategoryTexts does, are not written
  // here; the argument stays blank.
  text += ',' + Argument(site.book, OwnCategories(site, series)) + ',' + Argument(site.book, series.values);
  text += ',' + Position(site, series);
  if (series.type.kind == model::ChartKind::kBubble) text += ',' + Argument(site.book, series.bubble_sizes);
  return text + ')';
}

}  // namespace excel::plot
