#pragma once

#include <functional>
#include <string>

#include "excel/model/chart.h"
#include "excel/xls/font_record.h"
#include "excel/xls/memory_budget.h"
#include "excel/xls/record_reader.h"

namespace excel::xls {

// What the numbers in a chart's records stand for in its workbook, and what the workbook may still take.
struct ChartLookups {
  const FontTable& fonts;
  MemoryBudget& budget;
  std::function<std::string(uint16_t number)> number_format;
  // From tokens without their size, as those of a defined name.
  std::function<model::FormulaPtr(ByteView tokens)> formula;
};

// Reads a chart sheet or an embedded chart from after its BOF, and leaves its EOF as the stream's next record.
model::Chart ReadChart(RecordReader& stream, const ChartLookups& lookups);

}  // namespace excel::xls
