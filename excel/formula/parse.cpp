/*
 * Reads formula text into tokens in postfix order, by recursive descent with operator precedences.
 * Expression reads an operand and then lets Operation add operators for as long as they bind
 * tightly enough; each operator is emitted after its operands, and each call after its arguments.
 * Blanks become spacing tokens in front of the token they belong to, so that printing can put them
 * back. Decisions that need a look ahead are made on a copy of the scanner, which replaces the
 * real one only once the choice is certain.
 */
#include "excel/formula/parse.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "excel/formula/references.h"
#include "excel/formula/scanner.h"
#include "excel/formula/signatures.h"
#include "excel/formula/spelling.h"
#include "excel/model/error.h"

namespace excel::formula {
namespace {

using model::Operator;
using model::Value;
using Blanks = std::vector<model::Spacing>;
using Place = model::Spacing::Place;

// Bounds the recursion, so that deeply nested text is refused before it can exhaust the call
// stack.
constexpr int kMaxNesting = 200;

struct Infix {
  Operator operation;
  // The higher, the tighter it binds.
  int precedence;
};

// A symbol comes before those that it starts with.
constexpr Infix kInfixes[] = {{Operator::kNotEqual, 1}, {Operator::kLessOrEqual, 1}, {Operator::kGreaterOrEqual, 1},
                              {Operator::kLess, 1},     {Operator::kGreater, 1},     {Operator::kEqual, 1},
                              {Operator::kJoin, 2},     {Operator::kAdd, 3},         {Operator::kSubtract, 3},
                              {Operator::kMultiply, 4}, {Operator::kDivide, 4},      {Operator::kPower, 5},
                              {Operator::kPercent, 6},  {Operator::kUnion, 8},       {Operator::kRange, 10}};
// A sign binds tighter than a power, so -2^2 is read as (-2)^2, but looser than the reference
// operators, so -A1:B2 negates the whole range.
constexpr int kSignPrecedence = 7;
constexpr Infix kIntersection = {Operator::kIntersect, 9};

// Whether a comma unites references or ends an argument.
enum class Comma { kUnites, kSeparates };

class Parser {
 public:
  Parser(std::string_view text, const Site& site) : scanner_(text, site), site_(site) {}

  std::vector<model::Token> Parse() && {
    scanner_.Take("=");
    Expression(Comma::kUnites);
    scanner_.TakeBlanks();
    if (!scanner_.AtEnd()) scanner_.Refuse();
    return std::move(tokens_);
  }

 private:
  // Goes on for as long as the operators bind tighter than `precedence`.
  void Expression(Comma comma, int precedence = 0) {
    if (++nesting_ > kMaxNesting) scanner_.Refuse();
    Operand(comma);
    while (Operation(comma, precedence)) {
    }
    --nesting_;
  }

  // An operator, and the operand after it.
  bool Operation(Comma comma, int precedence) {
    // Works on a copy, so that returning false leaves the blanks and the symbol for the caller.
    Scanner ahead = scanner_;
    Blanks blanks = ahead.TakeBlanks();
    const Infix* infix = std::ranges::find_if(kInfixes, [&](Infix one) { return ahead.Take(Symbol(one.operation)); });
    if (infix == std::end(kInfixes)) {
      // Blanks mean an intersection only if a reference follows; otherwise they are mere spacing.
      if (blanks.empty() || !ahead.SeesReference()) return false;
      infix = &kIntersection;
      // One blank is the operator itself. Of two blanks between A1:B5 and B2:C3, one remains as
      // spacing.
      if (--blanks.back().count == 0) blanks.pop_back();
    }
    const Operator operation = infix->operation;
    // Stopping at an equal precedence makes operators group from the left: in 1-2-3 the inner
    // Expression reads 2 and leaves the second minus to the outer one, giving 1 2 - 3 -.
    if (infix->precedence <= precedence || (operation == Operator::kUnion && comma == Comma::kSeparates)) return false;
    scanner_ = ahead;
    // Checked twice, because the last token stands for the left operand here and for the right one
    // after Expression has run.
    if (IsReferenceOperator(operation)) RequireReference();
    if (operation != Operator::kPercent) Expression(comma, infix->precedence);
    if (IsReferenceOperator(operation)) RequireReference();
    Emit(blanks, operation);
    return true;
  }

  // Of the operand that was read last.
  void RequireReference() const {
    // In postfix order the last token is the root of the operand. Calls and names pass, since what
    // they yield is not known yet, and so do error constants.
    const model::Token& token = tokens_.back();
    const auto* constant = std::get_if<Value>(&token);
    if ((constant && !constant->IsError()) || std::holds_alternative<model::MatrixPtr>(token)) scanner_.Refuse();
  }

  void Operand(Comma comma) {
    const Blanks blanks = scanner_.TakeBlanks();
    for (const Operator sign : {Operator::kPlus, Operator::kMinus}) {
      if (!scanner_.Take(Symbol(sign))) continue;
      Expression(comma, kSignPrecedence);
      return Emit(blanks, sign);
    }
    if (!scanner_.Take("(")) return Emit(blanks, Primary());
    // Within parentheses a comma unites again, even inside an argument, so SUM((A1,B1)) has one
    // argument.
    Expression(Comma::kUnites);
    // These blanks were read before the content but are emitted after it, because they belong to
    // the kParentheses token that follows.
    EmitBlanks(blanks, Place::kBeforeOpening);
    Close();
    tokens_.emplace_back(Operator::kParentheses);
  }

  model::Token Primary() {
    if (scanner_.Take("{")) return Matrix();
    const std::shared_ptr<const model::SheetSpan> sheets = scanner_.TakeSheets();
    if (scanner_.Take("#REF!")) return model::Reference{.shape = model::Reference::Shape::kLost, .sheets = sheets};
    if (std::optional<model::Reference> reference = scanner_.TakeCells()) {
      reference->sheets = sheets;
      return *reference;
    }
    // A constant cannot follow a sheet prefix, so after one only a word is tried.
    if (std::optional<Value> constant = sheets ? std::nullopt : scanner_.TakeConstant()) return *constant;
    const std::string_view word = scanner_.TakeWord();
    if (word.empty()) scanner_.Refuse();
    if (scanner_.Take("(")) return Call(word);
    return Name(word, sheets.get());
  }

  // A sheet's own name hides that of the workbook.
  model::NamePtr Name(std::string_view word, const model::SheetSpan* sheets) const {
    const model::SheetId sheet = sheets ? sheets->first : site_.sheet ? site_.sheet->id : model::kLostSheet;
    const model::DefinedName* defined = FindName(site_.book, word, sheet);
    if (!defined) defined = FindName(site_.book, word, std::nullopt);
    // A defined name takes the spelling of its definition. An undefined one is kept as typed and
    // is no error here.
    return std::make_shared<const model::Name>(defined ? model::Name{defined->name, defined->scope}
                                                       : model::Name{std::string(word)});
  }

  model::Call Call(std::string_view word) {
    const Signature* known = FindSignature(word);
    // Arguments() emits the tokens of the arguments while the call is being built; the call itself
    // is emitted later by Operand, which puts it after them.
    model::Call call{.function = known ? known->number : model::Call::kByName, .argument_count = Arguments()};
    if (call.function == model::Call::kByName) {
      call.name = std::make_shared<const model::Name>(model::Name{std::string(known ? known->name : word)});
    }
    const Signature& signature = SignatureOf(call);
    if (call.argument_count < signature.min_arguments || call.argument_count > signature.max_arguments) {
      throw Error("함수의 인수 개수가 맞지 않습니다: " + std::string(word));
    }
    return call;
  }

  // Reads them, with the closing parenthesis, and tells how many they were.
  int Arguments() {
    // F() has no arguments, but F(,) has two empty ones: an empty value is emitted before the
    // comma and another before the closing parenthesis.
    int count = 0;
    for (bool more = !SeesAfterBlanks(")"); more; ++count) {
      if (SeesAfterBlanks(",") || SeesAfterBlanks(")")) {
        Emit(scanner_.TakeBlanks(), Value());
      } else {
        Expression(Comma::kSeparates);
      }
      more = TakeAfterBlanks(",");
    }
    Close();
    return count;
  }

  model::MatrixPtr Matrix() {
    model::Matrix matrix{.rows = 0};
    do {
      int columns = 0;
      do {
        matrix.values.push_back(Element());
        ++columns;
      } while (TakeAfterBlanks(","));
      // The first row sets the width, and each later row must match it.
      if (++matrix.rows > 1 && columns != matrix.columns) scanner_.Refuse();
      matrix.columns = columns;
    } while (TakeAfterBlanks(";"));
    if (!TakeAfterBlanks("}") || matrix.columns > kColumnCount) scanner_.Refuse();
    return std::make_shared<const model::Matrix>(std::move(matrix));
  }

  Value Element() {
    scanner_.TakeBlanks();
    // The minus is taken apart from the constant, as no operators are parsed in a matrix. It is
    // refused before anything but a number.
    const bool negative = scanner_.Take("-");
    const std::optional<Value> value = scanner_.TakeConstant();
    if (!value || (negative && !value->IsNumber())) scanner_.Refuse();
    return negative ? Value(-value->number()) : *value;
  }

  void Close() {
    EmitBlanks(scanner_.TakeBlanks(), Place::kBeforeClosing);
    scanner_.Expect(")");
  }

  bool SeesAfterBlanks(std::string_view symbol) const {
    Scanner ahead = scanner_;
    ahead.TakeBlanks();
    return ahead.Sees(symbol);
  }

  bool TakeAfterBlanks(std::string_view symbol) {
    // On a failure nothing is consumed, so the blanks can still be emitted with whatever follows.
    // On success they are dropped.
    if (!SeesAfterBlanks(symbol)) return false;
    scanner_.TakeBlanks();
    return scanner_.Take(symbol);
  }

  void EmitBlanks(const Blanks& blanks, Place place) {
    for (model::Spacing spacing : blanks) {
      spacing.place = place;
      tokens_.emplace_back(spacing);
    }
  }

  void Emit(const Blanks& blanks, model::Token token) {
    EmitBlanks(blanks, Place::kBeforeToken);
    tokens_.push_back(std::move(token));
  }

  Scanner scanner_;
  // Held by reference, so the site must outlive the parser.
  const Site& site_;
  std::vector<model::Token> tokens_;
  int nesting_ = 0;
};

model::FormulaPtr MakeFormula(std::string_view text, const Site& site, std::optional<Area> array_area) {
  if (text.size() > kMaxFormulaLength) throw Error("수식이 너무 깁니다");
  model::Formula formula{Parser(text, site).Parse(), array_area};
  if (formula.IsDataTable() && !array_area) throw Error("TABLE은 데이터 표에서만 쓸 수 있습니다");
  return std::make_shared<const model::Formula>(std::move(formula));
}

}  // namespace

model::FormulaPtr Parse(std::string_view text, const Site& site) { return MakeFormula(text, site, std::nullopt); }

void EnterArray(std::string_view text, const model::Book& book, model::Sheet& sheet, const Area& area) {
  // Parsing comes before the first change to the sheet, so a refused text leaves the cells as they
  // were. All cells of the area then share one formula object.
  const model::FormulaPtr formula = MakeFormula(text, {book, &sheet, area.first}, area);
  ForEachCell(area, [&](CellAddress cell) { sheet.CellAt(cell).formula = formula; });
}

}  // namespace excel::formula
