/*
 * Evaluates a formula whose tokens stand in postfix order, operands before their operator or
 * function. Compute sets up an Evaluator for one formula; Run feeds each token to Result, and
 * keeps the operands on a stack, and a defined name leads back into Run. Two kinds of failure are
 * kept apart: an ErrorCode becomes an ordinary value in Catching, while CannotEvaluate gives up
 * the whole formula in Compute. Work is paid for through the workspace along the way. ResultIn
 * then picks the value for one cell out of the result.
 */
#include "excel/formula/evaluation/evaluator.h"

#include <algorithm>
#include <utility>

#include "excel/formula/evaluation/operators.h"
#include "excel/formula/operand_class.h"
#include "excel/formula/references.h"
#include "excel/formula/signatures.h"
#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Operator;
using model::Value;

// The formula itself takes the first level, which leaves 31 for names within names. A name that
// refers to itself ends here.
constexpr int kMaxNameDepth = 32;
constexpr size_t kTokenSteps = 4;
// Paid for each application of a function or operator, so one that runs over a matrix of 10 by 10
// pays this 100 times.
constexpr size_t kCallSteps = 16;
constexpr size_t kCallByNameSteps = 200;
constexpr size_t kThrowSteps = 200;

const Function& Implementation(const model::Call& call) {
  // Built once, at the first call, and kept, so the returned reference stays valid. If two groups
  // had the same name, merge would keep the entry that came first.
  static const FunctionTable kFunctions = [] {
    FunctionTable all;
    for (const auto group :
         {DateFunctions, LogicalFunctions, LookupFunctions, MathFunctions, StatisticalFunctions, TextFunctions}) {
      all.merge(group());
    }
    return all;
  }();
  const auto function = kFunctions.find(FunctionName(call));
  if (function == kFunctions.end()) throw CannotEvaluate{};
  return function->second;
}

bool IsMatrix(const Operand& operand) { return std::holds_alternative<model::MatrixPtr>(operand); }

// Which operands, by their index, are taken one value at a time.
using Selection = std::function<bool(size_t)>;

// Runs the tokens over a stack of operands. Both branches of an IF are computed, which is harmless since errors are
// values, and so only names lead to recursion.
class Evaluator {
 public:
  Evaluator(Workspace& workspace, const model::Sheet* sheet, const Area& place)
      : workspace_(workspace), sheet_(sheet), place_(place) {}

  Operand Run(const model::Formula& formula, Use use) {
    // When this throws, depth_ is not lowered again, but Compute then drops the evaluator with it.
    if (formula.tokens.empty() || ++depth_ > kMaxNameDepth) throw CannotEvaluate{};
    PayFor(formula);
    const std::vector<OperandClass> classes = OperandClasses(formula, use);
    std::vector<Operand> stack;
    for (size_t i = 0; i < classes.size(); ++i) {
      const model::Token& token = formula.tokens[i];
      if (std::holds_alternative<model::Spacing>(token)) continue;
      const size_t count = OperandCount(token);
      // The span points into the stack, so the operands may be removed only after the result has
      // been computed.
      Operand result = Result(token, std::span(stack).last(count), i + 1 == classes.size());
      stack.resize(stack.size() - count);
      // What the next operator needs as a reference stays one; the rest is read now. A single
      // value is picked from an area only in an ordinary cell formula, not in an array formula or
      // in a name.
      if (classes[i] != OperandClass::kReference) {
        result = Dereference(std::move(result), use == Use::kCell && classes[i] == OperandClass::kValue);
      }
      stack.push_back(std::move(result));
    }
    --depth_;
    return std::move(stack.back());
  }

 private:
  void PayFor(const model::Formula& formula) {
    for (const model::Token& token : formula.tokens) {
      const auto* call = std::get_if<model::Call>(&token);
      workspace_.Spend(call && call->name ? kCallByNameSteps : kTokenSteps);
    }
  }

  Operand Result(const model::Token& token, std::span<const Operand> operands, bool is_last) {
    if (const auto* value = std::get_if<Value>(&token)) return workspace_.Admit(*value);
    if (const auto* matrix = std::get_if<model::MatrixPtr>(&token)) return *matrix;
    if (const auto* reference = std::get_if<model::Reference>(&token)) return Locate(*reference);
    if (const auto* name = std::get_if<model::NamePtr>(&token)) return Expand(**name);
    if (const auto* call = std::get_if<model::Call>(&token)) return Call(*call, operands);
    const Operator operation = std::get<Operator>(token);
    if (operation == Operator::kParentheses) return operands.front();
    const Function function = [&](const Arguments& arguments) { return Operate(operation, arguments, is_last); };
    // Reference operators get their operands whole. For the others, areas of several cells have
    // already become matrices, so a matrix among the operands means one result per position.
    if (IsReferenceOperator(operation) || std::ranges::none_of(operands, IsMatrix)) return Apply(function, operands);
    return ApplyToEach(function, operands, [](size_t) { return true; });
  }

  Operand Locate(const model::Reference& reference) {
    if (reference.sheets && reference.sheets->external) throw CannotEvaluate{};
    // Relative references count from the first cell of the place, which for an array formula is
    // the corner of its area.
    Areas areas = workspace_.CellsOf(reference, sheet_, place_.first);
    return areas.empty() ? Operand(Value(ErrorCode::kReference)) : std::move(areas);
  }

  Operand Expand(const model::Name& name) {
    if (name.external) throw CannotEvaluate{};
    const model::Formula* definition = workspace_.Definition(name);
    return definition ? Run(*definition, Use::kName) : Value(ErrorCode::kName);
  }

  Operand Call(const model::Call& call, std::span<const Operand> operands) {
    const Signature& signature = SignatureOf(call);
    const Function& function = Implementation(call);
    // Too few arguments make the whole formula impossible to evaluate; they do not give an error
    // value.
    if (call.argument_count < signature.min_arguments) throw CannotEvaluate{};
    const Selection takes_value = [&](size_t index) { return signature.TakesValue(index); };
    for (size_t i = 0; i < operands.size(); ++i) {
      if (!takes_value(i) || !IsMatrix(operands[i])) continue;
      // One matrix where a single value is expected is enough to run the function per position. IF
      // and CHOOSE then take their branches by position too: IF({TRUE,FALSE},{1,2},{3,4}) gives
      // {1,4}. In other functions the arguments that take whole ranges stay whole.
      const bool chooses = call.function == kIf || call.function == kChoose;
      return ApplyToEach(function, operands, [&](size_t index) { return chooses || takes_value(index); });
    }
    return Apply(function, operands);
  }

  Operand Apply(const Function& function, std::span<const Operand> operands) {
    workspace_.Spend(kCallSteps);
    return Catching([&] {
      const Operand result = function(Arguments(operands, workspace_, place_));
      const auto* value = std::get_if<Value>(&result);
      if (!value) return result;
      // A text has at least as many UTF-8 bytes as UTF-16 units, so the costly conversion is
      // needed only when the bytes exceed the limit. "김" is three bytes but one unit.
      if (value->IsText() && value->text().size() > kMaxTextLength) {
        Require(ToUtf16(value->text()).size() <= kMaxTextLength, ErrorCode::kValue);
      }
      return Operand(workspace_.Admit(*value));
    });
  }

  // The matrix of the results for each position of the selected operands.
  Operand ApplyToEach(const Function& function, std::span<const Operand> operands, const Selection& is_selected) {
    return Catching([&] {
      std::vector<std::pair<size_t, Grid>> grids;
      int rows = 1;
      int columns = 1;
      for (size_t i = 0; i < operands.size(); ++i) {
        if (!is_selected(i)) continue;
        const Grid& grid = grids.emplace_back(i, Grid(operands[i], workspace_)).second;
        // The result is as large as the largest extent each way: a column of 3 and a row of 2 give
        // 3 by 2. Smaller grids are stretched over it.
        rows = std::max(rows, grid.rows());
        columns = std::max(columns, grid.columns());
      }
      std::vector<Operand> single(operands.begin(), operands.end());
      return MakeMatrix(rows, columns, workspace_, [&](CellAddress position) {
        // Only the selected entries are replaced at each position; the others keep the whole
        // operand. Since Apply catches errors itself, a failing position becomes an error there
        // and leaves its neighbours alone.
        for (const auto& [index, grid] : grids) single[index] = grid.Stretched(position);
        return Grid(Apply(function, single), workspace_).At({0, 0});
      });
    });
  }

  // The values of an area: all of them, unless only one is wanted.
  Operand Dereference(Operand operand, bool wants_one) {
    if (std::holds_alternative<Value>(operand)) return operand;
    return Catching([&]() -> Operand {
      const Grid grid(operand, workspace_);
      // Comes before the test for a matrix, so that a matrix of one value is treated as a plain
      // value by the operators that follow.
      if (grid.rows() == 1 && grid.columns() == 1) return grid.At({0, 0});
      if (IsMatrix(operand)) return operand;
      if (wants_one) return Intersect(std::get<Areas>(operand).front());
      return MakeMatrix(grid.rows(), grid.columns(), workspace_, [&](CellAddress at) { return grid.At(at); });
    });
  }

  // The one cell of the area that lies in the formula's row or column.
  Value Intersect(const Cells& cells) {
    const Area& area = cells.area;
    // An area one row high fixes the row, and one column wide fixes the column; the other
    // coordinate is the formula's. In C3, A1:A10 gives A3, while in C12 it gives #VALUE!.
    const CellAddress cell = {area.Rows() == 1 ? area.first.row : place_.first.row,
                              area.Columns() == 1 ? area.first.column : place_.first.column};
    return area.Contains(cell) ? workspace_.Read(*cells.sheet, cell) : Value(ErrorCode::kValue);
  }

  template <typename Action>
  Operand Catching(Action action) {
    try {
      // Only error codes are caught. CannotEvaluate passes through to Compute, and running out of
      // work goes further up.
      return action();
    } catch (const ErrorCode error) {
      workspace_.Spend(kThrowSteps);
      return Value(error);
    }
  }

  Workspace& workspace_;
  const model::Sheet* sheet_;
  Area place_;
  int depth_ = 0;
};

}  // namespace

std::optional<Operand> Compute(const model::Formula& formula, const model::Sheet* sheet, CellAddress cell,
                               Workspace& workspace) {
  try {
    Evaluator evaluator(workspace, sheet, formula.array_area.value_or(Area{cell, cell}));
    return evaluator.Run(formula, formula.array_area ? Use::kArray : Use::kCell);
  } catch (const CannotEvaluate&) {
    workspace.Spend(kThrowSteps);
    return std::nullopt;
  }
}

Value ResultIn(CellAddress cell, const Operand& result, const model::Formula& formula, Workspace& workspace) {
  const CellAddress origin = Origin(formula, cell);
  // The cell's offset within the formula's area selects the value: with its origin in B2, cell B4
  // takes row 2, column 0.
  const Value value = Grid(result, workspace).Stretched({cell.row - origin.row, cell.column - origin.column});
  // A formula hands on neither the fonts of a text nor the sign of a zero.
  if (value.IsText()) return Value(value.text());
  // An empty result shows as 0, as with a reference to a blank cell. A negative zero equals 0.0
  // and so is replaced as well.
  return value.IsEmpty() || value == Value(0.0) ? Value(0.0) : value;
}

}  // namespace excel::formula
