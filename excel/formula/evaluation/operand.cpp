/*
 * Lets functions read a single value, a matrix or one area of cells in the same way, by rows and
 * columns. Grid fixes the size once, in its constructor, and its methods then branch on what the
 * operand holds: cells of an area are read through the workspace, the rest comes from the operand
 * itself. MakeMatrix goes the other way and builds a matrix from a function of the position.
 */
#include "excel/formula/evaluation/operand.h"

#include <algorithm>
#include <utility>

namespace excel::formula {
namespace {

using model::Value;

constexpr size_t kElementSteps = 8;

CellAddress Shifted(CellAddress cell, CellAddress by) { return {cell.row + by.row, cell.column + by.column}; }

}  // namespace

const Areas& AreasOf(const Operand& operand) {
  if (const auto* areas = std::get_if<Areas>(&operand)) return *areas;
  const auto* value = std::get_if<Value>(&operand);
  // A matrix leaves `value` null and so gives #VALUE!, whatever its elements are.
  const bool is_error = value && value->IsError();
  throw is_error ? value->error() : model::ErrorCode::kValue;
}

Area Enclosing(const Area& a, const Area& b) {
  return {{std::min(a.first.row, b.first.row), std::min(a.first.column, b.first.column)},
          {std::max(a.last.row, b.last.row), std::max(a.last.column, b.last.column)}};
}

Grid::Grid(const Operand& operand, Workspace& workspace) : operand_(operand), workspace_(workspace) {
  if (const auto* matrix = std::get_if<model::MatrixPtr>(&operand)) {
    rows_ = (*matrix)->rows;
    columns_ = (*matrix)->columns;
  } else if (const auto* areas = std::get_if<Areas>(&operand)) {
    // The other methods look only at the front area, so several must be refused here.
    if (areas->size() != 1) throw model::ErrorCode::kValue;
    rows_ = areas->front().area.Rows();
    columns_ = areas->front().area.Columns();
  }
}

Value Grid::At(CellAddress position) const {
  if (const auto* areas = std::get_if<Areas>(&operand_)) {
    return workspace_.Read(*areas->front().sheet, Shifted(areas->front().area.first, position));
  }
  const auto* matrix = std::get_if<model::MatrixPtr>(&operand_);
  // Matrices lie row by row: with 3 columns, position {1, 2} is element 1 * 3 + 2 = 5. A single
  // value is given for whatever position is asked.
  return workspace_.Admit(matrix ? (*matrix)->values[position.row * columns_ + position.column]
                                 : std::get<Value>(operand_));
}

Value Grid::Stretched(CellAddress position) const {
  // In a grid of 1 row and 3 columns, {4, 2} becomes {0, 2}, while {4, 3} keeps its column and
  // gives #N/A.
  if (rows_ == 1) position.row = 0;
  if (columns_ == 1) position.column = 0;
  return Area{{0, 0}, {rows_ - 1, columns_ - 1}}.Contains(position) ? At(position)
                                                                    : Value(model::ErrorCode::kNotAvailable);
}

void Grid::ForEachValue(const Visitor& visit) const {
  const auto visit_filled = [&](CellAddress position, const Value& value) {
    if (!value.IsEmpty()) visit(position, value);
  };
  if (const auto* areas = std::get_if<Areas>(&operand_)) {
    const CellAddress corner = areas->front().area.first;
    return workspace_.ForEachHeld(areas->front(), [&](CellAddress address, const model::Cell& cell) {
      visit_filled({address.row - corner.row, address.column - corner.column}, workspace_.Read(cell));
    });
  }
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) visit_filled({row, column}, At({row, column}));
  }
}

Operand Grid::Part(const Area& part) const {
  if (const auto* areas = std::get_if<Areas>(&operand_)) {
    // An area is only shifted, neither read nor clipped, so a part larger than the grid reaches
    // the cells beyond it.
    const auto& [sheet, area] = areas->front();
    return Areas{{sheet, {Shifted(area.first, part.first), Shifted(area.first, part.last)}}};
  }
  if (part.first == part.last) return At(part.first);
  return MakeMatrix(part.Rows(), part.Columns(), workspace_,
                    [&](CellAddress position) { return At(Shifted(part.first, position)); });
}

model::MatrixPtr MakeMatrix(int rows, int columns, Workspace& workspace,
                            const std::function<Value(CellAddress)>& element) {
  const size_t count = static_cast<size_t>(rows) * columns;
  // Paid before the memory is reserved, so that OutOfWork stops an oversized matrix in time.
  workspace.Spend(count * kElementSteps);
  model::Matrix matrix{rows, columns};
  matrix.values.reserve(count);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) matrix.values.push_back(element({row, column}));
  }
  return std::make_shared<const model::Matrix>(std::move(matrix));
}

}  // namespace excel::formula
