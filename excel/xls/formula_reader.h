#pragma once

#include <array>
#include <map>
#include <vector>

#include "excel/model/sheet.h"
#include "excel/xls/formula_links.h"
#include "excel/xls/memory_budget.h"
#include "excel/xls/record_reader.h"

namespace excel::xls {

// Turns the token bytes of one workbook into formulas.
class FormulaReader {
 public:
  // `budget` must outlive the reader.
  explicit FormulaReader(MemoryBudget& budget) : budget_(budget) {}

  // The tables that tokens point into. Fill them before any formula is read: as a name may refer to a later one,
  // keep the NAME records' formulas until the globals have ended.
  FormulaLinks& links() { return links_; }

  // Takes `size` bytes of tokens from the record, and then the array constants that follow them. `origin` is the cell
  // that the formula stands in; names, conditional rules and charts have none. What cannot be understood (a size of 0,
  // too) gives a formula without tokens. Throws only when the budget is spent.
  model::FormulaPtr Read(Record& record, size_t size, CellAddress origin = {});
  // A copy of the formula that fills the area.
  model::FormulaPtr AsArray(const model::Formula& formula, const Area& area);

 private:
  model::FormulaPtr Keep(model::Formula formula);

  MemoryBudget& budget_;
  FormulaLinks links_;
  // By column. Formulas that were filled down are equal, and share their tokens.
  std::array<model::FormulaPtr, kColumnCount> previous_;
};

// Gives the cells of one sheet their formulas, also those that stand in records of their own.
class CellFormulaReader {
 public:
  CellFormulaReader(FormulaReader& formulas, model::Sheet& sheet) : formulas_(formulas), sheet_(sheet) {}

  // The rest of the FORMULA record of a cell within the sheet, from the size of its tokens on.
  void ReadCell(CellAddress cell, Record& record);
  // A whole SHRFMLA, ARRAY or TABLE record.
  void ReadGroup(Record& record);
  // At the end of the sheet: the cells that only point to such a record get its formula.
  void Finish();

 private:
  struct Member {
    CellAddress cell;
    CellAddress group;
  };

  FormulaReader& formulas_;
  model::Sheet& sheet_;
  CellAddress last_cell_;
  std::map<CellAddress, model::FormulaPtr> groups_;
  std::vector<Member> members_;
};

}  // namespace excel::xls
