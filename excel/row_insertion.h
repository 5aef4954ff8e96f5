#pragma once

#include "excel/model/book.h"

namespace excel {

// Inserts a row above `row`, with the height and the cell formats of the row before it. Whatever is tied to the rows
// below moves down with them. Throws when that would push something off the sheet.
void InsertRow(model::Book& book, model::Sheet& sheet, int row);

}  // namespace excel
