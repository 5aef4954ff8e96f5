#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "excel/formula/evaluation/operand.h"
#include "excel/formula/evaluation/values.h"

namespace excel::formula {

// The operands of a function or an operator. Their number is one that its signature allows, and those of its value
// parameters are single values.
class Arguments {
 public:
  // `is_direct` tells a value that is itself the argument from one within an area or a matrix.
  using Visitor = std::function<void(const model::Value& value, bool is_direct)>;

  // `place` is the cell of the formula, or all cells of an array formula.
  Arguments(std::span<const Operand> operands, Workspace& workspace, const Area& place)
      : operands_(operands), workspace_(workspace), place_(place) {}

  size_t size() const { return operands_.size(); }
  const Operand& operator[](size_t index) const { return operands_[index]; }
  Arguments Only(size_t index) const { return {operands_.subspan(index, 1), workspace_, place_}; }
  Workspace& workspace() const { return workspace_; }
  DateSystem dates() const { return workspace_.dates(); }
  const Area& place() const { return place_; }

  Grid GridAt(size_t index) const { return {operands_[index], workspace_}; }
  // The same, but an error throws itself; for CellsAt, whatever else is no reference throws #VALUE!.
  Grid TableAt(size_t index) const;
  Grid CellsAt(size_t index) const;
  // The first value of an area or a matrix.
  model::Value At(size_t index) const { return GridAt(index).At({0, 0}); }
  std::string Text(size_t index) const { return ToText(At(index)); }
  // `absent` stands in for an optional argument that is not there.
  double Number(size_t index, double absent = 0) const {
    return index < size() ? ToNumber(At(index), dates()) : absent;
  }
  bool Boolean(size_t index, bool absent = false) const { return index < size() ? ToBoolean(At(index)) : absent; }
  // Cut towards zero, and held within ±100,000,000.
  int Integer(size_t index, int absent = 0) const;

  // The values of all arguments, without empty cells.
  void ForEachValue(const Visitor& visit) const;
  // As SUM takes them: direct values are converted, and of the others only the numbers count. An error throws itself.
  std::vector<double> Numbers() const;

 private:
  std::span<const Operand> operands_;
  Workspace& workspace_;
  Area place_;
};

// Gives the result, or throws the model::ErrorCode that is.
using Function = std::function<Operand(const Arguments&)>;
// By the names that Excel shows.
using FunctionTable = std::map<std::string_view, Function>;

FunctionTable DateFunctions();
FunctionTable LogicalFunctions();
FunctionTable LookupFunctions();
FunctionTable MathFunctions();
FunctionTable StatisticalFunctions();
FunctionTable TextFunctions();

inline void Require(bool condition, model::ErrorCode otherwise) {
  if (!condition) throw otherwise;
}

}  // namespace excel::formula
