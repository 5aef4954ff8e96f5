#pragma once

#include "excel/model/book.h"
#include "excel/xls/font_record.h"
#include "excel/xls/format_record.h"
#include "excel/xls/formula_writer.h"
#include "excel/xls/string_writer.h"

namespace excel::xls {

// The tables of a workbook that its sheets add to. They are written once all sheets are.
struct WorkbookTables {
  const model::Book& book;
  FontTable fonts;
  FormatTable formats;
  SharedStringWriter strings{fonts};
  FormulaWriter formulas{book};
};

// The records of a worksheet or a chart sheet, from its BOF to its EOF. Throws for a sheet of another kind.
RecordWriter EncodeSheet(const model::Sheet& sheet, WorkbookTables& tables);

}  // namespace excel::xls
