/*
 * Provides the statistical worksheet functions as a table from name to code. Many are a Statistic,
 * a plain function of a list of numbers, wrapped by Of, OfAllValues or Where, which differ in how
 * they gather that list from the arguments. The others look at the arguments themselves, because
 * they need sorted numbers, positions or a count of cells. Subtotal first picks the cells that
 * count and then hands them to one of the same functions.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "excel/format/typed_number.h"
#include "excel/formula/evaluation/arguments.h"
#include "excel/formula/evaluation/criterion.h"
#include "excel/formula/signatures.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;
using Numbers = std::vector<double>;
using Statistic = double (*)(const Numbers&);

constexpr size_t kSortSteps = 4;

double Count(const Numbers& numbers) { return static_cast<double>(numbers.size()); }

// Only the last addition goes through AddCancelling, as with the last operator of a formula. Added
// plainly, 0.1, 0.2 and -0.3 would leave about 5.5E-17 instead of 0. An empty list has no last
// number and must return before.
double Sum(const Numbers& numbers) {
  if (numbers.empty()) return 0;
  return AddCancelling(std::accumulate(numbers.begin(), numbers.end() - 1, 0.0), numbers.back());
}

double Product(const Numbers& numbers) {
  // Without numbers the result is 0, not the 1 that the multiplication starts from.
  return numbers.empty() ? 0 : std::accumulate(numbers.begin(), numbers.end(), 1.0, std::multiplies());
}

// An empty list asks Divide for 0 / 0, so the outcome of having no numbers is decided there.
double Average(const Numbers& numbers) { return Divide(Sum(numbers), Count(numbers)); }

double Minimum(const Numbers& numbers) { return numbers.empty() ? 0 : std::ranges::min(numbers); }

double Maximum(const Numbers& numbers) { return numbers.empty() ? 0 : std::ranges::max(numbers); }

// For 2, 4 and 6 the mean is 4 and the result 4 + 0 + 4 = 8; the sample variance is then 8 / 2 and
// the variance 8 / 3.
double SquaredDeviations(const Numbers& numbers) {
  const double mean = Average(numbers);
  return std::accumulate(numbers.begin(), numbers.end(), 0.0,
                         [mean](double sum, double number) { return sum + (number - mean) * (number - mean); });
}

double SampleVariance(const Numbers& numbers) { return Divide(SquaredDeviations(numbers), Count(numbers) - 1); }

// Count is 0 only for an empty list, and that has already met Divide in Average.
double Variance(const Numbers& numbers) { return SquaredDeviations(numbers) / Count(numbers); }

double SampleDeviation(const Numbers& numbers) { return std::sqrt(SampleVariance(numbers)); }

double Deviation(const Numbers& numbers) { return std::sqrt(Variance(numbers)); }

Function Of(Statistic statistic) {
  return [statistic](const Arguments& arguments) { return Value(statistic(arguments.Numbers())); };
}

// As AVERAGEA takes them: texts count as 0, and truth values as 0 or 1.
Function OfAllValues(Statistic statistic) {
  return [statistic](const Arguments& arguments) {
    Numbers numbers;
    arguments.ForEachValue([&](const Value& value, bool is_direct) {
      // Only texts found in cells count as 0; one written directly as an argument is converted
      // like the other values.
      numbers.push_back(value.IsText() && !is_direct ? 0 : ToNumber(value, arguments.dates()));
    });
    return Value(statistic(numbers));
  };
}

Numbers Sorted(const Arguments& arguments) {
  Numbers numbers = arguments.Numbers();
  arguments.workspace().Spend(numbers.size() * kSortSteps);
  std::ranges::sort(numbers);
  return numbers;
}

Value Median(const Arguments& arguments) {
  const Numbers numbers = Sorted(arguments);
  // Must come before the indices, as size() - 1 would wrap around for an empty list.
  Require(!numbers.empty(), ErrorCode::kNumber);
  // With 5 numbers both indices are 2, so the middle one is averaged with itself; with 4 they are
  // 1 and 2.
  return Value((numbers[(numbers.size() - 1) / 2] + numbers[numbers.size() / 2]) / 2);
}

// Of the most frequent numbers, the one that comes first.
Value Mode(const Arguments& arguments) {
  const Numbers sorted = Sorted(arguments);
  Value mode(ErrorCode::kNotAvailable);
  // Starting from 1 means a number must occur at least twice; if none does, #N/A stays.
  size_t highest = 1;
  // Walks the numbers in their given order and replaces the mode only for a higher count, so 3, 5,
  // 5, 3 gives 3. The sorted copy serves to count each number by binary search.
  for (const double number : arguments.Numbers()) {
    const size_t count = std::ranges::upper_bound(sorted, number) - std::ranges::lower_bound(sorted, number);
    if (count > highest) mode = Value(number);
    highest = std::max(highest, count);
  }
  return mode;
}

Value Ranked(const Arguments& arguments, bool from_top) {
  const Numbers numbers = Sorted(arguments.Only(0));
  // A fractional place is rounded up: 1.2 asks for the second number.
  const double place = std::ceil(arguments.Number(1));
  Require(place >= 1 && place <= Count(numbers), ErrorCode::kNumber);
  // The numbers ascend, so of 4 numbers the largest is at 4 - 1 = 3 and the smallest at 1 - 1 = 0.
  // The check above keeps the index in range and also refuses an empty list.
  return Value(numbers[static_cast<size_t>(from_top ? Count(numbers) - place : place - 1)]);
}

// The rank is 1 plus how many numbers come before. Among 10, 8, 8 and 5, descending, both 8s have
// rank 2 and 5 has rank 4. A number that is not in the list has no rank and gives #N/A.
Value Rank(const Arguments& arguments) {
  const double number = arguments.Number(0);
  const bool ascending = arguments.Number(2) != 0;
  double rank = 1;
  bool found = false;
  arguments.Only(1).ForEachValue([&](const Value& value, bool is_direct) {
    // The list must come from cells; a value given directly is refused.
    if (is_direct) throw value.IsError() ? value.error() : ErrorCode::kValue;
    if (!value.IsNumber()) return;
    found |= value.number() == number;
    if (ascending ? value.number() < number : value.number() > number) ++rank;
  });
  return found ? Value(rank) : Value(ErrorCode::kNotAvailable);
}

Value CountNumbers(const Arguments& arguments) {
  double count = 0;
  arguments.ForEachValue([&](const Value& value, bool is_direct) {
    // An argument given directly also counts if it is a truth value or a text that reads as a
    // number. In cells only real numbers count, and errors are passed over in both.
    const bool converts =
        is_direct &&
        (value.IsText() ? format::ReadTypedNumber(value.text(), arguments.dates()).has_value() : !value.IsError());
    if (value.IsNumber() || converts) ++count;
  });
  return Value(count);
}

Value CountValues(const Arguments& arguments) {
  double count = 0;
  // Whatever is visited counts, errors and texts included.
  arguments.ForEachValue([&](const Value&, bool) { ++count; });
  return Value(count);
}

Value CountWhere(const Arguments& arguments, const Value& condition) {
  const Grid grid = arguments.CellsAt(0);
  const Criterion criterion(condition, arguments.workspace());
  // Starts as all positions and loses one for each filled cell, so the empty ones need no visit:
  // with 10 cells and 3 filled, 7 remain, and the criterion judges them all at once.
  double blanks = static_cast<double>(grid.rows()) * grid.columns();
  double count = 0;
  grid.ForEachValue([&](CellAddress, const Value& value) {
    --blanks;
    if (criterion.Accepts(value)) ++count;
  });
  return Value(count + (criterion.Accepts(Value()) ? blanks : 0));
}

// The numbers of the last area, which takes the size of the first, where the first meets the criterion.
Function Where(Statistic statistic) {
  return [statistic](const Arguments& arguments) {
    const Grid tested = arguments.CellsAt(0);
    const Criterion criterion(arguments.At(1), arguments.workspace());
    // Only the corner of the last area matters. With A1:A3 tested and C1 given, the part is C1:C3,
    // as Part does not clip areas. Without a third argument the tested cells are summed up
    // themselves.
    const Operand taken =
        arguments.CellsAt(arguments.size() > 2 ? 2 : 0).Part({{0, 0}, {tested.rows() - 1, tested.columns() - 1}});
    Numbers numbers;
    Grid(taken, arguments.workspace()).ForEachValue([&](CellAddress position, const Value& value) {
      // An error is let through only where the criterion is met, so errors in other rows do no
      // harm to the result.
      if ((value.IsNumber() || value.IsError()) && criterion.Accepts(tested.At(position))) {
        numbers.push_back(ToNumber(value, arguments.dates()));
      }
    });
    return Value(statistic(numbers));
  };
}

// A call anywhere in the formula is enough, even inside a larger expression.
bool IsSubtotal(const model::Cell& cell, Workspace& workspace) {
  if (!cell.formula) return false;
  workspace.Spend(cell.formula->tokens.size());
  return std::ranges::any_of(cell.formula->tokens, [](const model::Token& token) {
    const auto* call = std::get_if<model::Call>(&token);
    return call && call->function == kSubtotal;
  });
}

// Leaves out other subtotals and the rows that a filter hides; the numbers from 101 on leave out all hidden rows.
Operand Subtotal(const Arguments& arguments) {
  // The order is that of the function numbers, which start at 1: both 9 and 109 lead to index 8,
  // the sum.
  static const Function kFunctions[] = {Of(Average), CountNumbers,       CountValues,         Of(Maximum),
                                        Of(Minimum), Of(Product),        Of(SampleDeviation), Of(Deviation),
                                        Of(Sum),     Of(SampleVariance), Of(Variance)};
  constexpr int kWithoutHidden = 100;
  const int number = arguments.Integer(0);
  const int index = (number > kWithoutHidden ? number - kWithoutHidden : number) - 1;
  Require(index >= 0 && index < std::ssize(kFunctions), ErrorCode::kValue);
  Workspace& workspace = arguments.workspace();
  Areas kept;
  for (size_t i = 1; i < arguments.size(); ++i) {
    for (const Cells& cells : AreasOf(arguments[i])) {
      const auto& filter = cells.sheet->auto_filter;
      // As soon as the sheet has an active filter, each hidden row is left out, however it came to
      // be hidden.
      const bool skips_hidden = number > kWithoutHidden || (filter && !filter->filters.empty());
      workspace.ForEachHeld(cells, [&](CellAddress address, const model::Cell& cell) {
        workspace.Spend(kSortSteps * 2);
        if (IsSubtotal(cell, workspace) || (skips_hidden && cells.sheet->rows.at(address.row).hidden)) return;
        kept.push_back({cells.sheet, {address, address}});
      });
    }
  }
  const Operand operand = std::move(kept);
  // The kept cells become the only argument, as areas of one cell each, so the chosen function
  // still sees them as cells and not as direct values.
  return kFunctions[index](Arguments({&operand, 1}, workspace, arguments.place()));
}

}  // namespace

// Old and new names share their code: STDEV and STDEV.S divide by the count less 1, STDEVP and
// STDEV.P by the count. For 2, 4 and 6 that gives 2 and about 1.63.
FunctionTable StatisticalFunctions() {
  return {
      {"AVERAGE", Of(Average)},
      {"AVERAGEA", OfAllValues(Average)},
      {"AVERAGEIF", Where(Average)},
      {"COUNT", CountNumbers},
      {"COUNTA", CountValues},
      {"COUNTBLANK", [](const Arguments& arguments) { return CountWhere(arguments, Value("")); }},
      {"COUNTIF", [](const Arguments& arguments) { return CountWhere(arguments, arguments.At(1)); }},
      {"LARGE", [](const Arguments& arguments) { return Ranked(arguments, true); }},
      {"MAX", Of(Maximum)},
      {"MAXA", OfAllValues(Maximum)},
      {"MEDIAN", Median},
      {"MIN", Of(Minimum)},
      {"MINA", OfAllValues(Minimum)},
      {"MODE", Mode},
      {"PRODUCT", Of(Product)},
      {"RANK", Rank},
      {"RANK.EQ", Rank},
      {"SMALL", [](const Arguments& arguments) { return Ranked(arguments, false); }},
      {"STDEV", Of(SampleDeviation)},
      {"STDEV.P", Of(Deviation)},
      {"STDEV.S", Of(SampleDeviation)},
      {"STDEVP", Of(Deviation)},
      {"SUBTOTAL", Subtotal},
      {"SUM", Of(Sum)},
      {"SUMIF", Where(Sum)},
      {"VAR", Of(SampleVariance)},
      {"VAR.P", Of(Variance)},
      {"VAR.S", Of(SampleVariance)},
      {"VARP", Of(Variance)},
  };
}

}  // namespace excel::formula
