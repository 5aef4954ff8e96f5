/*
 * Turns the postfix tokens of a formula back into text, in A1 or R1C1 notation. An operand pushes
 * its text on a stack; an operator or call pops the texts of its operands and pushes the combined
 * text, so that one text is left at the end. Spacing tokens push nothing but fill three buffers,
 * which the next other token uses and which are then cleared. The total length is checked on the
 * way, so an oversized formula stops early.
 */
#include "excel/formula/print.h"

#include <utility>
#include <vector>

#include "excel/format/number_format.h"
#include "excel/formula/references.h"
#include "excel/formula/signatures.h"
#include "excel/formula/spelling.h"
#include "excel/model/error.h"

namespace excel::formula {
namespace {

using model::Operator;
using model::Reference;

constexpr char kLost[] = "#REF!";

std::string ConstantText(const model::Value& value) {
  if (value.IsNumber()) return format::NumberText(value.number());
  if (value.IsText()) return Quoted(value.text(), '"');
  if (value.IsBoolean()) return value.boolean() ? "TRUE" : "FALSE";
  return value.IsError() ? std::string(ErrorText(value.error())) : "";
}

void CheckLength(size_t length) {
  if (length > kMaxFormulaLength) throw Error("수식이 너무 깁니다");
}

std::string ExternalPrefix(const model::ExternalSheets& sheets) {
  const bool has_run = !sheets.last.empty();
  // The folder must bring its own final separator, as none is added. A file Book.xlsx with the
  // sheet Data gives [Book.xlsx]Data!, and without a sheet Book.xlsx!.
  std::string text = sheets.folder + (sheets.first.empty() ? sheets.file : "[" + sheets.file + "]" + sheets.first);
  if (has_run) text += ":" + sheets.last;
  // One part in need of quotes puts the whole prefix in quotes, and a folder is enough by itself.
  const bool quoted = !sheets.folder.empty() || NeedsQuotes(sheets.file) ||
                      (!sheets.first.empty() && NeedsQuotes(sheets.first)) || (has_run && NeedsQuotes(sheets.last));
  return (quoted ? Quoted(text, '\'') : text) + "!";
}

// Keeps the texts of the operands on a stack, from which each token takes its own.
class Printer {
 public:
  Printer(const Site& site, CellAddress origin, Notation notation)
      : site_(site), origin_(origin), notation_(notation) {}

  std::string Print(const model::Formula& formula) {
    for (const model::Token& token : formula.tokens) {
      if (const auto* spacing = std::get_if<model::Spacing>(&token)) {
        Blanks(spacing->place).append(spacing->count, spacing->line_breaks ? '\n' : ' ');
        continue;
      }
      // The text is finished before the push, since making it may pop the operands from the same
      // stack.
      std::string text = std::visit([&](const auto& content) { return Text(content); }, token);
      stack_.push_back(std::move(text));
      length_ += stack_.back().size();
      CheckLength(length_);
      // Blanks apply to one token; left in place they would be repeated before the next.
      before_token_ = before_opening_ = before_closing_ = "";
    }
    return Pop();
  }

 private:
  std::string& Blanks(model::Spacing::Place place) {
    if (place == model::Spacing::Place::kBeforeToken) return before_token_;
    return place == model::Spacing::Place::kBeforeOpening ? before_opening_ : before_closing_;
  }

  std::string Pop() {
    std::string text = std::move(stack_.back());
    stack_.pop_back();
    // Keeps length_ equal to the sum of the texts on the stack. Without this, operands would be
    // counted again within the text that contains them.
    length_ -= text.size();
    return text;
  }

  // std::visit needs an overload for each kind of token, though Print deals with spacing before it
  // gets here.
  std::string Text(const model::Spacing&) const { return {}; }

  std::string Text(const model::Value& value) const { return before_token_ + ConstantText(value); }

  std::string Text(const model::MatrixPtr& matrix) const {
    std::string text = before_token_ + "{";
    for (size_t i = 0; i < matrix->values.size(); ++i) {
      // With 2 columns, the values 1 to 4 give {1,2;3,4}: a row ends where the index is a multiple
      // of the width.
      if (i > 0) text += i % matrix->columns == 0 ? ';' : ',';
      text += ConstantText(matrix->values[i]);
      CheckLength(text.size());
    }
    return text + "}";
  }

  std::string Text(const Reference& reference) const {
    return before_token_ + (reference.sheets ? Prefix(*reference.sheets) : "") + CellsText(reference);
  }

  std::string Text(const model::NamePtr& name) const { return before_token_ + Prefix(*name) + name->text; }

  std::string Text(Operator operation) {
    // The right operand was pushed last and so comes off first; the left one is popped only for
    // operators with two operands.
    const std::string last = Pop();
    const std::string symbol = before_token_ + std::string(Symbol(operation));
    if (operation == Operator::kParentheses) return symbol + before_opening_ + "(" + last + before_closing_ + ")";
    if (operation == Operator::kPercent) return last + symbol;
    if (operation == Operator::kPlus || operation == Operator::kMinus) return symbol + last;
    return Pop() + symbol + last;
  }

  std::string Text(const model::Call& call) {
    std::string arguments;
    // Arguments come off last to first and are inserted at the front: ",c", then ",b,c", then
    // "a,b,c". An empty argument adds no text but keeps its comma.
    for (int i = call.argument_count; i-- > 0;) arguments.insert(0, (i > 0 ? "," : "") + Pop());
    return before_token_ + (call.name ? Prefix(*call.name) : "") + std::string(FunctionName(call)) + "(" + arguments +
           before_closing_ + ")";
  }

  std::string Prefix(const model::SheetSpan& span) const {
    if (span.external) return ExternalPrefix(*span.external);
    const model::Sheet* first = site_.book.FindSheet(span.first);
    const model::Sheet* last = site_.book.FindSheet(span.last);
    // A sheet that is gone leaves #REF! in the place of the prefix, and the cells follow directly,
    // as in #REF!A1.
    if (!first || !last) return kLost;
    if (first == last) return SheetNameInFormula(first->name) + "!";
    // Quotes enclose the run as a whole, as in 'My Data:Total'!, and not each sheet name.
    const std::string run = first->name + ":" + last->name;
    return (NeedsQuotes(first->name) || NeedsQuotes(last->name) ? Quoted(run, '\'') : run) + "!";
  }

  std::string Prefix(const model::Name& name) const {
    if (name.external) return ExternalPrefix(*name.external);
    // No prefix is needed for a name of the workbook, or for one that belongs to the sheet the
    // formula is on.
    if (!name.scope || (site_.sheet && site_.sheet->id == *name.scope)) return {};
    return Prefix(model::SheetSpan{*name.scope, *name.scope});
  }

  std::string CellsText(const Reference& reference) const {
    if (reference.shape == Reference::Shape::kLost) return kLost;
    if (reference.shape == Reference::Shape::kCell) return CellText(reference.first);
    const Area area = Resolve(reference, origin_);
    // Full width is tested first, so a reference to the entire sheet prints as rows.
    if (area.Columns() == kColumnCount) return LinesText(RowText(reference.first), RowText(reference.last));
    if (area.Rows() == kRowCount) return LinesText(ColumnText(reference.first), ColumnText(reference.last));
    return CellText(reference.first) + ":" + CellText(reference.last);
  }

  // Of whole rows or columns.
  std::string LinesText(const std::string& first, const std::string& last) const {
    // R1C1 writes a single whole row as R3, while A1 notation needs both ends, as in 3:3.
    return notation_ == Notation::kR1C1 && first == last ? first : first + ":" + last;
  }

  std::string CellText(const model::Corner& corner) const {
    return notation_ == Notation::kA1 ? ColumnText(corner) + RowText(corner) : RowText(corner) + ColumnText(corner);
  }

  std::string RowText(const model::Corner& corner) const {
    const int row = Resolve(corner, origin_).row;
    if (notation_ == Notation::kR1C1) return "R" + R1C1Index(row, corner.row.relative, origin_.row);
    return (corner.row.relative ? "" : "$") + std::to_string(row + 1);
  }

  std::string ColumnText(const model::Corner& corner) const {
    const int column = Resolve(corner, origin_).column;
    if (notation_ == Notation::kR1C1) return "C" + R1C1Index(column, corner.column.relative, origin_.column);
    return (corner.column.relative ? "" : "$") + ColumnLetters(column);
  }

  static std::string R1C1Index(int index, bool relative, int origin) {
    // Indexes count from 0. With the origin at 4, a relative 6 gives [2], a relative 4 gives
    // nothing, and an absolute 6 gives 7.
    if (!relative) return std::to_string(index + 1);
    return index == origin ? "" : "[" + std::to_string(index - origin) + "]";
  }

  const Site& site_;
  CellAddress origin_;
  Notation notation_;
  std::vector<std::string> stack_;
  // Of all texts on the stack.
  size_t length_ = 0;
  std::string before_token_;
  std::string before_opening_;
  std::string before_closing_;
};

}  // namespace

std::string Print(const model::Formula& formula, const Site& site, Notation notation) {
  // An empty formula would leave nothing on the stack for the final Pop.
  if (formula.tokens.empty()) throw Error("수식을 읽을 수 없습니다");
  return Printer(site, Origin(formula, site.cell), notation).Print(formula);
}

}  // namespace excel::formula
