#include "checks/range_walk.h"

namespace checks {

MismatchList ListCells(WorkbookPair& books, Area range, const CellTest& test, OnFailure rule) {
  const bool strict = rule == OnFailure::kThrow;
  const auto run = [&](auto step) { strict ? step() : SkipIfFailing(step); };

  MismatchList list;
  excel::ForEachCell(range, [&](CellAddress cell) {
    for (const excel::Worksheet* sheet : {&books.KeySheet, &books.UserSheet}) {
      run([&] { sheet->Select(); });
      run([&] { sheet->Range(cell).Select(); });
    }
    const auto listed = [&] { return test({books.KeyApp.ActiveCell(), books.UserApp.ActiveCell(), cell}); };
    if (strict ? listed() : HoldsOrFails(listed)) list.cells.push_back(cell);
  });
  return list;
}

}  // namespace checks
