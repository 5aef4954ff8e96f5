#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "excel/formula/references.h"
#include "excel/formula/signatures.h"
#include "excel/model/error.h"
#include "excel/xls/formula_tokens.h"
#include "excel/xls/formula_writer.h"

namespace excel::xls {
namespace {

using formula::OperandClass;
using formula::Use;
using model::Reference;
using model::Value;

constexpr size_t kAttributeSize = 4;
constexpr size_t kMaxTokenBytes = 1800;

Fields Start(Ptg type, OperandClass operand_class = OperandClass::kReference) {
  return Fields().U8(static_cast<int>(type) + static_cast<int>(operand_class) * kClassStep);
}

Fields Attribute(uint8_t flags, size_t data) { return Start(Ptg::kAttr).U8(flags).U16(data); }

Fields ConstantToken(const Value& value) {
  if (value.IsEmpty()) return Start(Ptg::kMissArg);
  if (value.IsText()) return Start(Ptg::kStr).ShortString(value.text());
  if (value.IsBoolean()) return Start(Ptg::kBool).U8(value.boolean());
  if (value.IsError()) return Start(Ptg::kErr).U8(static_cast<uint8_t>(value.error()));
  const double number = value.number();
  const bool is_word = number >= 0 && number <= std::numeric_limits<uint16_t>::max() && number == std::floor(number);
  return is_word ? Start(Ptg::kInt).U16(static_cast<uint16_t>(number)) : Start(Ptg::kNum).Double(number);
}

Fields Element(const Value& value) {
  const auto start = [](ElementType type) { return Fields().U8(static_cast<uint8_t>(type)); };
  if (value.IsNumber()) return start(ElementType::kNumber).Double(value.number());
  if (value.IsText()) return start(ElementType::kText).String(value.text());
  if (value.IsBoolean()) return start(ElementType::kBoolean).U8(value.boolean()).Zeros(kElementSize - 1);
  if (value.IsEmpty()) return start(ElementType::kEmpty).Zeros(kElementSize);
  return start(ElementType::kError).U8(static_cast<uint8_t>(value.error())).Zeros(kElementSize - 1);
}

// The bytes of an operand.
struct Piece {
  Fields bytes;
  // Set for the result of a reference operator, which Excel wants announced by a token of this class.
  std::optional<OperandClass> joined_references;

  Fields Announced() const {
    return joined_references ? Start(Ptg::kMemFunc, *joined_references).U16(bytes.size()).Append(bytes) : bytes;
  }
};

// The arguments of IF or CHOOSE with the jumps by which Excel computes only the chosen one, and then `ending`.
Fields Branches(uint16_t function, std::span<const Fields> arguments, const Fields& ending) {
  const std::span<const Fields> choices = arguments.subspan(1);
  size_t total = 0;
  for (const Fields& choice : choices) total += choice.size() + kAttributeSize;
  const size_t table_size = (choices.size() + 1) * sizeof(uint16_t);
  Fields table = Attribute(kAttrChoose, choices.size()).U16(table_size);
  Fields body;
  for (const Fields& choice : choices) {
    const size_t end = body.size() + choice.size() + kAttributeSize;
    body.Append(choice).Append(Attribute(kAttrGoto, total - end + ending.size() - 1));
    table.U16(table_size + end);
  }
  const Fields jump = function == formula::kIf ? Attribute(kAttrIf, choices[0].size() + kAttributeSize) : table;
  return Fields(arguments[0]).Append(jump).Append(body).Append(ending);
}

// Keeps the bytes of the operands on a stack, from which each token takes its own.
class Encoder {
 public:
  Encoder(const FormulaWriter& links, Use use, CellAddress origin) : links_(links), use_(use), origin_(origin) {}

  EncodedFormula Encode(const model::Formula& formula) {
    const std::vector<OperandClass> classes = OperandClasses(formula, use_);
    for (size_t i = 0; i < classes.size(); ++i) {
      class_ = classes[i];
      std::visit([&](const auto& content) { Add(content); }, formula.tokens[i]);
    }
    Fields tokens = is_volatile_ ? Attribute(kAttrVolatile, 0) : Fields();
    return {tokens.Append(Pop().Announced()), extra_};
  }

 private:
  void Add(const model::Spacing& spacing) {
    const int kind = static_cast<int>(spacing.place) * 2 + (spacing.line_breaks ? 1 : 0);
    blanks_.Append(Start(Ptg::kAttr).U8(kAttrSpace).U8(kind).U8(spacing.count));
  }

  void Add(const Value& value) { Push(AfterBlanks(ConstantToken(value))); }

  void Add(const model::MatrixPtr& matrix) {
    extra_.U8(matrix->columns - 1).U16(matrix->rows - 1);
    for (const Value& value : matrix->values) extra_.Append(Element(value));
    Push(AfterBlanks(Start(Ptg::kArray, class_).Zeros(kArrayPadding)));
  }

  void Add(const model::NamePtr& name) {
    // Names and charts tell the sheet of a name that has one.
    Fields token = use_ == Use::kName && name->scope
                       ? Start(Ptg::kNameX, class_).U16(links_.LinkOf({*name->scope, *name->scope}))
                       : Start(Ptg::kName, class_);
    Push(AfterBlanks(token.U32(links_.PositionOfName(*name))));
  }

  void Add(const Reference& reference) {
    Fields token = Start(TypeOf(reference), class_);
    if (reference.sheets) token.U16(links_.LinkOf(*reference.sheets));
    token.U16(Row(reference.first));
    if (reference.shape == Reference::Shape::kArea) token.U16(Row(reference.last)).U16(Column(reference.first));
    Push(AfterBlanks(token.U16(Column(reference.last))));
  }

  void Add(model::Operator operation) {
    const bool joins = IsReferenceOperator(operation);
    Fields bytes;
    for (int count = OperandCount(operation); count > 0; --count) {
      const Piece operand = Pop();
      bytes = Fields(joins ? operand.bytes : operand.Announced()).Append(bytes);
    }
    Push(bytes.Append(AfterBlanks(Fields().U8(static_cast<uint8_t>(operation)))));
    if (joins) stack_.back().joined_references = class_;
  }

  void Add(const model::Call& call) {
    if (call.function == model::Call::kDataTable) throw Error("TABLE은 데이터 표에서만 쓸 수 있습니다");
    is_volatile_ |= formula::SignatureOf(call).is_volatile;
    std::vector<Fields> arguments(call.argument_count);
    for (size_t i = arguments.size(); i-- > 0;) arguments[i] = Pop().Announced();
    const Fields ending = AfterBlanks(CallToken(call));
    if ((call.function == formula::kIf || call.function == formula::kChoose) && arguments.size() > 1) {
      return Push(Branches(call.function, arguments, ending));
    }
    Fields bytes;
    if (call.name) bytes = Start(Ptg::kNameX).U16(links_.AddInLink()).U32(links_.PositionOfAddIn(*call.name));
    for (const Fields& argument : arguments) bytes.Append(argument);
    Push(bytes.Append(ending));
  }

  Fields CallToken(const model::Call& call) const {
    if (call.name) return Start(Ptg::kFuncVar, class_).U8(call.argument_count + 1).U16(call.function);
    if (call.function == formula::kSum && call.argument_count == 1) return Attribute(kAttrSum, 0);
    const formula::Signature& signature = formula::SignatureOf(call);
    const bool is_fixed = signature.min_arguments == signature.max_arguments;
    if (is_fixed && call.argument_count == signature.min_arguments) return Start(Ptg::kFunc, class_).U16(call.function);
    return Start(Ptg::kFuncVar, class_).U8(call.argument_count).U16(call.function);
  }

  Ptg TypeOf(const Reference& reference) const {
    if (reference.shape == Reference::Shape::kLost) return reference.sheets ? Ptg::kRefErr3d : Ptg::kRefErr;
    const bool is_cell = reference.shape == Reference::Shape::kCell;
    if (reference.sheets) return is_cell ? Ptg::kRef3d : Ptg::kArea3d;
    const bool is_relative = (Column(reference.first) | Column(reference.last)) & (kRelativeRow | kRelativeColumn);
    if (use_ == Use::kConditionalRule && is_relative) return is_cell ? Ptg::kRefN : Ptg::kAreaN;
    return is_cell ? Ptg::kRef : Ptg::kArea;
  }

  int Row(const model::Corner& corner) const { return formula::Resolve(corner, origin_).row; }

  int Column(const model::Corner& corner) const {
    return formula::Resolve(corner, origin_).column | (corner.row.relative ? kRelativeRow : 0) |
           (corner.column.relative ? kRelativeColumn : 0);
  }

  Fields AfterBlanks(const Fields& token) { return std::exchange(blanks_, {}).Append(token); }

  void Push(const Fields& bytes) {
    if (bytes.size() > kMaxTokenBytes) throw Error("수식이 너무 깁니다");
    stack_.push_back({bytes});
  }

  Piece Pop() {
    Piece piece = std::move(stack_.back());
    stack_.pop_back();
    return piece;
  }

  const FormulaWriter& links_;
  Use use_;
  CellAddress origin_;
  // Of the token that is being added.
  OperandClass class_ = OperandClass::kValue;
  std::vector<Piece> stack_;
  Fields blanks_;
  Fields extra_;
  bool is_volatile_ = false;
};

}  // namespace

EncodedFormula FormulaWriter::Encode(const model::Formula& formula, Use use, CellAddress origin) const {
  if (formula.tokens.empty()) throw Error("읽지 못한 수식은 저장할 수 없습니다");
  return Encoder(*this, use, use == Use::kCell || use == Use::kArray ? origin : CellAddress{}).Encode(formula);
}

}  // namespace excel::xls
