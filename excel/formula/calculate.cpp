/*
 * Evaluates single formulas and recalculates those of a book within a budget of steps. The public
 * functions give their work to WithinSteps, which makes a Workspace; when the steps run out,
 * OutOfWork ends the work there and goes no further. The recalculations differ in the options they
 * give Recalculation, and in which cells they settle and in what order. The order matters, since
 * the cells settled first are the likeliest to be reached within the budget.
 */
#include "excel/formula/calculate.h"

#include <algorithm>
#include <utility>

#include "excel/formula/evaluation/evaluator.h"
#include "excel/formula/evaluation/recalculation.h"

namespace excel::formula {
namespace {

// A workbook is recalculated once, and may take some tenths of a second for it; cells are written again and again.
// The formulas that are left when the steps are used up keep their results.
constexpr size_t kStepsForWorkbook = 20'000'000;
constexpr size_t kStepsForCell = 1'000'000;

std::vector<PlacedCell> FormulaCells(const model::Book& book, Workspace& workspace) {
  std::vector<PlacedCell> cells;
  for (const model::Sheet& sheet : book.sheets) {
    for (const auto& [index, row] : sheet.rows) {
      // Looking for formulas costs steps too, so a big book can use up a small budget here.
      workspace.Spend(1 + row.cells.size());
      for (const model::Cell& cell : row.cells) {
        // The pointers lead into the book, whose sheets, rows and cells must stay in place while
        // the list is used.
        if (cell.formula) cells.push_back({&sheet, {index, cell.column}, &cell});
      }
    }
  }
  return cells;
}

// Sees just the formula's own tokens, not what its references and names lead to.
bool CallsClock(const model::FormulaPtr& formula, Workspace& workspace) {
  if (!formula) return false;
  workspace.Spend(formula->tokens.size());
  return std::ranges::any_of(formula->tokens, ReadsClock);
}

template <typename Work>
void WithinSteps(const model::Book& book, LocalTime now, size_t steps, Work work) {
  Workspace workspace(book, now, steps);
  try {
    work(workspace);
  } catch (const OutOfWork&) {
    // What has been computed so far holds.
  }
}

}  // namespace

std::optional<model::Value> Evaluate(const model::Formula& formula, const Site& site, LocalTime now) {
  // Stays empty if nothing is computed or the steps run out before the assignment.
  std::optional<model::Value> value;
  WithinSteps(site.book, now, kStepsForCell, [&](Workspace& workspace) {
    if (const std::optional<Operand> result = Compute(formula, site.sheet, site.cell, workspace)) {
      value = ResultIn(site.cell, *result, formula, workspace);
    }
  });
  return value;
}

void RecalculateTimeDependents(model::Book& book, LocalTime now) {
  WithinSteps(book, now, kStepsForWorkbook, [&](Workspace& workspace) {
    const std::vector<PlacedCell> cells = FormulaCells(book, workspace);
    // A formula can reach the clock through a name without a clock token of its own, so names are
    // looked at too.
    bool uses_clock =
        std::ranges::any_of(book.names, [&](const auto& name) { return CallsClock(name.formula, workspace); });
    Recalculation recalculation(workspace, {.clock = true});
    for (const PlacedCell& placed : cells) {
      if (!CallsClock(placed.cell->formula, workspace)) continue;
      uses_clock = true;
      recalculation.Settle(placed);
    }
    // Without any use of the clock nothing can depend on it, which spares the pass over all
    // formulas.
    if (!uses_clock) return;
    for (const PlacedCell& placed : cells) recalculation.Settle(placed);
  });
}

void RecalculateFrom(model::Book& book, model::SheetId sheet, CellAddress cell, LocalTime now) {
  const model::Sheet* home = book.FindSheet(sheet);
  if (!home) return;
  WithinSteps(book, now, kStepsForCell, [&](Workspace& workspace) {
    Recalculation recalculation(workspace, {.cells = {{home, {cell, cell}}}});
    const model::Cell* written = home->FindCell(cell);
    // The written cell comes first, before the search through the book spends steps.
    if (written && written->formula) recalculation.Settle({home, cell, written});
    for (const PlacedCell& placed : FormulaCells(book, workspace)) recalculation.Settle(placed);
  });
}

void RecalculateZerosAndOnes(model::Book& book, LocalTime now) {
  WithinSteps(book, now, kStepsForWorkbook, [&](Workspace& workspace) {
    Recalculation recalculation(workspace, {.zeros_and_ones = true});
    for (const PlacedCell& placed : FormulaCells(book, workspace)) {
      if (IsZeroOrOne(placed.cell->value)) recalculation.Settle(placed);
    }
  });
}

void RecalculateAll(model::Book& book, LocalTime now) {
  WithinSteps(book, now, kStepsForWorkbook, [&](Workspace& workspace) {
    Recalculation recalculation(workspace, {.everything = true});
    for (const PlacedCell& placed : FormulaCells(book, workspace)) recalculation.Settle(placed);
  });
}

}  // namespace excel::formula
