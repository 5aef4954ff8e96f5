/*
 * Builds the link tables that a workbook's formulas need, writes them, and tells the encoder the
 * places in them. The constructor walks the formulas of names, cells and conditional formats and
 * collects sheet spans and add-in functions in order of first use. WriteLinks writes these lists
 * in that same order, and LinkOf and the PositionOf methods return indexes into them or into the
 * book's names. The book is held by reference, so it must outlive the writer and keep its sheets,
 * names and formulas unchanged until all is written.
 */
#include "excel/xls/formula_writer.h"

#include <algorithm>

#include "excel/formula/references.h"
#include "excel/formula/signatures.h"
#include "excel/model/error.h"
#include "excel/xls/formula_tokens.h"

namespace excel::xls {
namespace {

// The SUPBOOK records that are written.
constexpr int kOwnBookIndex = 0;
// This record is written only when there are add-in functions.
constexpr int kAddInsIndex = 1;

// Appending keeps the places of earlier entries, which become the numbers in the tokens.
template <typename Entries, typename Entry>
void AddIfNew(Entries& entries, const Entry& entry) {
  if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
}

template <typename Entries, typename Entry>
size_t IndexOf(const Entries& entries, const Entry& entry) {
  const auto found = std::ranges::find(entries, entry);
  if (found == entries.end()) throw Error("수식에 파일로 저장할 수 없는 참조나 함수가 있습니다");
  return found - entries.begin();
}

// An id that is no longer in the book gives the marker of a deleted sheet instead of an error, so
// the link keeps its place.
size_t SheetIndex(const model::Book& book, model::SheetId id) {
  const auto sheet = std::ranges::find(book.sheets, id, &model::Sheet::id);
  return sheet == book.sheets.end() ? kDeletedSheet : std::distance(book.sheets.begin(), sheet);
}

Fields WithSize(const EncodedFormula& formula) {
  return Fields().U16(formula.tokens.size()).Append(formula.tokens).Append(formula.extra);
}

// The first pair holds the row input if there is one, otherwise the column input. With both, the
// flags are 0x0004 | 0x0008 = 0x000C; with a column input alone they are 0, which ReadTable takes
// as that case.
Fields TableFields(const model::Formula& formula) {
  const auto [row_input, column_input] = formula::InputsOfTable(formula);
  if (!row_input && !column_input) throw Error("데이터 표에 입력 셀이 없습니다");
  const bool has_both = row_input && column_input;
  const CellAddress first = row_input ? *row_input : *column_input;
  const CellAddress second = has_both ? *column_input : CellAddress{};
  return Fields()
      .U16((row_input ? kTableHasRowInput : 0) | (has_both ? kTableHasTwoInputs : 0))
      .U16(first.row)
      .U16(first.column)
      .U16(second.row)
      .U16(second.column);
}

}  // namespace

FormulaWriter::FormulaWriter(const model::Book& book) : book_(book) {
  // Every sheet gets a link, so the series of charts find theirs.
  for (const model::Sheet& sheet : book.sheets) spans_.emplace_back(sheet.id, sheet.id);
  // The single-sheet links were added first, so a sheet's link has the same number as its place in
  // the book.
  for (const model::DefinedName& name : book.names) Collect(name.formula);
  for (const model::Sheet& sheet : book.sheets) {
    for (const auto& [index, row] : sheet.rows) {
      for (const model::Cell& cell : row.cells) Collect(cell.formula);
    }
    for (const model::ConditionalFormat& format : sheet.conditional_formats) {
      for (const model::ConditionalRule& rule : format.rules) {
        Collect(rule.formula1);
        // A rule may lack a formula; Collect passes over null.
        Collect(rule.formula2);
      }
    }
  }
}

// The order is part of the format: the own book is number 0 and the add-ins number 1, and the
// EXTERNNAME records belong to the SUPBOOK before them.
void FormulaWriter::WriteLinks(RecordWriter& out) const {
  out.Write(RecordType::kSupBook, Fields().U16(book_.sheets.size()).U16(kOwnBook));
  if (!add_ins_.empty()) out.Write(RecordType::kSupBook, Fields().U16(1).U16(kAddIns));
  for (const std::string& function : add_ins_) {
    // An add-in function has no formula of its own, so its name gets a single reference error as
    // its two bytes of tokens.
    const EncodedFormula lost = {
        Fields().U8(static_cast<uint8_t>(Ptg::kErr)).U8(static_cast<uint8_t>(model::ErrorCode::kReference))};
    out.Write(RecordType::kExternName, Fields().U16(0).U32(0).ShortString(function).Append(WithSize(lost)));
  }
  Fields links = Fields().U16(spans_.size() + (add_ins_.empty() ? 0 : 1));
  for (const auto& [first, last] : spans_) {
    links.U16(kOwnBookIndex).U16(SheetIndex(book_, first)).U16(SheetIndex(book_, last));
  }
  // Written last to match AddInLink: with three spans the links 0 to 2 are sheets, the add-ins are
  // link 3, and the count is 4.
  if (!add_ins_.empty()) links.U16(kAddInsIndex).U16(kWholeBook).U16(kWholeBook);
  out.Write(RecordType::kExternSheet, links);
}

Fields FormulaWriter::CellTokens(const model::Formula& formula, CellAddress cell) const {
  if (!formula.array_area) return WithSize(Encode(formula, formula::Use::kCell, cell));
  const CellAddress first = formula.array_area->first;
  const Ptg type = formula.IsDataTable() ? Ptg::kTbl : Ptg::kExp;
  // One byte for the type and two each for row and column make the five bytes by which ReadCell
  // recognises a pointer. The first cell of the area points to itself.
  return WithSize({Fields().U8(static_cast<uint8_t>(type)).U16(first.row).U16(first.column)});
}

void FormulaWriter::WriteGroup(RecordWriter& out, const model::Formula& formula, CellAddress cell) const {
  // The other cells of the area have just their pointers, so the group is written once.
  if (!formula.array_area || formula.array_area->first != cell) return;
  const CellAddress last = formula.array_area->last;
  Fields fields = Fields().U16(cell.row).U16(last.row).U8(cell.column).U8(last.column);
  if (formula.IsDataTable()) return out.Write(RecordType::kTable, fields.Append(TableFields(formula)));
  out.Write(RecordType::kArray, fields.U16(0).U32(0).Append(WithSize(Encode(formula, formula::Use::kArray, cell))));
}

size_t FormulaWriter::LinkOf(const model::SheetSpan& sheets) const {
  // Must come before the search: Collect does not tell external spans apart, so IndexOf could find
  // an entry for one.
  if (sheets.external) throw Error("다른 통합 문서를 참조하는 수식은 저장할 수 없습니다");
  return IndexOf(spans_, std::pair(sheets.first, sheets.last));
}

size_t FormulaWriter::PositionOfAddIn(const model::Name& function) const {
  return IndexOf(add_ins_, function.text) + 1;
}

size_t FormulaWriter::PositionOfName(const model::Name& name) const {
  const model::DefinedName* defined = name.external ? nullptr : formula::FindName(book_, name.text, name.scope);
  if (!defined) throw Error("정의되지 않은 이름입니다: " + name.text);
  // FindName's result points into book_.names, so the distance is the place: the third name gives
  // 2 + 1 = 3.
  return defined - book_.names.data() + 1;
}

void FormulaWriter::Collect(const model::FormulaPtr& formula) {
  if (!formula) return;
  for (const model::Token& token : formula->tokens) {
    const auto* reference = std::get_if<model::Reference>(&token);
    if (reference && reference->sheets) AddIfNew(spans_, std::pair(reference->sheets->first, reference->sheets->last));
    const auto* call = std::get_if<model::Call>(&token);
    // Functions with the prefix stay out of the list, which makes PositionOfAddIn throw when it is
    // asked for one.
    if (call && call->name && !call->name->text.starts_with(formula::kNewerFunctionPrefix)) {
      AddIfNew(add_ins_, call->name->text);
    }
  }
}

}  // namespace excel::xls
