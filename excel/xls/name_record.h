#pragma once

#include <span>
#include <string_view>

#include "excel/model/book.h"
#include "excel/xls/formula_reader.h"
#include "excel/xls/formula_writer.h"

namespace excel::xls {

// The hidden name of a sheet that tells which cells its auto filter covers.
inline constexpr std::string_view kFilterName = "_FilterDatabase";

// From all the NAME records of a workbook; `sheets` are those of its BOUNDSHEET records. Also tells `formulas` of them.
std::vector<model::DefinedName> ReadNames(std::vector<Record> records, std::span<const model::SheetId> sheets,
                                          FormulaReader& formulas);

void WriteNames(const model::Book& book, const FormulaWriter& formulas, RecordWriter& out);

}  // namespace excel::xls
