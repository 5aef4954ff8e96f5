#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "excel/model/address.h"
#include "excel/model/chart.h"
#include "excel/model/drawing.h"
#include "excel/model/formula.h"
#include "excel/model/style.h"
#include "excel/model/value.h"

namespace excel::model {

struct Cell {
  uint16_t column = 0;
  StyleIndex style = 0;
  // The constant, or the formula's last result.
  Value value;
  FormulaPtr formula;
};

struct Row {
  // In twips; the sheet's default when empty. A hidden row keeps the height that it would have.
  std::optional<int> height;
  // Set by hand rather than fitted to the content.
  bool custom_height = false;
  bool hidden = false;
  // Of the cells that the row does not hold.
  std::optional<StyleIndex> style;
  // In the order of their columns.
  std::vector<Cell> cells;
};

struct Column {
  // In 1/256 of the width of a digit of the default font, padding included.
  int width = 0;
  bool hidden = false;
  StyleIndex style = 0;
};

// All but the first two came with Excel 2007, and are only read.
enum class RuleType : uint8_t { kCellValue = 1, kExpression, kColorScale, kDataBar, kTop10, kIconSet };
enum class RuleOperator : uint8_t {
  kNone,
  kBetween,
  kNotBetween,
  kEqual,
  kNotEqual,
  kGreater,
  kLess,
  kGreaterOrEqual,
  kLessOrEqual
};

// An attribute that the rule leaves as the cell has it is empty.
struct ConditionalRule {
  RuleType type = RuleType::kCellValue;
  RuleOperator comparison = RuleOperator::kNone;
  FormulaPtr formula1;
  FormulaPtr formula2;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<ColorIndex> font_color;
};

struct ConditionalFormat {
  std::vector<Area> areas;
  std::vector<ConditionalRule> rules;
};

enum class FilterOperator : uint8_t { kLess = 1, kEqual, kLessOrEqual, kGreater, kNotEqual, kGreaterOrEqual };

struct FilterCondition {
  FilterOperator comparison = FilterOperator::kEqual;
  // Empty where the condition asks for blank cells, or for all others.
  Value operand;
};

struct ColumnFilter {
  FilterCondition first;
  std::optional<FilterCondition> second;
  // Whether one condition is enough.
  bool either = false;
};

// The rows that a filter keeps out are simply hidden.
struct AutoFilter {
  Area area;
  // By the column's place in the area, from 0.
  std::map<int, ColumnFilter> filters;
};

// A4, upright. Margins are in inches.
struct PageSetup {
  double left_margin = 0.75;
  double right_margin = 0.75;
  double top_margin = 1;
  double bottom_margin = 1;
  std::string footer;
};

enum class SheetKind { kWorksheet, kChart, kMacro, kDialog };
enum class Visibility : uint8_t { kVisible, kHidden, kVeryHidden };

struct Sheet {
  // Nothing where the sheet holds no such cell.
  const Cell* FindCell(CellAddress address) const;
  // Makes the cell, with the style that its place had, if need be. That may move the other cells of its row.
  Cell& CellAt(CellAddress address);
  // Also of a place without a cell: there the row or else the column gives the style.
  StyleIndex StyleAt(CellAddress address) const;
  // Nothing where the cell is not merged.
  const Area* FindMerge(CellAddress address) const;

  SheetId id = 0;
  std::string name;
  SheetKind kind = SheetKind::kWorksheet;
  Visibility visibility = Visibility::kVisible;

  std::map<int, Row> rows;
  std::map<int, Column> columns;
  int default_row_height = 270;
  // In the unit of Column::width; when empty, `base_column_width` digits and the padding.
  std::optional<int> default_column_width;
  int base_column_width = 8;

  std::vector<Area> merges;
  std::vector<ConditionalFormat> conditional_formats;
  std::optional<AutoFilter> auto_filter;
  std::map<CellAddress, Comment> comments;
  // Where phonetic guides are shown.
  std::vector<Area> visible_phonetics;

  std::vector<ChartObject> chart_objects;
  // The chart that a chart sheet is.
  std::optional<Chart> chart;

  CellAddress active_cell;
  PageSetup page;
};

}  // namespace excel::model
