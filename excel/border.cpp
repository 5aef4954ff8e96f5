/*
 * Reads and changes the lines that a Border stands for. LinesOf turns the border's index into a
 * block of cells and the side of them that holds the line, and LineAt settles what shows there,
 * since the neighbouring cell may store a line on the same edge. Reads take the first cell of the
 * block, while the setters go through ChangeLines, which edits the visible line cell by cell. A
 * stored line style stands for a pair of style and weight, and kLooks translates between the two.
 */
#include "excel/border.h"

#include <algorithm>
#include <array>
#include <optional>

#include "excel/color_index.h"

namespace excel {
namespace {

using model::CellStyle;
using model::Line;

constexpr int kDash = -4115;
constexpr int kDashDot = 4;
constexpr int kDashDotDot = 5;
constexpr int kDot = -4118;
constexpr int kDouble = -4119;
constexpr int kSlantDashDot = 13;

// Weights share numbers with styles, as 4 is both kDashDot and kThick, so a value means nothing
// without the member of Look that it belongs to.
constexpr int kHairline = 1;
constexpr int kMedium = -4138;
constexpr int kThick = 4;

struct Look {
  model::LineStyle stored;
  int style;
  int weight;
};

// From the faintest to the strongest.
constexpr std::array<Look, 14> kLooks = {{
    {model::LineStyle::kNone, kNone, kThin},
    {model::LineStyle::kHair, kContinuous, kHairline},
    {model::LineStyle::kDotted, kDot, kThin},
    {model::LineStyle::kDashDotDot, kDashDotDot, kThin},
    {model::LineStyle::kDashDot, kDashDot, kThin},
    {model::LineStyle::kDashed, kDash, kThin},
    {model::LineStyle::kThin, kContinuous, kThin},
    {model::LineStyle::kMediumDashDotDot, kDashDotDot, kMedium},
    {model::LineStyle::kSlantDashDot, kSlantDashDot, kMedium},
    {model::LineStyle::kMediumDashDot, kDashDot, kMedium},
    {model::LineStyle::kMediumDashed, kDash, kMedium},
    {model::LineStyle::kMedium, kContinuous, kMedium},
    {model::LineStyle::kThick, kContinuous, kThick},
    {model::LineStyle::kDouble, kDouble, kThick},
}};

// The pointer leads into kLooks itself, so comparing two results compares the strength of the
// lines. A style missing from the table counts as no line.
const Look* LookOf(const Line& line) {
  const auto look = std::ranges::find(kLooks, line.style, &Look::stored);
  return look == kLooks.end() ? &kLooks.front() : &*look;
}

// The look whose member `wanted` has the value, and which keeps the member `kept` of the present look if it can.
model::LineStyle ChangedLook(const Line& line, int Look::*wanted, int value, int Look::*kept) {
  const Look& present = *LookOf(line);
  const Look* chosen = nullptr;
  for (const Look& look : kLooks) {
    if (look.*wanted != value) continue;
    // A medium continuous line that is set to kDash passes over kDashed, which is thin, and
    // returns kMediumDashed here.
    if (look.*kept == present.*kept) return look.stored;
    // Without a full match the lowest value of model::LineStyle wins, except that the entry for no
    // line, which is listed as thin, gives way to any later match.
    if (!chosen || look.stored < chosen->stored || chosen->style == kNone) chosen = &look;
  }
  if (!chosen) throw Error("테두리 선의 종류나 굵기가 올바르지 않습니다");
  return chosen->stored;
}

void Draw(Line& line) {
  if (line.style == model::LineStyle::kNone) line.style = model::LineStyle::kThin;
}

// Where a cell stores a line, and where the neighbour on that side stores the same one.
struct Side {
  Line CellStyle::*own;
  Line CellStyle::*facing = nullptr;
  CellAddress step;

  // Empty for the diagonals, which have no facing side, and at the rim of the sheet, such as to
  // the left of the first column.
  std::optional<CellAddress> NeighbourOf(CellAddress cell) const {
    const CellAddress neighbour = {cell.row + step.row, cell.column + step.column};
    return facing && kWholeSheet.Contains(neighbour) ? std::optional(neighbour) : std::nullopt;
  }
};

constexpr Side kLeft = {&CellStyle::left, &CellStyle::right, {0, -1}};
constexpr Side kTop = {&CellStyle::top, &CellStyle::bottom, {-1, 0}};
constexpr Side kBottom = {&CellStyle::bottom, &CellStyle::top, {1, 0}};
constexpr Side kRight = {&CellStyle::right, &CellStyle::left, {0, 1}};

// A border is one side of some of the range's cells.
struct Lines {
  Area cells;
  Side side;
};

Lines LinesOf(const Area& area, BorderIndex index) {
  const auto [first, last] = area;
  switch (index) {
    case BorderIndex::kDiagonalDown:
      return {area, {&CellStyle::diagonal_down}};
    case BorderIndex::kDiagonalUp:
      return {area, {&CellStyle::diagonal_up}};
    case BorderIndex::kEdgeLeft:
      return {{first, {last.row, first.column}}, kLeft};
    case BorderIndex::kEdgeTop:
      return {{first, {first.row, last.column}}, kTop};
    case BorderIndex::kEdgeBottom:
      return {{{last.row, first.column}, last}, kBottom};
    case BorderIndex::kEdgeRight:
      return {{{first.row, last.column}, last}, kRight};
    // The right lines of every column but the last: for B2:D4, those of B2:C4. A single column
    // gives a block that ends before it starts.
    case BorderIndex::kInsideVertical:
      return {{first, {last.row, last.column - 1}}, kRight};
    case BorderIndex::kInsideHorizontal:
      return {{first, {last.row - 1, last.column}}, kBottom};
  }
  throw Error("테두리의 번호가 올바르지 않습니다");
}

// Where the two cells disagree, the stronger line covers the other.
Line LineAt(const model::Book& book, const model::Sheet& sheet, CellAddress cell, const Side& side) {
  const Line& own = book.StyleAt(sheet, cell).*side.own;
  const std::optional<CellAddress> neighbour = side.NeighbourOf(cell);
  if (!neighbour) return own;
  const Line& facing = book.StyleAt(sheet, *neighbour).*side.facing;
  // At equal strength the cell's own line stays, and with it that line's colour.
  return LookOf(facing) > LookOf(own) ? facing : own;
}

}  // namespace

int Border::LineStyle() const { return LookOf(FirstLine())->style; }

int Border::Weight() const { return LookOf(FirstLine())->weight; }

void Border::SetLineStyle(int style) const {
  ChangeLines([&](Line& line) { line.style = ChangedLook(line, &Look::style, style, &Look::weight); });
}

void Border::SetWeight(int weight) const {
  ChangeLines([&](Line& line) {
    // No line counts as thin in kLooks, so without this a request for kThin would match that entry
    // and leave the edge empty.
    Draw(line);
    line.style = ChangedLook(line, &Look::weight, weight, &Look::style);
  });
}

void Border::SetColorIndex(int color) const {
  ChangeLines([&](Line& line) {
    Draw(line);
    line.color = StoredColor(color);
  });
}

Line Border::FirstLine() const {
  const model::Sheet& sheet = link_.sheet();
  const auto [cells, side] = LinesOf(area_, index_);
  // An inside border across a single row or column has an empty block, which does not contain even
  // its own first cell.
  return cells.Contains(cells.first) ? LineAt(link_.book(), sheet, cells.first, side) : Line{};
}

void Border::ChangeLines(const std::function<void(Line&)>& change) const {
  model::Book& book = link_.book();
  model::Sheet& sheet = link_.sheet();
  const Lines lines = LinesOf(area_, index_);
  const Side& side = lines.side;
  ForEachCell(lines.cells, [&](CellAddress cell) {
    // The change starts from the visible line, even where only the neighbour stores it. A number
    // that the change refuses throws before the first cell is restyled.
    Line line = LineAt(book, sheet, cell, side);
    change(line);
    book.Restyle(sheet, {cell, cell}, [&](CellStyle& style) { style.*side.own = line; });
    const std::optional<CellAddress> neighbour = side.NeighbourOf(cell);
    // A neighbour without a line needs no copy. One with a line must follow, or a thick line left
    // there would still cover a thin one set here, and a removed line would still show.
    if (!neighbour || (book.StyleAt(sheet, *neighbour).*side.facing).style == model::LineStyle::kNone) return;
    book.Restyle(sheet, {*neighbour, *neighbour}, [&](CellStyle& style) { style.*side.facing = line; });
  });
}

}  // namespace excel
