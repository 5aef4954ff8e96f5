#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "excel/model/book.h"

namespace excel::formula {

// Thrown where a formula needs what is not here: an unknown function, another workbook, or its own result.
struct CannotEvaluate {};
// Thrown when the work that was allowed has been done.
struct OutOfWork {};

struct Cells {
  const model::Sheet* sheet = nullptr;
  Area area;
};

// The workbook as one calculation sees it. All that takes time or memory is paid for here, in steps of about the time
// that looking at a cell takes, or of a few bytes.
class Workspace {
 public:
  Workspace(const model::Book& book, LocalTime now, size_t steps) : book_(book), now_(now), steps_left_(steps) {}

  DateSystem dates() const { return book_.date_system; }
  double Now() const { return SerialNumber(now_, dates()); }

  void Spend(size_t steps) {
    if (steps > steps_left_) throw OutOfWork{};
    steps_left_ -= steps;
  }
  // Pays for using the value, and puts #NUM! in the place of a number that is not finite.
  model::Value Admit(const model::Value& value);

  // One for each sheet that the reference spans; none where it is lost or leads to another workbook.
  std::vector<Cells> CellsOf(const model::Reference& reference, const model::Sheet* home, CellAddress origin);
  // Nothing where the workbook does not define it.
  const model::Formula* Definition(const model::Name& name);

  model::Value Read(const model::Cell& cell);
  model::Value Read(const model::Sheet& sheet, CellAddress address);

  // Calls `visit` with the address and the cell for those that the sheet holds, row by row.
  template <typename Visit>
  void ForEachHeld(const Cells& cells, Visit visit) {
    const auto& rows = cells.sheet->rows;
    for (auto row = rows.lower_bound(cells.area.first.row); row != rows.end(); ++row) {
      if (row->first > cells.area.last.row) break;
      for (const model::Cell& cell : Within(row->second, cells.area)) visit(CellAddress{row->first, cell.column}, cell);
    }
  }

  // The cells that wait for their precedents. Whoever reads one is part of a circle.
  std::unordered_set<const model::Cell*>& unsettled() { return unsettled_; }

 private:
  std::span<const model::Cell> Within(const model::Row& row, const Area& area);

  const model::Book& book_;
  LocalTime now_;
  size_t steps_left_;
  std::unordered_map<const model::Name*, const model::Formula*> definitions_;
  std::unordered_set<const model::Cell*> unsettled_;
};

}  // namespace excel::formula
