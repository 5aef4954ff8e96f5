/*
 * Carries out the reads and writes of a worksheet range on the document it is linked to. A Range
 * holds only its link and its area and looks everything up at each call, which is why even the
 * writing methods are const. Format changes go through Book::Restyle, while changes of content
 * edit cells and must be followed by RecalculateFrom for each changed cell. Requests that cannot
 * be met throw an Error with a message for the user.
 */
#include "excel/range.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "excel/color_index.h"
#include "excel/entry.h"
#include "excel/format/number_format.h"
#include "excel/formula/calculate.h"
#include "excel/formula/parse.h"
#include "excel/model/grid.h"
#include "excel/row_insertion.h"

namespace excel {
namespace {

// The alignment numbers that callers use. The positive ones equal their place in
// kHorizontalAlignments counted from 1 (kFill is fifth, kCenterAcrossSelection seventh), and
// SetHorizontalAlignment relies on that.
constexpr int kGeneral = 1;
constexpr int kLeft = -4131;
constexpr int kCenter = -4108;
constexpr int kRight = -4152;
constexpr int kFill = 5;
constexpr int kJustify = -4130;
constexpr int kCenterAcrossSelection = 7;
constexpr int kDistributed = -4117;
constexpr int kTop = -4160;
constexpr int kBottom = -4107;

// In the order of the model's enumerations.
constexpr std::array kHorizontalAlignments = {
    kGeneral, kLeft, kCenter, kRight, kFill, kJustify, kCenterAcrossSelection, kDistributed};
constexpr std::array kVerticalAlignments = {kTop, kCenter, kBottom, kJustify, kDistributed};

// Positions count from 1. The result refers into `items`, so with a temporary list it must be used
// within the same expression.
template <typename Items>
const auto& ItemAt(const Items& items, int position, const char* reason) {
  if (position < 1 || position > std::ssize(items)) throw Error(reason);
  return items[position - 1];
}

bool AnyContains(const std::vector<Area>& areas, CellAddress cell) {
  return std::ranges::any_of(areas, [&](const Area& area) { return area.Contains(cell); });
}

// Removes the merged areas that touch the area, and gives the area that holds them all.
Area AbsorbMerges(std::vector<Area>& merges, Area area) {
  // Starts over after each merge taken in, because the grown area may touch others. A1:B2 with
  // merges B2:C2 and C1:D1 grows to A1:C2, only then meets C1:D1, and ends as A1:D2. Each round
  // erases one merge, so the loop ends.
  while (true) {
    const auto merge = std::ranges::find_if(merges, [&](const Area& other) { return other.Intersects(area); });
    if (merge == merges.end()) return area;
    area = {{std::min(area.first.row, merge->first.row), std::min(area.first.column, merge->first.column)},
            {std::max(area.last.row, merge->last.row), std::max(area.last.column, merge->last.column)}};
    merges.erase(merge);
  }
}

// The first cell, row by row, that holds an entry.
CellAddress FirstFilledCell(const model::Sheet& sheet, const Area& area) {
  // The rows are in a map ordered by index, so the topmost row with an entry is met first. If all
  // cells are blank the corner is returned, and nothing has to be moved.
  for (const auto& [index, row] : sheet.rows) {
    for (const model::Cell& cell : row.cells) {
      if (area.Contains({index, cell.column}) && !cell.value.IsEmpty()) return {index, cell.column};
    }
  }
  return area.first;
}

// Moves the area's first entry into its top left cell, and clears the others.
void KeepFirstEntry(Document& document, model::Sheet& sheet, const Area& area) {
  const CellAddress source = FirstFilledCell(sheet, area);
  if (source != area.first) {
    const model::Cell kept = sheet.CellAt(source);
    model::Cell& corner = sheet.CellAt(area.first);
    corner.value = kept.value;
    if (kept.formula) {
      // Printing the formula as seen from its old cell and parsing it at the corner keeps its
      // references on the same cells, as in a move: =A5 taken from B2 to A1 is still =A5. Copying
      // the parsed form would skip this step from one position to the other.
      const std::string text = formula::Print(*kept.formula, {document.book, &sheet, source}, formula::Notation::kA1);
      corner.formula = formula::Parse(text, {document.book, &sheet, area.first});
    }
    formula::RecalculateFrom(document.book, sheet.id, area.first, document.now);
  }
  ForEachCell(area, [&](CellAddress address) {
    model::Cell& cell = sheet.CellAt(address);
    if (address == area.first || cell.value.IsEmpty()) return;
    // Keeps only the column and the style, so that value and formula go while the format set by
    // the merge stays.
    cell = {.column = cell.column, .style = cell.style};
    formula::RecalculateFrom(document.book, sheet.id, address, document.now);
  });
}

}  // namespace

int Interior::ColorIndex() const {
  const model::Fill& fill = link_.book().StyleAt(link_.sheet(), area_.first).fill;
  if (fill.pattern == model::Fill::kNoPattern) return kNone;
  // A solid fill has its visible colour in the foreground; for other patterns the background
  // colour is reported.
  return ColorIndexConstant(fill.pattern == model::Fill::kSolid ? fill.foreground : fill.background);
}

void Interior::SetColorIndex(int color) const {
  // The whole fill is replaced, so an earlier pattern and its colours do not survive.
  const model::Fill fill =
      color == kNone || color == 0 ? model::Fill{} : model::Fill{model::Fill::kSolid, StoredColor(color)};
  link_.book().Restyle(link_.sheet(), area_, [&](model::CellStyle& style) { style.fill = fill; });
}

void Range::Select() const {
  Document& document = link_.document();
  model::Sheet& sheet = link_.sheet();
  // Checked before anything changes, so a refused selection leaves the active cell and chart
  // alone.
  if (document.book.active_sheet != sheet.id) throw Error("활성 시트의 셀만 선택할 수 있습니다");
  sheet.active_cell = area_.first;
  // Selecting a cell ends the selection of a chart.
  document.active_chart.reset();
}

std::string Range::Text() const {
  return format::DisplayText(Value(), Style().number_format, link_.book().date_system);
}

void Range::SetFormula(std::string_view entry) const {
  Document& document = link_.document();
  model::Sheet& sheet = link_.sheet();
  // Entering =A1 into B1:B3 gives =A1, =A2 and =A3. Each cell is recalculated right after its
  // entry, before the next one is filled.
  ForEachCell(area_, [&](CellAddress address) {
    // Counting from the first cell adjusts a formula's relative references in the others.
    Enter(entry, {document.book, &sheet, area_.first}, sheet.CellAt(address));
    formula::RecalculateFrom(document.book, sheet.id, address, document.now);
  });
}

void Range::SetNumberFormatLocal(std::string_view code) const {
  link_.book().Restyle(link_.sheet(), area_, [&](model::CellStyle& style) { style.number_format = code; });
}

Font Range::Font() const {
  const model::Value value = Value();
  const model::Palette& palette = link_.book().palette;
  // Text cells can carry fonts for parts of their text, so the rich text goes along; other values
  // have only the cell's font. The class name is qualified because the method of the same name
  // hides it.
  return value.IsText() ? excel::Font(value.rich_text(), Style().font, palette) : excel::Font(Style().font, palette);
}

model::Font Range::DisplayedFont() const {
  model::Font font = Style().font;
  // The order is that of Rules(): as stored in the sheet, with no sorting here.
  for (const model::ConditionalRule* rule : Rules()) {
    const FormatCondition condition(link_, *rule);
    if (!condition.HoldsAt(area_.first)) continue;
    condition.ApplyTo(font);
    break;
  }
  return font;
}

int Range::HorizontalAlignment() const {
  // The enumeration counts from 0 and ItemAt from 1. A stored value beyond the table throws.
  return ItemAt(kHorizontalAlignments, static_cast<int>(Style().horizontal) + 1, "가로 맞춤을 읽을 수 없습니다");
}

void Range::SetHorizontalAlignment(int alignment) const {
  // Positive numbers are places counted from 1, so 2 gives place 1, left. Others are searched for:
  // -4108 is found at place 2, center. An unknown number, 0 included, gives the place past the
  // end, and the check below rejects it just like a 9.
  const auto place = alignment > 0
                         ? alignment - 1
                         : std::ranges::find(kHorizontalAlignments, alignment) - kHorizontalAlignments.begin();
  if (place >= std::ssize(kHorizontalAlignments)) throw Error("가로 맞춤 값이 올바르지 않습니다");
  link_.book().Restyle(link_.sheet(), area_, [&](model::CellStyle& style) {
    style.horizontal = static_cast<model::HorizontalAlignment>(place);
  });
}

int Range::VerticalAlignment() const {
  return ItemAt(kVerticalAlignments, static_cast<int>(Style().vertical) + 1, "세로 맞춤을 읽을 수 없습니다");
}

Range Range::MergeArea() const {
  const Area* merge = link_.sheet().FindMerge(area_.first);
  // A cell outside any merge answers with itself alone.
  return {link_, merge ? *merge : Area{area_.first, area_.first}};
}

void Range::Merge() const {
  model::Book& book = link_.book();
  model::Sheet& sheet = link_.sheet();
  // The old merges must go before the new one is added, so that the merges of a sheet never
  // overlap.
  const Area area = AbsorbMerges(sheet.merges, area_);
  if (area.first == area.last) return;
  sheet.merges.push_back(area);

  // Taken as a copy, since Restyle goes on to change the formats in this very area.
  const model::CellStyle first = book.StyleAt(sheet, area.first);
  book.Restyle(sheet, area, [&](model::CellStyle& style) {
    const model::CellStyle old = std::exchange(style, first);
    // Each cell gets back its own four borders after taking the corner's format, so the outline of
    // the merged area stays as drawn.
    std::tie(style.left, style.top, style.right, style.bottom) = std::tie(old.left, old.top, old.right, old.bottom);
  });
  KeepFirstEntry(link_.document(), sheet, area);
}

double Range::ColumnWidth() const { return model::ColumnWidth(link_.book(), link_.sheet(), area_.first.column); }

void Range::SetColumnWidth(double width) const { model::SetColumnWidth(link_.book(), link_.sheet(), area_, width); }

double Range::RowHeight() const { return model::RowHeight(link_.sheet(), area_.first.row); }

void Range::SetRowHeight(double height) const { model::SetRowHeight(link_.book(), link_.sheet(), area_, height); }

void Range::Insert() const {
  if (area_.Columns() != kColumnCount) throw Error("행 전체만 삽입할 수 있습니다");
  // Every pass inserts at the same row, which pushes down the rows just added. For rows 3 to 5
  // that is three insertions at row 3, and the old row 3 ends up as row 6.
  for (int count = 0; count < area_.Rows(); ++count) InsertRow(link_.book(), link_.sheet(), area_.first.row);
}

Comment Range::Comment() const {
  const auto& comments = link_.sheet().comments;
  const auto comment = comments.find(area_.first);
  if (comment == comments.end()) throw Error("셀에 메모가 없습니다");
  return excel::Comment(comment->second);
}

// Positions count from 1 through the rules of all the formats that cover the cell, taken as one
// list.
FormatCondition Range::FormatConditions(int position) const {
  return {link_, *ItemAt(Rules(), position, "셀에 그 조건부 서식이 없습니다")};
}

std::string Range::PhoneticText(int position) const {
  constexpr char kMissing[] = "셀에 그 윗주가 없습니다";
  const model::Value value = Value();
  // A cell without text fails with the same message as a position out of range.
  if (!value.IsText()) throw Error(kMissing);
  return ItemAt(value.rich_text().phonetics, position, kMissing).text;
}

// Visibility is kept by the sheet as a list of areas, apart from the phonetic texts in the cell's
// value.
bool Range::PhoneticVisible() const { return AnyContains(link_.sheet().visible_phonetics, area_.first); }

model::Value Range::Value() const {
  const model::Cell* cell = link_.sheet().FindCell(area_.first);
  return cell ? cell->value : model::Value();
}

std::optional<double> Range::TypedNumber() const {
  const model::Cell* cell = link_.sheet().FindCell(area_.first);
  if (!cell || cell->formula || !cell->value.IsNumber()) return std::nullopt;
  return cell->value.number();
}

std::string Range::Entry(formula::Notation notation) const {
  const model::Sheet& sheet = link_.sheet();
  const model::Cell* cell = sheet.FindCell(area_.first);
  if (!cell) return {};
  // Without a formula the entry is rebuilt from the value; a cell that is not stored gives an
  // empty text.
  if (!cell->formula) return EntryOf(cell->value);
  // The printer needs the cell's address because relative references are written as seen from it.
  return "=" + formula::Print(*cell->formula, {link_.book(), &sheet, area_.first}, notation);
}

// The pointers lead into the sheet's conditional formats and hold only until that list changes. A
// format counts if any of its areas covers the first cell, and then brings all its rules, whether
// or not their conditions hold.
std::vector<const model::ConditionalRule*> Range::Rules() const {
  std::vector<const model::ConditionalRule*> rules;
  for (const model::ConditionalFormat& format : link_.sheet().conditional_formats) {
    if (!AnyContains(format.areas, area_.first)) continue;
    for (const model::ConditionalRule& rule : format.rules) rules.push_back(&rule);
  }
  return rules;
}

}  // namespace excel
