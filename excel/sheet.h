#pragma once

#include <string>
#include <string_view>

#include "excel/chart.h"
#include "excel/document.h"
#include "excel/range.h"

namespace excel {

class Worksheet;

// A sheet of any kind.
class Sheet {
 public:
  explicit Sheet(SheetLink link) : link_(std::move(link)) {}

  std::string Name() const;
  // Refuses a name that Excel would not take, or that another sheet has.
  void SetName(std::string name) const;
  // The position among all sheets.
  int Index() const;
  int Type() const;
  int Visible() const;
  void Show() const;
  // Makes it the active sheet; a hidden one refuses.
  void Select() const;
  // The last visible sheet refuses.
  void Delete() const;

  Worksheet AsWorksheet() const;
  Chart AsChart() const;

  // What the sheet and its workbook hold, for drawing it.
  const model::Sheet& Contents() const { return link_.sheet(); }
  const model::Book& Workbook() const { return link_.book(); }

 protected:
  SheetLink link_;
};

class Worksheet : public Sheet {
 public:
  using Sheet::Sheet;

  excel::Range Range(const Area& area) const;
  excel::Range Range(CellAddress cell) const { return Range(Area{cell, cell}); }
  excel::Range Range(std::string_view address) const { return Range(ParseArea(address)); }
  // A whole row, a whole column.
  excel::Range Rows(int position) const;
  excel::Range Columns(int position) const;

  ChartObject ChartObjects(int position) const;

  // The first criterion of a column of the auto filter, such as ">=80".
  std::string FilterCriteria1(int field) const;

  // The result of a formula in A1 notation, as if it stood in the sheet's active cell.
  model::Value Evaluate(std::string_view formula) const;
};

}  // namespace excel
