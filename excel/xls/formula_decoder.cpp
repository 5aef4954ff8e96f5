#include "excel/xls/formula_decoder.h"

#include <algorithm>
#include <utility>

#include "excel/formula/references.h"
#include "excel/formula/signatures.h"
#include "excel/xls/formula_tokens.h"

namespace excel::xls {
namespace {

using model::Reference;
using model::Value;
using Shape = Reference::Shape;

constexpr size_t kCellSize = 4;
constexpr size_t kAreaSize = 8;
constexpr size_t kMaxElements = 0x10000;
// A space attribute that stands right after the "=".
constexpr int kSpaceAfterEquals = 6;

[[noreturn]] void ThrowNotUnderstood() { ThrowDamaged("수식을 읽을 수 없습니다"); }

Value ReadElement(Record& record) {
  const auto type = static_cast<ElementType>(record.U8());
  if (type == ElementType::kNumber) return Value(record.Double());
  if (type == ElementType::kText) return Value(record.String());
  const uint8_t content = record.U8();
  record.Skip(kElementSize - 1);
  if (type == ElementType::kBoolean) return Value(content != 0);
  return type == ElementType::kError ? Value(static_cast<model::ErrorCode>(content)) : Value();
}

model::MatrixPtr ReadMatrix(Record& record) {
  model::Matrix matrix;
  matrix.columns = record.U8() + 1;
  matrix.rows = record.U16() + 1;
  const size_t count = static_cast<size_t>(matrix.rows) * matrix.columns;
  if (count > kMaxElements) ThrowNotUnderstood();
  while (matrix.values.size() < count) matrix.values.push_back(ReadElement(record));
  return std::make_shared<const model::Matrix>(std::move(matrix));
}

class Decoder {
 public:
  Decoder(ByteView bytes, Record& extra, FormulaLinks& links, CellAddress origin)
      : bytes_(bytes), extra_(extra), links_(links), origin_(origin) {}

  std::vector<model::Token> Decode() && {
    while (bytes_.Remaining() > 0) ReadToken(bytes_.U8());
    if (operands_.size() != 1) ThrowNotUnderstood();
    std::erase_if(tokens_, [](const model::Token& token) {
      const auto* name = std::get_if<model::NamePtr>(&token);
      return name && !*name;
    });
    return std::move(tokens_);
  }

 private:
  void ReadToken(uint8_t byte) {
    const auto operation = static_cast<model::Operator>(byte);
    if (operation >= model::Operator::kAdd && operation <= model::Operator::kParentheses) return Push(operation);
    const auto type = static_cast<Ptg>(byte < kClassStep ? byte : byte % kClassStep + kClassStep);
    switch (type) {
      case Ptg::kAttr:
        return ReadAttribute();
      // What the kMem tokens hold only spares Excel the evaluation of the tokens after them.
      case Ptg::kMemArea:
        extra_.Skip(extra_.U16() * kAreaSize);
        [[fallthrough]];
      case Ptg::kMemErr:
      case Ptg::kMemNoMem:
        bytes_.U32();
        [[fallthrough]];
      case Ptg::kMemFunc:
      case Ptg::kMemAreaN:
      case Ptg::kMemNoMemN:
        bytes_.U16();
        return;
      case Ptg::kFunc: {
        const formula::Signature& signature = ReadFunction();
        return Push(model::Call{signature.number, signature.min_arguments});
      }
      case Ptg::kFuncVar:
        return ReadCall();
      default:
        return Push(ReadOperand(type));
    }
  }

  model::Token ReadOperand(Ptg type) {
    switch (type) {
      case Ptg::kMissArg:
        return Value();
      case Ptg::kStr:
        return Value(bytes_.ShortString());
      case Ptg::kErr:
        return Value(static_cast<model::ErrorCode>(bytes_.U8()));
      case Ptg::kBool:
        return Value(bytes_.U8() != 0);
      case Ptg::kInt:
        return Value(static_cast<double>(bytes_.U16()));
      case Ptg::kNum:
        return Value(bytes_.Double());
      case Ptg::kArray:
        bytes_.Skip(kArrayPadding);
        return ReadMatrix(extra_);
      case Ptg::kName:
        return links_.Name(ReadNamePosition());
      case Ptg::kNameX: {
        const size_t link = bytes_.U16();
        return links_.ExternalName(link, ReadNamePosition());
      }
      default:
        return ReadReference(type);
    }
  }

  size_t ReadNamePosition() { return Bits(bytes_.U32(), 0, 16); }

  Reference ReadReference(Ptg type) {
    const bool has_sheets = type >= Ptg::kRef3d && type <= Ptg::kAreaErr3d;
    std::shared_ptr<const model::SheetSpan> sheets = has_sheets ? links_.Sheets(bytes_.U16()) : nullptr;
    Reference reference = ReadCells(type);
    reference.sheets = std::move(sheets);
    return reference;
  }

  Reference ReadCells(Ptg type) {
    switch (type) {
      case Ptg::kRef:
      case Ptg::kRef3d:
        return ReadCell(origin_);
      case Ptg::kArea:
      case Ptg::kArea3d:
        return ReadArea(origin_);
      case Ptg::kRefN:
        return ReadCell({});
      case Ptg::kAreaN:
        return ReadArea({});
      case Ptg::kRefErr:
      case Ptg::kRefErr3d:
        bytes_.Skip(kCellSize);
        return {Shape::kLost};
      case Ptg::kAreaErr:
      case Ptg::kAreaErr3d:
        bytes_.Skip(kAreaSize);
        return {Shape::kLost};
      default:
        ThrowNotUnderstood();
    }
  }

  static model::Corner MakeCorner(int row, int column, CellAddress origin) {
    return formula::MakeCorner({row, column % kColumnCount}, column & kRelativeRow, column & kRelativeColumn, origin);
  }

  Reference ReadCell(CellAddress origin) {
    const int row = bytes_.U16();
    const model::Corner corner = MakeCorner(row, bytes_.U16(), origin);
    return {Shape::kCell, corner, corner};
  }

  Reference ReadArea(CellAddress origin) {
    const int top = bytes_.U16();
    const int bottom = bytes_.U16();
    const int left = bytes_.U16();
    const int right = bytes_.U16();
    Reference area{Shape::kArea, MakeCorner(top, left, origin), MakeCorner(bottom, right, origin)};
    // Whole rows and columns stay whole wherever the formula stands, whatever their flags say.
    if (left % kColumnCount == 0 && right % kColumnCount == kColumnCount - 1) {
      area.first.column = {0};
      area.last.column = {kColumnCount - 1};
    } else if (top == 0 && bottom == kRowCount - 1) {
      area.first.row = {top};
      area.last.row = {bottom};
    }
    return area;
  }

  void ReadAttribute() {
    const uint8_t flags = bytes_.U8();
    const uint16_t data = bytes_.U16();
    if (flags & kAttrChoose) bytes_.Skip((data + 1) * sizeof(uint16_t));
    if (flags & kAttrSum) Push(model::Call{formula::kSum, 1});
    if (flags & kAttrSpace) {
      const int kind = static_cast<int>(Bits(data, 0, 8)) % kSpaceAfterEquals;
      tokens_.emplace_back(model::Spacing{static_cast<model::Spacing::Place>(kind / 2), kind % 2 == 1,
                                          static_cast<uint8_t>(Bits(data, 8, 8))});
    }
  }

  const formula::Signature& ReadFunction() {
    const formula::Signature* signature = formula::FindSignature(bytes_.U16());
    if (!signature) ThrowNotUnderstood();
    return *signature;
  }

  void ReadCall() {
    const size_t count = Bits(bytes_.U8(), 0, 7);
    if (Record(bytes_).U16() != model::Call::kByName) {
      return Push(model::Call{ReadFunction().number, static_cast<int>(count)});
    }
    bytes_.U16();
    // The first operand is the function's name. The call takes it, and the empty token is dropped at the end.
    if (count == 0 || count > operands_.size()) ThrowNotUnderstood();
    const auto first = operands_.end() - static_cast<ptrdiff_t>(count);
    auto* name = std::get_if<model::NamePtr>(&tokens_[*first]);
    if (!name) ThrowNotUnderstood();
    operands_.erase(first);
    Push(model::Call{model::Call::kByName, static_cast<int>(count) - 1, std::move(*name)});
  }

  void Push(model::Token token) {
    const size_t count = OperandCount(token);
    if (count > operands_.size()) ThrowNotUnderstood();
    operands_.resize(operands_.size() - count);
    operands_.push_back(tokens_.size());
    tokens_.push_back(std::move(token));
  }

  Record bytes_;
  Record& extra_;
  FormulaLinks& links_;
  CellAddress origin_;
  std::vector<model::Token> tokens_;
  // Of each operand that no token has taken yet: the place of its last token.
  std::vector<size_t> operands_;
};

}  // namespace

std::vector<model::Token> DecodeTokens(ByteView bytes, Record& extra, FormulaLinks& links, CellAddress origin) {
  return Decoder(bytes, extra, links, origin).Decode();
}

}  // namespace excel::xls
