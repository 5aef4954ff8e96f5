#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "excel/constants.h"
#include "excel/document.h"
#include "excel/font.h"

namespace excel {

class Interior {
 public:
  int ColorIndex() const;
};

class Border {
 public:
  int LineStyle() const;
  int Weight() const;
};

class Comment {
 public:
  std::string Text() const;
  bool Visible() const;
  bool AutoSize() const;
};

// One rule of a cell's conditional formats. Its formulas are relative to the sheet's active cell.
class FormatCondition {
 public:
  int Type() const;
  int Operator() const;
  std::string Formula1() const;
  std::string Formula2() const;
  excel::Font Font() const;
};

// Cells of a worksheet. A read answers for the top left cell; a write changes all.
class Range {
 public:
  Range(SheetLink link, const Area& area) : link_(std::move(link)), area_(area) {}

  // Makes the top left cell the active one. The sheet must be the active sheet.
  void Select() const;
  int Count() const;

  std::string Text() const;
  std::string Formula() const;
  std::string FormulaR1C1() const;
  // Takes the entry as typed: a number, a date, a text, a formula or nothing. The cell keeps its format.
  void SetFormula(std::string_view entry) const;

  excel::Font Font() const;
  excel::Interior Interior() const;
  Border Borders(BorderIndex index) const;
  int HorizontalAlignment() const;
  int VerticalAlignment() const;
  bool MergeCells() const;
  Range MergeArea() const;

  // In digits of the default font; 0 when hidden.
  double ColumnWidth() const;
  void SetColumnWidth(double width) const;
  // In points; 0 when hidden.
  double RowHeight() const;
  void SetRowHeight(double height) const;

  excel::Comment Comment() const;
  int FormatConditionCount() const;
  FormatCondition FormatConditions(int position) const;
  std::string PhoneticText(int position) const;
  bool PhoneticVisible() const;

 private:
  SheetLink link_;
  Area area_;
};

}  // namespace excel
