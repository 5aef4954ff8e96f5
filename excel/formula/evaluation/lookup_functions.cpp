/*
 * Finds keys in rows and columns, and takes parts of tables by their numbers. Find serves VLOOKUP,
 * HLOOKUP, LOOKUP and MATCH: it gathers the comparable values of the first line of the table with
 * their places, then bisects them or goes through them in turn. Direction lets the same code work
 * down or across, with Position turning a place along the search and one beside it into a cell.
 * Places count from 0 inside, while the numbers in formulas count from 1.
 */
#include <optional>
#include <utility>

#include "excel/formula/evaluation/arguments.h"
#include "excel/formula/evaluation/criterion.h"

namespace excel::formula {
namespace {

using model::ErrorCode;
using model::Value;

enum class Direction { kDown, kAcross };
// What a search takes the values for. In sorted ones it ends at the last that does not lie beyond the key.
enum class Order { kDescending = -1, kUnsorted, kAscending };

using Entries = std::vector<std::pair<int, Value>>;

CellAddress Position(Direction direction, int along, int aside) {
  return direction == Direction::kDown ? CellAddress{along, aside} : CellAddress{aside, along};
}

int Length(const Grid& grid, Direction direction) {
  return direction == Direction::kDown ? grid.rows() : grid.columns();
}

int Breadth(const Grid& grid, Direction direction) {
  return direction == Direction::kDown ? grid.columns() : grid.rows();
}

// A square table is searched down.
Direction LongerWay(const Grid& grid) { return grid.columns() > grid.rows() ? Direction::kAcross : Direction::kDown; }

// Halves as Excel does, so that values that are not sorted after all give the same answer.
std::optional<int> Bisect(const Entries& entries, const Value& key, Order order) {
  // The best place so far: the last entry visited that does not lie beyond the key. Stays empty if
  // there is none, also when there are no entries.
  std::optional<int> found;
  for (ptrdiff_t low = 0, high = std::ssize(entries) - 1; low <= high;) {
    ptrdiff_t middle = (low + high) / 2;
    const std::weak_ordering relation = Compare(entries[middle].second, key);
    // Among equal values in ascending order the last is wanted, but the walk ends at the present
    // upper bound. In 10, 20, 20, 30 the key 20 is met at index 1 and moves on to 2.
    if (relation == 0) {
      while (order == Order::kAscending && middle < high && Compare(entries[middle + 1].second, key) == 0) ++middle;
      return entries[middle].first;
    }
    // True when the entry comes before the key in the given order, so the search goes on to the
    // right. For the key 25 in 10, 20, 20, 30 it passes both 20s, turns back at 30 and ends with
    // index 2.
    if ((relation < 0) == (order == Order::kAscending)) {
      found = entries[middle].first;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return found;
}

// The place, from 0, of the first argument in the first column or row of the second. Throws #N/A where it has none.
int Find(const Arguments& arguments, Direction direction, Order order) {
  const Value key = arguments.At(0);
  if (key.IsError()) throw key.error();
  const Grid table = arguments.TableAt(1);
  const Operand line = table.Part({{0, 0}, Position(direction, Length(table, direction) - 1, 0)});
  Entries entries;
  Grid(line, arguments.workspace()).ForEachValue([&](CellAddress position, const Value& value) {
    // Values of another kind are left out, such as a text heading over numbers, so each entry
    // carries its own place. The line is one cell wide, so one of the two coordinates is 0 and the
    // sum is the place.
    if (AreOfOneKind(value, key)) entries.emplace_back(position.row + position.column, value);
  });
  if (order != Order::kUnsorted) {
    if (const std::optional<int> place = Bisect(entries, key, order)) return *place;
    throw ErrorCode::kNotAvailable;
  }
  for (const auto& [place, value] : entries) {
    // Wildcards work only in this search for unsorted values, as Bisect compares texts literally.
    // Reading value.text() relies on the filter above, which lets only texts through for a text
    // key.
    if (key.IsText() ? FitsPattern(value.text(), key.text(), arguments.workspace()) : value == key) return place;
  }
  throw ErrorCode::kNotAvailable;
}

Function TableLookup(Direction direction) {
  return [direction](const Arguments& arguments) {
    // Comes before the checks of the column or row number, so a key that is not found gives #N/A
    // even if that number is wrong too.
    const int along = Find(arguments, direction, arguments.Boolean(3, true) ? Order::kAscending : Order::kUnsorted);
    const Grid table = arguments.TableAt(1);
    const int aside = arguments.Integer(2);
    Require(aside >= 1, ErrorCode::kValue);
    Require(aside <= Breadth(table, direction), ErrorCode::kReference);
    return table.At(Position(direction, along, aside - 1));
  };
}

Value Lookup(const Arguments& arguments) {
  const Grid table = arguments.TableAt(1);
  const int along = Find(arguments, LongerWay(table), Order::kAscending);
  // Without a third argument the result comes from the last column or row of the table itself. A
  // separate range may run the other way from the table, so its direction is worked out anew.
  const Grid results = arguments.TableAt(arguments.size() > 2 ? 2 : 1);
  const Direction direction = LongerWay(results);
  Require(along < Length(results, direction), ErrorCode::kNotAvailable);
  return results.At(Position(direction, along, Breadth(results, direction) - 1));
}

Value Match(const Arguments& arguments) {
  const Grid line = arguments.TableAt(1);
  Require(line.rows() == 1 || line.columns() == 1, ErrorCode::kNotAvailable);
  const double type = arguments.Number(2, 1);
  // Only the sign of the type matters: 2.5 becomes 1 and means ascending, and 0 means unsorted.
  // This relies on the numeric values of Order.
  return Value(Find(arguments, LongerWay(line), static_cast<Order>((type > 0) - (type < 0))) + 1.0);
}

// An index of 0 means the whole row or column.
Operand Index(const Arguments& arguments) {
  Operand source = arguments[0];
  // Of a reference with several areas only the one named by the fourth argument is used, by
  // default the first.
  if (const auto* areas = std::get_if<Areas>(&arguments[0])) {
    const int area = arguments.Integer(3, 1);
    Require(area >= 1, ErrorCode::kValue);
    Require(area <= std::ssize(*areas), ErrorCode::kReference);
    source = Areas{(*areas)[area - 1]};
  }
  const Grid grid(source, arguments.workspace());
  int row = arguments.Integer(1);
  int column = arguments.Integer(2);
  // In a single row a lone number counts columns: 3 becomes row 0, column 3.
  if (arguments.size() == 2 && grid.rows() == 1) std::swap(row, column);
  Require(row >= 0 && column >= 0, ErrorCode::kValue);
  Require(row <= grid.rows() && column <= grid.columns(), ErrorCode::kReference);
  // For a table of 5 rows and 3 columns, row 0 and column 2 give the cells from {0, 1} to {4, 1}.
  return grid.Part({{row == 0 ? 0 : row - 1, column == 0 ? 0 : column - 1},
                    {(row == 0 ? grid.rows() : row) - 1, (column == 0 ? grid.columns() : column) - 1}});
}

// ROW and COLUMN: the numbers of all rows or columns of the area, or of the formula's own.
Function Numbering(Direction direction) {
  return [direction](const Arguments& arguments) -> Operand {
    // Without an argument an array formula numbers its whole area, not just one cell. Of several
    // areas the first counts.
    const Area area = arguments.size() == 0 ? arguments.place() : AreasOf(arguments[0]).front().area;
    const bool down = direction == Direction::kDown;
    // Addresses count from 0. ROW of B4:C6 starts at 3 + 1 and gives 4, 5, 6 in one column.
    const double first = (down ? area.first.row : area.first.column) + 1;
    return MakeMatrix(down ? area.Rows() : 1, down ? 1 : area.Columns(), arguments.workspace(),
                      [&](CellAddress position) { return Value(first + position.row + position.column); });
  };
}

Function Extent(Direction direction) {
  return [direction](const Arguments& arguments) {
    return Value(static_cast<double>(Length(arguments.TableAt(0), direction)));
  };
}

}  // namespace

FunctionTable LookupFunctions() {
  return {
      {"COLUMN", Numbering(Direction::kAcross)},
      {"COLUMNS", Extent(Direction::kAcross)},
      {"HLOOKUP", TableLookup(Direction::kAcross)},
      {"INDEX", Index},
      {"LOOKUP", Lookup},
      {"MATCH", Match},
      {"ROW", Numbering(Direction::kDown)},
      {"ROWS", Extent(Direction::kDown)},
      {"VLOOKUP", TableLookup(Direction::kDown)},
  };
}

}  // namespace excel::formula
