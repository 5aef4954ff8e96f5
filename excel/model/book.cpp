/*
 * Finds and adds sheets and gives cells new styles. A cell holds only an index into the workbook's
 * shared style table, so restyling it means finding or adding an entry and pointing the cell at
 * that.
 */
#include "excel/model/book.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "excel/model/error.h"
#include "excel/model/text.h"

namespace excel::model {
namespace {

StyleIndex FindOrAdd(std::vector<CellStyle>& styles, CellStyle style) {
  const size_t index = std::ranges::find(styles, style) - styles.begin();
  // Tested before adding, so that the index of a new style still fits a StyleIndex.
  if (index > std::numeric_limits<StyleIndex>::max()) throw Error("셀 서식이 너무 많습니다");
  if (index == styles.size()) styles.push_back(std::move(style));
  return static_cast<StyleIndex>(index);
}

}  // namespace

Sheet& Book::AddSheet(std::string name) {
  // The counter only rises here, so this method does not give a removed sheet's id to a new one.
  return sheets.emplace_back(Sheet{.id = next_sheet_id++, .name = std::move(name)});
}

const Sheet* Book::FindSheet(SheetId id) const {
  const auto sheet = std::ranges::find(sheets, id, &Sheet::id);
  return sheet == sheets.end() ? nullptr : &*sheet;
}

const Sheet* Book::FindSheet(std::string_view name) const {
  const auto sheet = std::ranges::find_if(sheets, [&](const Sheet& one) { return EqualsIgnoringCase(one.name, name); });
  return sheet == sheets.end() ? nullptr : &*sheet;
}

Sheet* Book::FindSheet(SheetId id) { return const_cast<Sheet*>(std::as_const(*this).FindSheet(id)); }

Sheet* Book::FindSheet(std::string_view name) { return const_cast<Sheet*>(std::as_const(*this).FindSheet(name)); }

void Book::Restyle(Sheet& sheet, const Area& area, const std::function<void(CellStyle&)>& change) {
  ForEachCell(area, [&](CellAddress address) {
    Cell& cell = sheet.CellAt(address);
    // Works on a copy: other cells may share the entry, and adding a style can move the table in
    // memory.
    CellStyle style = styles[cell.style];
    change(style);
    cell.style = FindOrAdd(styles, std::move(style));
  });
}

}  // namespace excel::model
