#pragma once

#include "excel/model/book.h"

namespace resources {

// The blank deduction report: one sheet with the title block, the score table and its chart, and the head of the
// deduction table.
excel::model::Book ReportTemplate();

}  // namespace resources
