#pragma once

#include "excel/model/book.h"
#include "excel/xls/chart_writer.h"
#include "excel/xls/record_writer.h"

namespace excel::xls {

// The MSODRAWINGGROUP record of the globals, which stands just before the SST; nothing when no sheet has a shape.
void WriteDrawingGroup(const model::Book& book, RecordWriter& out);

// The arrows of a worksheet's auto filter, its chart objects and its comments with their NOTE records. They stand
// between the cells and WINDOW2. A comment without an anchor gets the usual place beside its cell.
void WriteDrawings(const model::Sheet& sheet, const ChartTables& tables, RecordWriter& out);

}  // namespace excel::xls
