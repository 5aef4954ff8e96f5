#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/model/dates.h"
#include "excel/model/sheet.h"

namespace excel::model {

struct DefinedName {
  // A built-in name is spelt out: "Print_Area", "_FilterDatabase".
  std::string name;
  // The sheet that the name belongs to; empty for a name of the whole workbook.
  std::optional<SheetId> scope;
  bool hidden = false;
  FormulaPtr formula;
};

// A workbook as plain data: what the reader makes, the writer takes and the object model answers from.
struct Book {
  // Adds an empty worksheet at the end. References to sheets stay good while others come and go.
  Sheet& AddSheet(std::string name);
  // Nothing where there is no such sheet. The letter case of names does not count.
  const Sheet* FindSheet(SheetId id) const;
  const Sheet* FindSheet(std::string_view name) const;
  Sheet* FindSheet(SheetId id);
  Sheet* FindSheet(std::string_view name);

  const CellStyle& StyleAt(const Sheet& sheet, CellAddress cell) const { return styles[sheet.StyleAt(cell)]; }
  // Gives each cell of the area the style that `change` makes of its present one.
  void Restyle(Sheet& sheet, const Area& area, const std::function<void(CellStyle&)>& change);

  std::list<Sheet> sheets;
  SheetId active_sheet = 0;
  SheetId next_sheet_id = 0;
  // Every StyleIndex of the workbook lies within. The first is the default style, and its font the default font.
  std::vector<CellStyle> styles = {CellStyle{}};
  Palette palette = kDefaultPalette;
  std::vector<DefinedName> names;
  DateSystem date_system = DateSystem::k1900;
  // LibreOffice stores 0 as the result of a formula that gives a text or FALSE, and 1 for TRUE. It also leaves out the
  // categories of a series on the secondary axes.
  bool saved_by_libreoffice = false;
};

}  // namespace excel::model
