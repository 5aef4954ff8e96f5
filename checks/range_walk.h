#pragma once

#include <functional>

#include "checks/mismatch_list.h"
#include "checks/rules.h"
#include "checks/workbook_pair.h"

namespace checks {

using excel::Area;
using excel::CellAddress;

// The active cells of the two instances.
struct CellPair {
  // Whether `read` gives different values for the two.
  template <typename Read>
  bool DifferIn(Read read) const {
    return Differ(std::invoke(read, key), std::invoke(read, user));
  }

  excel::Range key;
  excel::Range user;
  // The cell that the walk has come to.
  CellAddress address;
};

using CellTest = std::function<bool(const CellPair&)>;

enum class OnFailure {
  // A failing selection is skipped, and a cell whose test fails is listed.
  kListCell,
  kThrow,
};

// Walks the range column by column, selects each cell in both workbooks and lists those for which the test holds.
MismatchList ListCells(WorkbookPair& books, Area range, const CellTest& test, OnFailure rule = OnFailure::kListCell);

// Lists the cells for which `read` gives different values, or fails.
template <typename Read>
MismatchList ListDiffering(WorkbookPair& books, Area range, Read read) {
  return ListCells(books, range, [&](const CellPair& cells) { return cells.DifferIn(read); });
}

}  // namespace checks
