/*
 * Converts between references as formulas store them and positions in a sheet, collects the areas
 * a formula refers to, and rewrites references for an inserted row. A stored coordinate is an
 * index or, if relative, a distance from an origin cell, so Resolve needs that origin to find the
 * position, and MakeCorner goes the other way. For an inserted row, the position is resolved
 * against the old origin, moved, and stored again as a distance from the moved origin.
 */
#include "excel/formula/references.h"

#include <algorithm>

#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::Operator;
using model::Reference;

// Wraps around the edge of the sheet, since a distance may lead past it: -3 from origin 1 in 256
// columns gives -2 and then 254. The remainder of a negative number is negative or zero in C++,
// hence the correction.
int Resolve(model::Coordinate coordinate, int origin, int count) {
  const int index = (coordinate.value + (coordinate.relative ? origin : 0)) % count;
  return index < 0 ? index + count : index;
}

// Empty unless the reference leads to cells of one sheet of this workbook.
std::optional<SheetArea> AreaOf(const Reference& reference, const Site& site) {
  if (reference.shape == Reference::Shape::kLost) return std::nullopt;
  // Null if the reference names no sheet; the sheet of the site is meant then.
  const model::SheetSpan* span = reference.sheets.get();
  if (span && (span->external || span->first != span->last)) return std::nullopt;
  const model::Sheet* sheet = span ? site.book.FindSheet(span->first) : site.sheet;
  if (!sheet) return std::nullopt;
  // The qualifier is needed because the Resolve above, in the unnamed namespace, hides the
  // overloads declared in the header.
  return SheetArea{sheet->id, formula::Resolve(reference, site.cell)};
}

// Evaluates nothing: skipping unions, parentheses and blanks leaves the areas in the order of
// their tokens, duplicates included. A single other token, or one reference without an area, voids
// the whole result.
std::optional<std::vector<SheetArea>> UnionOf(const model::Formula& formula, const Site& site) {
  std::vector<SheetArea> areas;
  for (const model::Token& token : formula.tokens) {
    if (const auto* reference = std::get_if<Reference>(&token)) {
      const std::optional<SheetArea> area = AreaOf(*reference, site);
      if (!area) return std::nullopt;
      areas.push_back(*area);
    } else if (!std::holds_alternative<model::Spacing>(token) && token != model::Token(Operator::kUnion) &&
               token != model::Token(Operator::kParentheses)) {
      return std::nullopt;
    }
  }
  return areas.empty() ? std::nullopt : std::optional(std::move(areas));
}

struct InsertedRow {
  model::SheetId sheet;
  int row;

  // With `row` 5, index 4 stays and 5 becomes 6. The last row stays last, so the result does not
  // leave the sheet.
  int Moved(model::SheetId on, int index) const {
    return on == sheet && index >= row ? std::min(index + 1, kRowCount - 1) : index;
  }

  // For a formula that stands on the sheet `home`, in `cell`.
  model::FormulaPtr Adjusted(const model::Formula& formula, model::SheetId home, CellAddress cell) const {
    model::Formula adjusted = formula;
    for (model::Token& token : adjusted.tokens) {
      if (auto* reference = std::get_if<Reference>(&token)) Adjust(*reference, home, Origin(formula, cell).row);
    }
    if (auto& area = adjusted.array_area) {
      area->first.row = Moved(home, area->first.row);
      area->last.row = Moved(home, area->last.row);
    }
    return std::make_shared<const model::Formula>(std::move(adjusted));
  }

  void Adjust(Reference& reference, model::SheetId home, int origin) const {
    model::SheetId target = home;
    if (const auto& span = reference.sheets) target = span->first == span->last ? span->first : model::kLostSheet;
    const int top = Resolve(reference.first.row, origin, kRowCount);
    // Whole columns such as "A:C" stay whole; moving their first row would cut off the top when
    // row 0 is inserted.
    if (top == 0 && Resolve(reference.last.row, origin, kRowCount) == kRowCount - 1) return;
    for (model::Coordinate* edge : {&reference.first.row, &reference.last.row}) {
      // A relative edge is measured from where the formula will stand. With a row inserted at 5, a
      // formula in row 8 that points to row 2 goes from -6 to 2 - 9 = -7, while one that points to
      // row 6 keeps 7 - 9 = -2.
      edge->value = Moved(target, Resolve(*edge, origin, kRowCount)) - (edge->relative ? Moved(home, origin) : 0);
    }
  }
};

}  // namespace

CellAddress Origin(const model::Formula& formula, CellAddress cell) {
  return formula.array_area ? formula.array_area->first : cell;
}

CellAddress Resolve(const model::Corner& corner, CellAddress origin) {
  return {Resolve(corner.row, origin.row, kRowCount), Resolve(corner.column, origin.column, kColumnCount)};
}

Area Resolve(const Reference& reference, CellAddress origin) {
  const CellAddress a = Resolve(reference.first, origin);
  const CellAddress b = Resolve(reference.last, origin);
  return {{std::min(a.row, b.row), std::min(a.column, b.column)},
          {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

model::Corner MakeCorner(CellAddress cell, bool relative_row, bool relative_column, CellAddress origin) {
  return {{cell.row - (relative_row ? origin.row : 0), relative_row},
          {cell.column - (relative_column ? origin.column : 0), relative_column}};
}

// The scope must match exactly: a search with a sheet does not fall back to names of the whole
// workbook. The pointer leads into book.names.
const model::DefinedName* FindName(const model::Book& book, std::string_view text,
                                   std::optional<model::SheetId> scope) {
  const auto name = std::ranges::find_if(book.names, [&](const model::DefinedName& one) {
    return one.scope == scope && EqualsIgnoringCase(one.name, text);
  });
  return name == book.names.end() ? nullptr : &*name;
}

model::FormulaPtr MakeReference(const std::vector<SheetArea>& areas) {
  model::Formula formula;
  for (const auto& [sheet, area] : areas) {
    formula.tokens.emplace_back(
        Reference{.shape = area.first == area.last ? Reference::Shape::kCell : Reference::Shape::kArea,
                  .first = MakeCorner(area.first, false, false, {}),
                  .last = MakeCorner(area.last, false, false, {}),
                  .sheets = std::make_shared<const model::SheetSpan>(model::SheetSpan{sheet, sheet})});
    // The operator follows its two operands, so three areas give: first, second, union, third,
    // union.
    if (formula.tokens.size() > 1) formula.tokens.emplace_back(Operator::kUnion);
  }
  if (areas.size() > 1) formula.tokens.emplace_back(Operator::kParentheses);
  return std::make_shared<const model::Formula>(std::move(formula));
}

std::optional<std::vector<SheetArea>> ReferencedAreas(const model::Formula& formula, const Site& site) {
  const auto* name = formula.tokens.size() == 1 ? std::get_if<model::NamePtr>(&formula.tokens.front()) : nullptr;
  if (!name) return UnionOf(formula, site);
  const model::DefinedName* defined = (*name)->external ? nullptr : FindName(site.book, (*name)->text, (*name)->scope);
  // Follows one name only. If its formula is again a name, UnionOf finds a token it does not
  // accept and the result is empty, so names that lead to each other cannot loop.
  return defined && defined->formula ? UnionOf(*defined->formula, site) : std::nullopt;
}

TableInputs InputsOfTable(const model::Formula& formula) {
  if (!formula.IsDataTable() || !formula.array_area) return {};
  std::vector<std::optional<CellAddress>> inputs;
  for (const model::Token& token : formula.tokens) {
    // An empty value stands for an input the table lacks. It still takes its place, so that the
    // other input is not mistaken for it; a lost reference adds nothing and fails the count of two
    // below.
    if (token == model::Token(model::Value())) inputs.emplace_back();
    const auto* reference = std::get_if<Reference>(&token);
    if (reference && reference->shape == Reference::Shape::kCell) {
      inputs.emplace_back(Resolve(reference->first, formula.array_area->first));
    }
  }
  return inputs.size() == 2 ? TableInputs{inputs[0], inputs[1]} : TableInputs{};
}

void AdjustForInsertedRow(model::Book& book, model::SheetId sheet, int row) {
  const InsertedRow inserted{sheet, row};
  for (model::Sheet& home : book.sheets) {
    for (auto& [index, held] : home.rows) {
      for (model::Cell& cell : held.cells) {
        if (cell.formula) cell.formula = inserted.Adjusted(*cell.formula, home.id, {index, cell.column});
      }
    }
  }
  for (model::DefinedName& name : book.names) {
    // A name stands in no cell, so its origin is row 0, and kLostSheet as its home leaves
    // references without a sheet unmoved.
    if (name.formula) name.formula = inserted.Adjusted(*name.formula, model::kLostSheet, {});
  }
}

}  // namespace excel::formula
