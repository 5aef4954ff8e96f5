/*
 * Writes an area out as absolute A1 text and has the formula parser turn that into a reference.
 */
#include "resources/practice/references.h"

#include "excel/formula/parse.h"

namespace practice {

model::FormulaPtr ReferenceTo(const Canvas& canvas, const excel::Area& area) {
  const auto absolute = [](excel::CellAddress cell) {
    return "$" + excel::ColumnLetters(cell.column) + "$" + std::to_string(cell.row + 1);
  };
  // Rows count from 0, so row 3 of column B gives "$B$4"; a single cell gets no colon.
  const std::string cells = absolute(area.first) + (area.first == area.last ? "" : ":" + absolute(area.last));
  return excel::formula::Parse("'" + canvas.sheet.name + "'!" + cells, {canvas.book});
}

}  // namespace practice
