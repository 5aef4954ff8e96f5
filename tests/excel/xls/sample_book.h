#pragma once

#include "excel/model/book.h"

namespace excel::xls {

// A workbook with something of all that the writer stores, charts and comments apart.
model::Book MakeSampleBook();

// What a grading can see of a workbook, one fact a line, however its file numbers the styles.
std::string Describe(const model::Book& book);

}  // namespace excel::xls
