/*
 * Decodes token bytes into shared, immutable formulas and hands them to the cells of a sheet,
 * charging the memory budget on the way. A cell's record holds either its own tokens or a pointer
 * to a group: a shared formula, an array or a data table. Pointers are collected, since the
 * group's record follows the cell's, and Finish resolves them after the whole sheet has been read.
 * ReadGroup relies on the cell last given to ReadCell, so records must arrive in file order.
 */
#include "excel/xls/formula_reader.h"

#include <algorithm>
#include <utility>

#include "excel/formula/references.h"
#include "excel/model/error.h"
#include "excel/xls/formula_decoder.h"
#include "excel/xls/formula_tokens.h"

namespace excel::xls {
namespace {

// A kExp or a kTbl token with its cell.
constexpr size_t kPointerSize = 5;
// What a text takes in memory, counted in tokens.
constexpr size_t kTextWeight = 3;
// Reading takes time even where the cells then share their tokens, so each one counts as so many bytes.
constexpr size_t kReadingCost = 48;

// One formula serves all failures, so they add nothing to memory, and callers can dereference the
// result without a null check.
const model::FormulaPtr& NotUnderstood() {
  static const auto kFormula = std::make_shared<const model::Formula>();
  return kFormula;
}

// Each value of a matrix is counted as a text, whatever it holds: ten values weigh 1 + 10 * 3 = 31
// tokens.
size_t Weight(const model::Token& token) {
  if (const auto* matrix = std::get_if<model::MatrixPtr>(&token)) return 1 + (*matrix)->values.size() * kTextWeight;
  const auto* constant = std::get_if<model::Value>(&token);
  return constant && constant->IsText() ? 1 + kTextWeight : 1;
}

Area ReadGroupArea(Record& record) {
  Area area;
  area.first.row = record.U16();
  // A last row before the first is raised to it: rows 5 and 3 give row 5 alone. Columns are
  // treated alike.
  area.last.row = std::max<int>(record.U16(), area.first.row);
  area.first.column = record.U8();
  area.last.column = std::max<int>(record.U8(), area.first.column);
  return area;
}

// The four bytes are read even for a lost input, so that a second input is found in its place.
model::Token ReadTableInput(Record& record, bool lost, CellAddress origin) {
  const int row = record.U16();
  const model::Corner corner = formula::MakeCorner({row, record.U16() % kColumnCount}, true, true, origin);
  return model::Reference{lost ? model::Reference::Shape::kLost : model::Reference::Shape::kCell, corner, corner};
}

// The call takes the row input first and the column input second, with an empty value for one that
// is absent. Flags of 0x0004 give {first, empty, call}, and 0 gives {empty, first, call}. The test
// for two inputs comes first because the row flag may be set beside it.
std::vector<model::Token> ReadTable(Record& record, CellAddress origin) {
  const uint16_t flags = record.U16();
  const model::Token first = ReadTableInput(record, flags & kTableLostFirstInput, origin);
  const model::Call call{model::Call::kDataTable, 2};
  if (flags & kTableHasTwoInputs) return {first, ReadTableInput(record, flags & kTableLostSecondInput, origin), call};
  if (flags & kTableHasRowInput) return {first, model::Value(), call};
  return {model::Value(), first, call};
}

}  // namespace

model::FormulaPtr FormulaReader::Read(Record& record, size_t size, CellAddress origin) {
  if (size == 0 || size > record.Remaining()) return NotUnderstood();
  // Taking the tokens leaves the record at the array constants, which the decoder reads from it.
  const Bytes bytes = record.Take(size);
  std::vector<model::Token> tokens;
  try {
    tokens = DecodeTokens(bytes, record, links_, origin);
  } catch (const Error&) {
    // It leaves nothing in memory, but failing is slow.
    budget_.Spend(MemoryBudget::kListEntry + size * kReadingCost);
    return NotUnderstood();
  }
  budget_.Spend(tokens.size() * kReadingCost);
  model::FormulaPtr& previous = previous_[origin.column];
  // Formulas kept here have no array area, because AsArray's copies bypass previous_; comparing
  // the tokens is therefore enough.
  if (!previous || previous->tokens != tokens) previous = Keep({std::move(tokens)});
  return previous;
}

model::FormulaPtr FormulaReader::AsArray(const model::Formula& formula, const Area& area) {
  return Keep({formula.tokens, area});
}

model::FormulaPtr FormulaReader::Keep(model::Formula formula) {
  budget_.Spend(sizeof(formula) + MemoryBudget::kOverhead);
  for (const model::Token& token : formula.tokens) budget_.Spend(Weight(token) * sizeof(token));
  // The budget counted the tokens in use and not the vector's spare capacity.
  formula.tokens.shrink_to_fit();
  return std::make_shared<const model::Formula>(std::move(formula));
}

void CellFormulaReader::ReadCell(CellAddress cell, Record& record) {
  last_cell_ = cell;
  const size_t size = record.U16();
  if (size == kPointerSize && record.Remaining() >= size) {
    // A copy, so that looking at the type leaves the record at the start of the tokens for Read.
    Record pointer = record;
    if (const auto type = static_cast<Ptg>(pointer.U8()); type == Ptg::kExp || type == Ptg::kTbl) {
      members_.push_back({cell, {.row = pointer.U16(), .column = pointer.U16()}});
      return;
    }
  }
  sheet_.CellAt(cell).formula = formulas_.Read(record, size, cell);
}

void CellFormulaReader::ReadGroup(Record& record) {
  const Area area = ReadGroupArea(record);
  model::FormulaPtr formula;
  if (record.type() == RecordType::kSharedFormula) {
    record.U16();  // How many cells use it.
    // No origin is given, as the formula serves more than one cell.
    formula = formulas_.Read(record, record.U16());
  } else if (record.type() == RecordType::kArray) {
    record.Skip(sizeof(uint16_t) + sizeof(uint32_t));  // Flags, and a field that is not used.
    const model::FormulaPtr plain = formulas_.Read(record, record.U16(), area.first);
    // The area goes onto a copy, since ordinary cells of the column may share the plain formula.
    formula = formulas_.AsArray(*plain, area);
  } else {
    formula = formulas_.AsArray({ReadTable(record, area.first)}, area);
  }
  // The cells point to the one that the record follows, which need not be the first of its area.
  groups_[last_cell_] = formula;
  // Unlike the assignment above, emplace keeps an entry that is already there, so a group found
  // through its own cell is not replaced by one whose area merely starts there.
  groups_.emplace(area.first, formula);
}

void CellFormulaReader::Finish() {
  for (const Member& member : members_) {
    const auto group = groups_.find(member.group);
    // The pointer's row and column serve just as a key here, so one that matches no group needs no
    // range check.
    sheet_.CellAt(member.cell).formula = group == groups_.end() ? NotUnderstood() : group->second;
  }
}

}  // namespace excel::xls
