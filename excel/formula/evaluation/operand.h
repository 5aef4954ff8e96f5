#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "excel/formula/evaluation/workspace.h"

namespace excel::formula {

// What a reference stands for; there is at least one area.
using Areas = std::vector<Cells>;
using Operand = std::variant<model::Value, model::MatrixPtr, Areas>;

// An error throws itself, and whatever else is no reference throws #VALUE!.
const Areas& AreasOf(const Operand& operand);

// The smallest area that holds both.
Area Enclosing(const Area& a, const Area& b);

// A value, a matrix or one area, seen as rows and columns. The operand must outlive it.
class Grid {
 public:
  using Visitor = std::function<void(CellAddress position, const model::Value& value)>;

  // Throws #VALUE! for several areas.
  Grid(const Operand& operand, Workspace& workspace);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Positions count from the grid's own corner.
  model::Value At(CellAddress position) const;
  // As an array formula sees it: a single row or column repeats, and beyond the others lies #N/A.
  model::Value Stretched(CellAddress position) const;
  // Row by row, without the empty ones.
  void ForEachValue(const Visitor& visit) const;
  // A part that lies within the grid; that of an area is an area.
  Operand Part(const Area& part) const;

 private:
  const Operand& operand_;
  Workspace& workspace_;
  int rows_ = 1;
  int columns_ = 1;
};

// The matrix of what `element` gives for each position.
model::MatrixPtr MakeMatrix(int rows, int columns, Workspace& workspace,
                            const std::function<model::Value(CellAddress)>& element);

}  // namespace excel::formula
