#pragma once

#include "excel/model/book.h"

namespace excel {

// Inserts a row above `row`, with the height and the cell formats of the row before it. The rows below move down with
// all that lies on them. The formulas of cells and names follow; those of rules and charts stay as they are.
// Throws when the sheet's last row is in use.
void InsertRow(model::Book& book, model::Sheet& sheet, int row);

}  // namespace excel
