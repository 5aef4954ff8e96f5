#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "excel/model/address.h"
#include "excel/model/value.h"

namespace excel::model {

// Names a sheet for as long as it exists, wherever it moves and whatever it is called.
using SheetId = int;
// Stands for a sheet that was deleted before the file was saved.
inline constexpr SheetId kLostSheet = -1;

// A row or a column: its index or, when relative, its distance from the formula's cell, which wraps round the sheet.
struct Coordinate {
  int value = 0;
  bool relative = false;

  bool operator==(const Coordinate&) const = default;
};

struct Corner {
  Coordinate row;
  Coordinate column;

  bool operator==(const Corner&) const = default;
};

// Sheets of another workbook, of which only the names are known.
struct ExternalSheets {
  std::string folder;
  std::string file;
  // Both are empty where the workbook as a whole is meant, the last where one sheet is.
  std::string first;
  std::string last;
};

// What stands before the "!": a sheet or a run of sheets of this workbook, unless `external` is set.
struct SheetSpan {
  SheetId first = kLostSheet;
  SheetId last = kLostSheet;
  std::shared_ptr<const ExternalSheets> external;

  bool operator==(const SheetSpan&) const = default;
};

struct Reference {
  // A lost reference reads "#REF!": its cells were deleted.
  enum class Shape : uint8_t { kCell, kArea, kLost };

  Shape shape = Shape::kCell;
  // The same for a cell.
  Corner first;
  Corner last;
  // Nothing for the sheet that the formula stands on.
  std::shared_ptr<const SheetSpan> sheets;

  bool operator==(const Reference&) const = default;
};

// A defined name, which need not exist, or a function that is not built into the file format.
struct Name {
  std::string text;
  // The sheet that it belongs to; empty for a name of the whole workbook.
  std::optional<SheetId> scope;
  std::shared_ptr<const ExternalSheets> external;
};
using NamePtr = std::shared_ptr<const Name>;

// Values row by row; there is at least one.
struct Matrix {
  int rows = 1;
  int columns = 1;
  std::vector<Value> values;
};
using MatrixPtr = std::shared_ptr<const Matrix>;

// With the numbers that the file format gives them.
enum class Operator : uint8_t {
  kAdd = 0x03,
  kSubtract,
  kMultiply,
  kDivide,
  kPower,
  kJoin,
  kLess,
  kLessOrEqual,
  kEqual,
  kGreaterOrEqual,
  kGreater,
  kNotEqual,
  kIntersect,
  kUnion,
  kRange,
  kPlus,
  kMinus,
  kPercent,
  kParentheses
};

constexpr bool IsReferenceOperator(Operator operation) {
  return operation >= Operator::kIntersect && operation <= Operator::kRange;
}

struct Call {
  // The number of a function that goes by `name` instead: a newer one, an add-in's or a macro.
  static constexpr uint16_t kByName = 255;
  // TABLE(row input, column input), which fills a data table. The file format has a record for it and no number.
  static constexpr uint16_t kDataTable = 0x7FFF;

  uint16_t function = kByName;
  int argument_count = 0;
  NamePtr name;

  bool operator==(const Call&) const = default;
};

// Blanks or line breaks that were typed before the next token, or before one of its parentheses.
struct Spacing {
  enum class Place : uint8_t { kBeforeToken, kBeforeOpening, kBeforeClosing };

  Place place = Place::kBeforeToken;
  bool line_breaks = false;
  uint8_t count = 1;

  bool operator==(const Spacing&) const = default;
};

// An empty Value is an argument that was left out.
using Token = std::variant<Value, MatrixPtr, Reference, NamePtr, Operator, Call, Spacing>;

// How many of the operands before it the token takes. Each token but a Spacing then stands for one operand.
int OperandCount(const Token& token);

// A formula does not know its cell: relative references are offsets, so many cells can share one.
struct Formula {
  // In postfix order, making exactly one operand. None where the file's formula could not be understood.
  std::vector<Token> tokens;
  // The cells that an array formula or a data table fills. They all hold it, and it counts from the first of them.
  std::optional<Area> array_area;

  bool IsDataTable() const;
};
using FormulaPtr = std::shared_ptr<const Formula>;

}  // namespace excel::model
