/*
 * Brings formula cells up to date after a change, writing results straight into the cells, where
 * later formulas read them. Settle walks from a cell to its precedents and comes back to it once
 * they are settled; only then can IsStale judge it, since it asks whether the change reached a
 * precedent. Refresh computes the stale ones. A cell of a data table runs a second Recalculation
 * as a trial, which puts values into the input cells, settles the table's formula and restores
 * everything in its destructor.
 */
#include "excel/formula/evaluation/recalculation.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "excel/formula/evaluation/evaluator.h"
#include "excel/formula/references.h"
#include "excel/formula/signatures.h"

namespace excel::formula {
namespace {

using model::Value;

constexpr size_t kVisitSteps = 8;
constexpr size_t kCellSteps = 20;

// The cells outside a data table that one of its cells is made from.
struct TableSources {
  CellAddress formula;
  // The values for the row input cell and for the column input cell.
  CellAddress above;
  CellAddress left;
};

// For a table over C3:E6, cell D5 has the corner B2, D2 above and B5 to the left. With both inputs
// the formula stands in B2. With only a row input it stands in B5 and D2 gives the value; with
// only a column input it is the other way round. Without inputs there is nothing to find, and
// `array_area` is not touched.
std::optional<TableSources> SourcesOf(const model::Formula& table, CellAddress cell) {
  const auto [row_input, column_input] = InputsOfTable(table);
  if (!row_input && !column_input) return std::nullopt;
  const CellAddress corner = {table.array_area->first.row - 1, table.array_area->first.column - 1};
  const CellAddress above = {corner.row, cell.column};
  const CellAddress left = {cell.row, corner.column};
  return TableSources{row_input && column_input ? corner : row_input ? left : above, above, left};
}

Areas BoundsBySheet(const Areas& areas) {
  std::map<const model::Sheet*, Area> bounds;
  for (const auto& [sheet, area] : areas) {
    // emplace leaves an entry that is already there alone, so `known` is either this area or the
    // bounds gathered so far.
    Area& known = bounds.emplace(sheet, area).first->second;
    known = Enclosing(known, area);
  }
  Areas result;
  for (const auto& [sheet, area] : bounds) result.push_back({sheet, area});
  return result;
}

}  // namespace

bool ReadsClock(const model::Token& token) {
  const auto* call = std::get_if<model::Call>(&token);
  return call && (call->function == kToday || call->function == kNow);
}

bool IsZeroOrOne(const Value& value) { return value.IsNumber() && (value.number() == 0 || value.number() == 1); }

Recalculation::~Recalculation() {
  // Goes backwards, so a cell written twice ends with its oldest value. Only a trial fills the
  // list; its cells are also restored when an exception such as OutOfWork ends it.
  for (; !overwritten_.empty(); overwritten_.pop_back()) overwritten_.back().first->value = overwritten_.back().second;
}

// Each cell is taken from the stack twice: first it goes back as waiting with its precedents on
// top, then, when those are done, it is judged. If A1 reads B1 and B1 reads C1, the order of
// results is C1, B1, A1.
void Recalculation::Settle(const PlacedCell& root) {
  struct Task {
    PlacedCell placed;
    bool is_waiting = false;
  };
  const auto is_new = [&](const model::Cell* cell) {
    // A cell among the unsettled ones is still waiting further down, so a circle of references
    // ends here. The workspace holds that set, so a trial also keeps off cells that the outer
    // calculation is still working on.
    return !settled_.contains(cell) && !workspace_.unsettled().contains(cell);
  };
  std::vector<Task> tasks = {{root}};
  while (!tasks.empty()) {
    // A copy, because pop_back destroys the task.
    const auto [placed, is_waiting] = tasks.back();
    tasks.pop_back();
    if (is_waiting) {
      const bool is_stale = IsStale(placed);
      if (is_stale) Refresh(placed);
      workspace_.unsettled().erase(placed.cell);
      settled_[placed.cell] = is_stale;
    } else if (is_new(placed.cell)) {
      workspace_.Spend(kCellSteps);
      workspace_.unsettled().insert(placed.cell);
      tasks.push_back({placed, true});
      ForEachFormula(PrecedentsOf(placed).areas, [&](const PlacedCell& precedent) {
        // This does not rule out duplicates: two formulas can push the same precedent before it is
        // visited. The second task then finds it no longer new and is dropped.
        if (!is_new(precedent.cell)) return;
        workspace_.Spend(kCellSteps);
        tasks.push_back({precedent});
      });
    }
  }
}

// Goes by the tokens alone and evaluates nothing, so it also lists references that the formula may
// not reach, such as those in the unused branch of an IF.
Recalculation::Precedents Recalculation::PrecedentsOf(const PlacedCell& placed) {
  const model::Formula& own = *placed.cell->formula;
  Precedents precedents;
  if (const std::optional<TableSources> sources = SourcesOf(own, placed.address)) {
    for (const CellAddress cell : {sources->formula, sources->above, sources->left}) {
      precedents.areas.push_back({placed.sheet, {cell, cell}});
    }
  }
  // "A1:B2:C3" and "A1:INDEX(...)" also read the cells between their ends.
  bool has_range = false;
  std::unordered_set<const model::Formula*> definitions;
  for (std::vector<const model::Formula*> formulas = {&own}; !formulas.empty();) {
    const model::Formula& formula = *formulas.back();
    formulas.pop_back();
    workspace_.Spend(kVisitSteps + formula.tokens.size());
    for (const model::Token& token : formula.tokens) {
      precedents.clock |= ReadsClock(token);
      has_range |= token == model::Token(model::Operator::kRange);
      if (const auto* reference = std::get_if<model::Reference>(&token)) {
        // References inside a name are also resolved from the cell that uses it, hence `own` and
        // not `formula`.
        const Areas areas = workspace_.CellsOf(*reference, placed.sheet, Origin(own, placed.address));
        precedents.areas.insert(precedents.areas.end(), areas.begin(), areas.end());
      } else if (const auto* name = std::get_if<model::NamePtr>(&token)) {
        const model::Formula* definition = workspace_.Definition(**name);
        // Each definition is followed once, so names that refer to each other do not loop.
        if (definition && definitions.insert(definition).second) formulas.push_back(definition);
      }
    }
  }
  if (has_range) precedents.areas = BoundsBySheet(precedents.areas);
  return precedents;
}

void Recalculation::ForEachFormula(const Areas& areas, const std::function<void(const PlacedCell&)>& visit) {
  for (const Cells& cells : areas) {
    workspace_.ForEachHeld(cells, [&](CellAddress address, const model::Cell& cell) {
      // Cells without a formula have nothing to settle; IsStale finds changes to them through the
      // written areas.
      if (cell.formula) visit({cells.sheet, address, &cell});
    });
  }
}

// Needs the precedents to be settled. The tests that need no list of precedents come first, as
// gathering it costs steps.
bool Recalculation::IsStale(const PlacedCell& placed) {
  if (change_.everything || (change_.zeros_and_ones && IsZeroOrOne(placed.cell->value))) return true;
  const auto was_written = [&](const Cells& read) {
    return std::ranges::any_of(change_.cells, [&](const Cells& written) {
      return written.sheet == read.sheet && written.area.Intersects(read.area);
    });
  };
  const Precedents precedents = PrecedentsOf(placed);
  if ((change_.clock && precedents.clock) || was_written({placed.sheet, {placed.address, placed.address}}) ||
      std::ranges::any_of(precedents.areas, was_written)) {
    return true;
  }
  bool is_stale = false;
  ForEachFormula(precedents.areas, [&](const PlacedCell& precedent) {
    // A precedent missing here is one that still waits in a circle; it counts as not reached.
    const auto settled = settled_.find(precedent.cell);
    is_stale |= settled != settled_.end() && settled->second;
  });
  return is_stale;
}

void Recalculation::Refresh(const PlacedCell& placed) {
  if (std::optional<Value> result = ResultOf(placed)) {
    Store(*placed.cell, std::move(*result));
  } else {
    // The cell keeps its old value; a trial reports the failure through this flag to
    // TableResultOf.
    is_complete_ = false;
  }
}

std::optional<Value> Recalculation::ResultOf(const PlacedCell& placed) {
  const model::Formula& formula = *placed.cell->formula;
  if (formula.IsDataTable()) return TableResultOf(placed);
  // The cells of an array formula share one computation, found by the address of their formula. A
  // failure is stored too, so it is not tried again for each cell.
  const auto known = array_results_.find(&formula);
  const std::optional<Operand> result =
      known != array_results_.end() ? known->second : Compute(formula, placed.sheet, placed.address, workspace_);
  if (formula.array_area) array_results_.emplace(&formula, result);
  return result ? std::optional(ResultIn(placed.address, *result, formula, workspace_)) : std::nullopt;
}

std::optional<Value> Recalculation::TableResultOf(const PlacedCell& placed) {
  const model::Sheet& sheet = *placed.sheet;
  const std::optional<TableSources> sources = SourcesOf(*placed.cell->formula, placed.address);
  const model::Cell* source = sources ? sheet.FindCell(sources->formula) : nullptr;
  // A trial computes no data table itself, so trials never nest; the outer one becomes incomplete
  // instead.
  if (!source || mode_ == Mode::kTrial) return std::nullopt;
  const auto [row_input, column_input] = InputsOfTable(*placed.cell->formula);
  Recalculation trial(workspace_, {}, Mode::kTrial);
  for (const auto& [input, from] : {std::pair(row_input, sources->above), std::pair(column_input, sources->left)}) {
    if (!input) continue;
    const model::Cell* cell = sheet.FindCell(*input);
    if (!cell) return std::nullopt;
    const model::Cell* given = sheet.FindCell(from);
    trial.Store(*cell, given ? given->value : Value());
    trial.change_.cells.push_back({&sheet, {*input, *input}});
    // Counts the input cell as settled and reached: a formula in it does not overwrite the value
    // just put there, and the formulas that read it become stale.
    trial.settled_[cell] = true;
  }
  if (source->formula) trial.Settle({&sheet, sources->formula, source});
  if (!trial.is_complete_) return std::nullopt;
  // The result is copied out before `trial` is destroyed and the source cell gets its old value
  // back.
  return source->value.IsEmpty() ? Value(0.0) : source->value;
}

void Recalculation::Store(const model::Cell& cell, Value value) {
  auto& writable = const_cast<model::Cell&>(cell);
  // Saved before the write, since the destructor has nothing else to restore from.
  if (mode_ == Mode::kTrial) overwritten_.emplace_back(&writable, writable.value);
  writable.value = std::move(value);
}

}  // namespace excel::formula
