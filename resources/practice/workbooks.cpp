/*
 * Builds the workbook of a candidate who has done a chosen part of a set's tasks. Prepare writes
 * the starting contents, Work applies the changes of the chosen tasks, and FitColumns widens
 * columns in between. MakeWorkbook runs Work twice: once with every task on a copy, only to
 * measure the widths, and once with the chosen tasks on the widened book. The starting and the
 * solved workbook are the two extremes, with no task done and with all done.
 */
#include "resources/practice/workbooks.h"

#include <algorithm>
#include <cmath>

#include "excel/format/number_format.h"
#include "excel/formula/calculate.h"
#include "excel/model/grid.h"
#include "excel/model/text.h"

namespace practice {
namespace {

using Done = std::function<bool(TaskNumber)>;

model::Book Prepare(const std::vector<NamedSheet>& sheets, excel::LocalTime now) {
  model::Book book;
  // A canvas must refer to some chart; what an edit writes to this one is dropped.
  model::Chart no_chart;
  for (const auto& [name, content] : sheets) {
    Canvas canvas = {book, book.AddSheet(std::string(name)), no_chart};
    for (const Edit& edit : content.start) edit(canvas);
    for (const Task& task : content.tasks) {
      // Preparations go in whether or not the task is done later, since the starting workbook
      // needs them.
      for (const Edit& edit : task.preparations) edit(canvas);
    }
  }
  excel::formula::RecalculateAll(book, now);
  return book;
}

void PutChartInPlace(const Canvas& canvas) {
  // The chart is copied, so this has to wait until the last edit has changed it. A chart may lie
  // on the worksheet or on a chart sheet of its own; both places are served.
  if (!canvas.sheet.chart_objects.empty()) canvas.sheet.chart_objects.front().chart = canvas.chart;
  for (model::Sheet& sheet : canvas.book.sheets) {
    if (sheet.kind == model::SheetKind::kChart) sheet.chart = canvas.chart;
  }
}

model::Book Work(model::Book book, const PracticeSet& set, const std::vector<NamedSheet>& sheets, const Done& done,
                 excel::LocalTime now) {
  model::Chart chart;
  for (TaskNumber number; const auto& [name, content] : sheets) {
    // Moves on to the next sheet and starts its tasks over; the first sheet becomes 1.
    number = {number.sheet + 1, 0};
    const bool has_chart = number.sheet == std::ssize(sheets);
    Canvas canvas = {book, *book.FindSheet(name), chart};
    for (const Task& task : content.tasks) {
      // Counted before the test, so that a skipped task still uses up its number.
      ++number.task;
      if (!done(number)) continue;
      // Any chart task that is done needs a chart to work on, even when the tasks for its type or
      // data are left out. The draft is made once, as long as there are no series.
      if (has_chart && chart.series.empty()) DraftChart(set.chart.plan, canvas);
      for (const Edit& edit : task.changes) edit(canvas);
    }
    if (has_chart) PutChartInPlace(canvas);
  }
  excel::formula::RecalculateAll(book, now);
  return book;
}

// In digits of the default font, of which a Korean letter takes nearly two.
double WidthOf(const std::string& text, const model::Font& font) {
  // For example, "합계" in bold at the default size is 2 × 1.9 × 1.1 = 4.18 digits wide.
  constexpr double kWideLetter = 1.9;
  constexpr double kBoldSpread = 1.1;
  double width = 0;
  for (const char32_t character : excel::ToUtf32(text)) width += character < 0x80 ? 1 : kWideLetter;
  return width * font.size / model::Font().size * (font.bold ? kBoldSpread : 1);
}

// Widens the columns of `sheet` for what `filled` shows, but for captions, which run on into the empty cells beside
// them.
void FitColumns(const model::Book& filled_book, const model::Sheet& filled, model::Book& book) {
  constexpr double kMargin = 1.5;
  model::Sheet& sheet = *book.FindSheet(filled.name);
  for (const auto& [row, content] : filled.rows) {
    for (const model::Cell& cell : content.cells) {
      const excel::CellAddress address = {row, cell.column};
      const model::CellStyle& style = filled_book.styles[cell.style];
      const model::Cell* next = filled.FindCell({row, cell.column + 1});
      // A caption is bold text with general alignment and nothing in the cell to its right.
      const bool caption = cell.value.IsText() && style.horizontal == model::HorizontalAlignment::kGeneral &&
                           (!next || next->value.IsEmpty()) && style.font.bold;
      // Merged cells are left out too, since their text has more than one column to spread over.
      if (caption || filled.FindMerge(address)) continue;
      const std::string text = excel::format::DisplayText(cell.value, style.number_format, book.date_system);
      // A sheet with an auto filter gets the margin twice, for the buttons in its header: 4.18
      // becomes 6 without a filter and 8 with one.
      const double width = std::ceil(WidthOf(text, style.font) + kMargin + (filled.auto_filter ? kMargin : 0));
      // Columns are only ever widened, so the widest cell decides, and a width that is given stays
      // if it is enough.
      if (width > model::ColumnWidth(book, sheet, cell.column)) {
        model::SetColumnWidth(book, sheet, {address, address}, width);
      }
    }
  }
}

}  // namespace

model::Book MakeWorkbook(const PracticeSet& set, excel::LocalTime now, const Done& done) {
  const std::vector<NamedSheet> sheets = SheetsOf(set);
  model::Book book = Prepare(sheets, now);
  // The columns are wide enough from the start, so that no task makes a cell show "####".
  const model::Book solved = Work(
      book, set, sheets, [](TaskNumber) { return true; }, now);
  for (const NamedSheet& sheet : sheets) FitColumns(solved, *solved.FindSheet(sheet.name), book);
  return Work(std::move(book), set, sheets, done, now);
}

model::Book StartingWorkbook(const PracticeSet& set, excel::LocalTime now) {
  return MakeWorkbook(set, now, [](TaskNumber) { return false; });
}

model::Book SolvedWorkbook(const PracticeSet& set, excel::LocalTime now) {
  return MakeWorkbook(set, now, [](TaskNumber) { return true; });
}

}  // namespace practice
