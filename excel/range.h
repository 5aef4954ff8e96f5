#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/border.h"
#include "excel/constants.h"
#include "excel/document.h"
#include "excel/font.h"
#include "excel/format_condition.h"
#include "excel/formula/print.h"

namespace excel {

class Interior {
 public:
  Interior(SheetLink link, const Area& area) : link_(std::move(link)), area_(area) {}

  int ColorIndex() const;
  // kNone and 0 remove the fill.
  void SetColorIndex(int color) const;

 private:
  SheetLink link_;
  Area area_;
};

// A cell's comment as it was when it was asked for.
class Comment {
 public:
  explicit Comment(model::Comment comment) : comment_(std::move(comment)) {}

  std::string Text() const { return comment_.text; }
  bool Visible() const { return comment_.visible; }
  bool AutoSize() const { return comment_.auto_size; }

 private:
  model::Comment comment_;
};

// Cells of a worksheet. A read answers for the top left cell; a write changes all.
class Range {
 public:
  Range(SheetLink link, const Area& area) : link_(std::move(link)), area_(area) {}

  // Makes the top left cell the active one. The sheet must be the active sheet.
  void Select() const;
  int Count() const { return area_.Rows() * area_.Columns(); }
  const Area& Address() const { return area_; }

  std::string Text() const;
  std::string Formula() const { return Entry(formula::Notation::kA1); }
  // The number typed into the first cell; none for a formula, a text or nothing.
  std::optional<double> TypedNumber() const;
  std::string FormulaR1C1() const { return Entry(formula::Notation::kR1C1); }
  // Takes the entry as typed: a number, a date, a text, a formula or nothing. The cell keeps its format.
  void SetFormula(std::string_view entry) const;

  std::string NumberFormatLocal() const { return Style().number_format; }
  void SetNumberFormatLocal(std::string_view code) const;
  excel::Font Font() const;
  // The font that the cell is drawn in: its own, changed by the first of its conditional formats that holds.
  model::Font DisplayedFont() const;
  excel::Interior Interior() const { return {link_, area_}; }
  Border Borders(BorderIndex index) const { return {link_, area_, index}; }
  int HorizontalAlignment() const;
  // Also takes the numbers of Excel's first versions, such as 2 for left.
  void SetHorizontalAlignment(int alignment) const;
  int VerticalAlignment() const;

  bool MergeCells() const { return link_.sheet().FindMerge(area_.first) != nullptr; }
  Range MergeArea() const;
  // Takes in the merged areas that it touches. The first entry is kept, and the top left cell's format but for lines.
  void Merge() const;

  // In digits of the default font; 0 when hidden.
  double ColumnWidth() const;
  void SetColumnWidth(double width) const;
  // In points; 0 when hidden.
  double RowHeight() const;
  void SetRowHeight(double height) const;
  // Of whole rows: shifts them down. The new rows take the format of the row above.
  void Insert() const;

  excel::Comment Comment() const;
  int FormatConditionCount() const { return static_cast<int>(Rules().size()); }
  FormatCondition FormatConditions(int position) const;
  std::string PhoneticText(int position) const;
  bool PhoneticVisible() const;

 private:
  const model::CellStyle& Style() const { return link_.book().StyleAt(link_.sheet(), area_.first); }
  model::Value Value() const;
  std::string Entry(formula::Notation notation) const;
  std::vector<const model::ConditionalRule*> Rules() const;

  SheetLink link_;
  Area area_;
};

}  // namespace excel
