/*
 * Joins tasks into one graded item, list by list and in order, and makes references for a canvas.
 */
#include "resources/practice/task.h"

#include "excel/formula/references.h"

namespace practice {

model::FormulaPtr Canvas::ReferenceTo(const excel::Area& area) const {
  // Goes by the sheet's id, so no sheet name has to be quoted or parsed.
  return excel::formula::MakeReference({{sheet.id, area}});
}

Task operator+(Task first, const Task& second) {
  const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  append(first.wording, second.wording);
  append(first.changes, second.changes);
  append(first.preparations, second.preparations);
  // The numbers are taken over unchanged, so both tasks must already count by the final list.
  append(first.affects, second.affects);
  return first;
}

}  // namespace practice
