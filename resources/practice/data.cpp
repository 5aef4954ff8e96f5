/*
 * Turns short text notations for cells into edits, which are closures that touch a workbook only
 * when called with a canvas. Rows and Table split their text into entries and hand each to Enter,
 * as Put does with a single one, and Enter decides between formula, number and text. Fill bypasses
 * Enter and sets formulas alone. Given folds a whole task into one edit, which lets Table and
 * Caption reuse the formatting tasks. The closures hold views of their text arguments, so that
 * text must outlive them.
 */
#include "resources/practice/data.h"

#include <stdexcept>

#include "excel/format/number_format.h"
#include "excel/format/typed_number.h"
#include "excel/formula/parse.h"
#include "resources/practice/cell_tasks.h"
#include "resources/practice/wording.h"

namespace practice {
namespace {

using excel::Area;
using excel::CellAddress;

constexpr std::string_view kDateFormat = "yyyy-mm-dd";
constexpr std::string_view kTimeFormat = "h:mm";

// The format that Excel gives a cell into which the entry is typed.
std::string_view FormatOfEntry(const model::Value& number, const std::string& entry) {
  // The first match wins, so the plain format goes first. "1,200" fails as "General", which shows
  // 1200, and matches "#,##0"; "15%" is read as 0.15 and gets as far as "0%".
  for (const std::string_view code :
       std::initializer_list<std::string_view>{"General", "#,##0", "0%", kDateFormat, kTimeFormat}) {
    if (excel::format::DisplayText(number, code, excel::DateSystem::k1900) == entry) return code;
  }
  // An entry such as "1.50" ends here, because no listed format keeps its last zero.
  throw std::invalid_argument("Excel would not show " + entry + " as it is typed");
}

void Enter(Canvas& canvas, CellAddress address, const std::string& entry) {
  model::Cell& cell = canvas.sheet.CellAt(address);
  if (entry.starts_with('=')) {
    cell.formula = excel::formula::Parse(entry, {canvas.book, &canvas.sheet, address});
  } else if (const auto number = excel::format::ReadTypedNumber(entry, canvas.book.date_system)) {
    cell.value = model::Value(*number);
    const std::string_view code = FormatOfEntry(cell.value, entry);
    // The format must follow the value, since it is found by showing that value.
    canvas.book.Restyle(canvas.sheet, {address, address}, [&](model::CellStyle& style) { style.number_format = code; });
  } else if (!entry.empty()) {
    // An empty entry falls through all branches and leaves the cell as it was.
    cell.value = model::Value(entry);
  }
}

Area EnterRows(Canvas& canvas, CellAddress first, std::string_view table) {
  const auto rows = ReadRows(table);
  // The width comes from the first row, so the table needs at least one line that is not empty.
  // Four rows of three entries from B3 on give B3:D6.
  const Area area = {
      first, {first.row + static_cast<int>(rows.size()) - 1, first.column + static_cast<int>(rows.front().size()) - 1}};
  excel::ForEachCell(
      area, [&](CellAddress cell) { Enter(canvas, cell, rows[cell.row - first.row][cell.column - first.column]); });
  return area;
}

}  // namespace

std::vector<std::vector<std::string>> ReadRows(std::string_view table) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(table, '\n')) {
    // Lets a table start or end with a line break.
    if (line.empty()) continue;
    rows.push_back(Split(line, '|'));
    // Checked after the row is added, so that the first row is compared with itself and passes.
    if (rows.back().size() != rows.front().size()) throw std::invalid_argument("a row of another length: " + line);
  }
  return rows;
}

Edit Rows(std::string_view first_cell, std::string_view table) {
  return [=](Canvas& canvas) { EnterRows(canvas, excel::ParseCellAddress(first_cell), table); };
}

Edit Table(std::string_view first_cell, std::string_view table) {
  return [=](Canvas& canvas) {
    const Area area = EnterRows(canvas, excel::ParseCellAddress(first_cell), table);
    Given(AllBorders(excel::ToA1(area)))(canvas);
    // Runs after the entries are in, because centring depends on the value and number format that
    // Enter has set.
    excel::ForEachCell(area, [&](CellAddress cell) {
      const bool heading = cell.row == area.first.row;
      const bool text = canvas.sheet.CellAt(cell).value.IsText();
      canvas.book.Restyle(canvas.sheet, {cell, cell}, [&](model::CellStyle& style) {
        if (heading) style.fill = {model::Fill::kSolid, kGray.index};
        if (text || style.number_format == kDateFormat || style.number_format == kTimeFormat) {
          style.horizontal = model::HorizontalAlignment::kCenter;
        }
      });
    });
  };
}

Edit Put(std::string_view cell, std::string_view entry) {
  return [=](Canvas& canvas) { Enter(canvas, excel::ParseCellAddress(cell), std::string(entry)); };
}

Edit Caption(std::string_view cell, std::string_view text) {
  return Given(Task{.changes = {Put(cell, text)}} + Format(cell, {.font = {.bold = true}}));
}

Edit Fill(std::string_view range, std::string_view formula) {
  return [=](Canvas& canvas) {
    const Area area = excel::ParseArea(range);
    // Parsed once, as seen from the first cell; the cells then share the result.
    const model::FormulaPtr parsed = excel::formula::Parse(formula, {canvas.book, &canvas.sheet, area.first});
    excel::ForEachCell(area, [&](CellAddress cell) { canvas.sheet.CellAt(cell).formula = parsed; });
  };
}

Edit Given(Task task) {
  return [task = std::move(task)](Canvas& canvas) {
    // Preparations come first, as the changes may build on them. The task's wording is dropped.
    for (const Edit& edit : task.preparations) edit(canvas);
    for (const Edit& edit : task.changes) edit(canvas);
  };
}

}  // namespace practice
