#pragma once

#include <optional>

#include "excel/model/book.h"
#include "excel/xls/record_writer.h"

namespace excel::xls {

// The cells of a sheet's auto filter, which only a hidden name tells.
std::optional<Area> FindFilterArea(const model::Book& book, model::SheetId sheet);
// Gives each sheet with an auto filter that name, in the place of any that it has.
void DefineFilterNames(model::Book& book);

// Takes an AUTOFILTER record.
void ReadColumnFilter(Record record, model::AutoFilter& filter);
// The FILTERMODE, AUTOFILTERINFO and AUTOFILTER records.
void WriteAutoFilter(const model::AutoFilter& filter, RecordWriter& out);

}  // namespace excel::xls
