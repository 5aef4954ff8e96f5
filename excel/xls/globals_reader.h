#pragma once

#include <vector>

#include "excel/model/book.h"
#include "excel/xls/font_record.h"
#include "excel/xls/format_record.h"
#include "excel/xls/formula_reader.h"
#include "excel/xls/memory_budget.h"

namespace excel::xls {

// What the first substream of a file says of the whole workbook, and the tables that its sheets point into.
struct Globals {
  // An XF that the file lacks gives the default style.
  model::StyleIndex StyleOf(uint32_t xf) const {
    return static_cast<model::StyleIndex>(xf + 1 < book.styles.size() ? xf + 1 : 0);
  }

  // Its sheets are still empty.
  model::Book book;
  // Where in the stream each sheet of the book starts.
  std::vector<size_t> sheet_offsets;
  FontTable fonts;
  FormatTable formats;
  std::vector<model::Value> strings;
  MemoryBudget budget;
  FormulaReader formulas{budget};
};

// Reads from after the first BOF up to and including its EOF.
void ReadGlobals(RecordReader& stream, Globals& globals);

}  // namespace excel::xls
