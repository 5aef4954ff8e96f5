#pragma once

#include <optional>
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

// "Sheet1!$B$3:$B$9", or the union of several such in parentheses. There must be at least one area.
model::FormulaPtr MakeReference(const std::vector<SheetArea>& areas);

// The areas of a formula that is a reference, a union of references or a name for such. Empty for any other formula,
// and where a reference is lost or leads to another workbook.
std::optional<std::vector<SheetArea>> ReferencedAreas(const model::Formula& formula, const Site& site);

// Adjusts the formulas of cells and names for a row that is about to be inserted above `row` of the sheet.
// Call it first, then move the cells.
void AdjustForInsertedRow(model::Book& book, model::SheetId sheet, int row);

}  // namespace excel::formula
