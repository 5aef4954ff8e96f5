#pragma once

#include <functional>
#include <string>

#include "excel/model/book.h"
#include "excel/model/grid.h"
#include "excel/xls/font_record.h"
#include "excel/xls/record_writer.h"

namespace excel::xls {

// The tables of the workbook that charts and comments add to: so sheets are put together before the globals.
struct ChartTables {
  const model::Book& book;
  FontTable& fonts;
  std::function<uint16_t(const std::string& code)> number_format;
  // Tokens without their size, as those of a defined name.
  std::function<Bytes(const model::Formula& formula)> formula;
};

// Each writes a whole substream, from its BOF to its EOF. They throw when the series do not go together.
void WriteChartSheet(const model::Sheet& sheet, const ChartTables& tables, RecordWriter& out);
void WriteEmbeddedChart(const model::Chart& chart, const model::Box& box, const ChartTables& tables, RecordWriter& out);

}  // namespace excel::xls
