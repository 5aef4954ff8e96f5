#include "checks/range_walk.h"

namespace checks {
namespace {

// Without an active cell, one whose every read fails: a test that reads only the other workbook still gets its answer.
excel::Range ActiveCell(const excel::Application& app) {
  try {
    return app.ActiveCell();
  } catch (const excel::Error&) {
    return {excel::SheetLink({}, 0), {}};
  }
}

}  // namespace

MismatchList ListCells(WorkbookPair& books, Area range, const CellTest& test, OnFailure rule) {
  const bool strict = rule == OnFailure::kThrow;
  const auto run = [&](auto step) { strict ? step() : SkipIfFailing(step); };

  MismatchList list;
  excel::ForEachCell(range, [&](CellAddress cell) {
    for (const excel::Worksheet* sheet : {&books.KeySheet, &books.UserSheet}) {
      run([&] { sheet->Select(); });
      run([&] { sheet->Range(cell).Select(); });
    }
    const auto listed = [&] { return test({ActiveCell(books.KeyApp), ActiveCell(books.UserApp), cell}); };
    if (strict ? listed() : HoldsOrFails(listed)) list.cells.push_back(cell);
  });
  return list;
}

}  // namespace checks
