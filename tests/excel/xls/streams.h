#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "excel/model/error.h"
#include "excel/xls/reader.h"
#include "excel/xls/record_writer.h"

// Workbooks put together record by record, for what our own writer never writes.
namespace excel::xls {

using Records = std::vector<std::pair<RecordType, Fields>>;

// "01 ff" as bytes; blanks do not count.
Fields Hex(std::string_view digits);

// A workbook with these records in its globals, and so many sheets that all point to the one substream `sheet`.
Bytes MakeStream(const Records& globals, const Records& sheet, int sheet_count = 1);
inline model::Book ReadRecords(const Records& globals, const Records& sheet) {
  return ReadWorkbookStream(MakeStream(globals, sheet), "");
}

// The cell's value; empty where there is no cell.
model::Value ValueAt(const model::Sheet& sheet, std::string_view address);

inline auto RefusedWith(const std::string& reason) { return testing::ThrowsMessage<Error>(testing::HasSubstr(reason)); }

}  // namespace excel::xls
