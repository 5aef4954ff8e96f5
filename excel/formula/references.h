#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "excel/formula/site.h"

namespace excel::formula {

struct SheetArea {
  model::SheetId sheet = model::kLostSheet;
  Area area;

  bool operator==(const SheetArea&) const = default;
};

// The cell that the formula's relative references count from when it stands in `cell`.
CellAddress Origin(const model::Formula& formula, CellAddress cell);

CellAddress Resolve(const model::Corner& corner, CellAddress origin);
// With its corners in order.
Area Resolve(const model::Reference& reference, CellAddress origin);

// The corner that means `cell` in a formula that counts from `origin`.
model::Corner MakeCorner(CellAddress cell, bool relative_row, bool relative_column, CellAddress origin);

// Nothing where the workbook has no such name.
const model::DefinedName* FindName(const model::Book& book, std::string_view text, std::optional<model::SheetId> scope);

// "Sheet1!$B$3:$B$9", or the union of several such in parentheses. There must be at least one area.
model::FormulaPtr MakeReference(const std::vector<SheetArea>& areas);

// The areas of a formula that is a reference, a union of references or a name for such. Empty for any other formula,
// and where a reference is lost or leads to another workbook.
std::optional<std::vector<SheetArea>> ReferencedAreas(const model::Formula& formula, const Site& site);

// The cells into which a data table puts the values above it and those to its left. It may lack either.
struct TableInputs {
  std::optional<CellAddress> row;
  std::optional<CellAddress> column;
};
// Both are empty unless the formula is a data table whose input cells are all there.
TableInputs InputsOfTable(const model::Formula& formula);

// Adjusts the formulas of cells and names for a row that is about to be inserted above `row` of the sheet.
// Call it first, then move the cells.
void AdjustForInsertedRow(model::Book& book, model::SheetId sheet, int row);

}  // namespace excel::formula
