#pragma once

#include <string>

#include "excel/document.h"
#include "excel/font.h"

namespace excel {

// One rule of a cell's conditional formats. Its formulas are relative to the sheet's active cell.
class FormatCondition {
 public:
  FormatCondition(SheetLink link, model::ConditionalRule rule) : link_(std::move(link)), rule_(std::move(rule)) {}

  int Type() const { return static_cast<int>(rule_.type); }
  // An expression rule has none.
  int Operator() const;
  std::string Formula1() const;
  // Only a rule with two bounds has one.
  std::string Formula2() const;
  excel::Font Font() const { return {rule_, link_.book().palette}; }

  // Whether the rule holds for the cell. One that cannot be evaluated does not.
  bool HoldsAt(CellAddress cell) const;
  // Gives the font what the rule sets.
  void ApplyTo(model::Font& font) const;

 private:
  std::string Printed(const model::FormulaPtr& formula) const;

  SheetLink link_;
  model::ConditionalRule rule_;
};

}  // namespace excel
