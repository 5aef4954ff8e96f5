#pragma once

#include <vector>

#include "excel/model/formula.h"
#include "excel/xls/formula_links.h"
#include "excel/xls/record_reader.h"

namespace excel::xls {

// The tokens that the bytes stand for in the cell `origin`; `extra` is at the array constants that follow the bytes.
// Throws unless they are all understood and make exactly one operand.
std::vector<model::Token> DecodeTokens(ByteView bytes, Record& extra, FormulaLinks& links, CellAddress origin);

}  // namespace excel::xls
