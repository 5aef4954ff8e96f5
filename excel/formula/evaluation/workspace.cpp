/*
 * Gives a calculation its cells, names and values, and charges each access to one shared budget of
 * steps, so that a formula that asks too much ends with OutOfWork. Values read from cells go
 * through Admit, which charges for long texts and replaces numbers that are not finite.
 */
#include "excel/formula/evaluation/workspace.h"

#include <algorithm>
#include <cmath>

#include "excel/formula/references.h"

namespace excel::formula {
namespace {

constexpr size_t kTextBytesPerStep = 2;
constexpr size_t kLookupSteps = 4;

}  // namespace

model::Value Workspace::Admit(const model::Value& value) {
  Spend(1 + (value.IsText() ? value.text().size() / kTextBytesPerStep : 0));
  return value.IsNumber() && !std::isfinite(value.number()) ? model::Value(model::ErrorCode::kNumber) : value;
}

std::vector<Cells> Workspace::CellsOf(const model::Reference& reference, const model::Sheet* home, CellAddress origin) {
  Spend(kLookupSteps);
  if (reference.shape == model::Reference::Shape::kLost || (!reference.sheets && !home)) return {};
  const Area area = Resolve(reference, origin);
  if (!reference.sheets) return {{home, area}};
  std::vector<Cells> cells;
  int ends = 0;
  for (const model::Sheet& sheet : book_.sheets) {
    Spend(ends == 0 ? 1 : kLookupSteps);
    // Counts the ends of the span as they are met, so the two may stand in either order in the
    // book. A span of one sheet scores 2 at once. If an end is missing, the count stays below 2
    // and the result is empty.
    ends += (sheet.id == reference.sheets->first) + (sheet.id == reference.sheets->last);
    if (ends > 0) cells.push_back({&sheet, area});
    if (ends == 2) return cells;
  }
  return {};
}

const model::Formula* Workspace::Definition(const model::Name& name) {
  // Undefined names are kept too, as null, so a repeated search costs nothing. The key is the
  // address of the name, which must therefore stay alive as long as the workspace.
  if (const auto known = definitions_.find(&name); known != definitions_.end()) return known->second;
  Spend(book_.names.size() * (1 + name.text.size() / kLookupSteps));
  const model::DefinedName* defined = name.external ? nullptr : FindName(book_, name.text, name.scope);
  return definitions_[&name] = defined ? defined->formula.get() : nullptr;
}

model::Value Workspace::Read(const model::Cell& cell) {
  if (cell.formula && unsettled_.contains(&cell)) throw CannotEvaluate{};
  return Admit(cell.value);
}

model::Value Workspace::Read(const model::Sheet& sheet, CellAddress address) {
  Spend(kLookupSteps);
  const model::Cell* cell = sheet.FindCell(address);
  return cell ? Read(*cell) : model::Value();
}

// The binary searches need the cells of a row sorted by column. The span points into the row and
// copies nothing.
std::span<const model::Cell> Workspace::Within(const model::Row& row, const Area& area) {
  const std::span<const model::Cell> cells(
      std::ranges::lower_bound(row.cells, area.first.column, {}, &model::Cell::column),
      std::ranges::upper_bound(row.cells, area.last.column, {}, &model::Cell::column));
  Spend(1 + cells.size());
  return cells;
}

}  // namespace excel::formula
