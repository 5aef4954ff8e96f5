/*
 * Decides for each token of a formula whether its result is handed on as a reference, one value or
 * a whole array. The tokens are in postfix order, so the walk goes backwards and meets each
 * operator or call before its operands. A stack holds the demands not yet met: a token takes the
 * top one, which settles its class, and pushes one for each of its own operands.
 */
#include "excel/formula/operand_class.h"

#include "excel/formula/signatures.h"

namespace excel::formula {
namespace {

using model::Operator;

// What becomes of several values where one is expected.
enum class Mode {
  // The order matters: std::min and std::max compare modes, from the narrowest to the widest.
  kOneValue,
  // Within a parameter that takes references, an array stays whole, though an area does not.
  kKeepArrays,
  kAllValues
};

struct Demand {
  bool takes_reference = false;
  Mode mode = Mode::kOneValue;
};

Demand RootDemand(Use use) { return use == Use::kName ? Demand{true, Mode::kAllValues} : Demand{}; }

Kind KindOf(const model::Token& token) {
  if (const auto* call = std::get_if<model::Call>(&token)) return SignatureOf(*call).result;
  if (const auto* operation = std::get_if<Operator>(&token)) {
    return IsReferenceOperator(*operation) || *operation == Operator::kParentheses ? Kind::kReference : Kind::kValue;
  }
  if (std::holds_alternative<model::MatrixPtr>(token)) return Kind::kArray;
  return std::holds_alternative<model::Value>(token) ? Kind::kValue : Kind::kReference;
}

OperandClass ClassFor(Kind kind, Demand demand) {
  if (kind == Kind::kReference && demand.takes_reference) return OperandClass::kReference;
  // Under kKeepArrays an array constant stays whole, while an area that may not pass as a
  // reference is cut down to one value.
  const bool whole = demand.mode == Mode::kAllValues || (demand.mode == Mode::kKeepArrays && kind == Kind::kArray);
  return whole ? OperandClass::kArray : OperandClass::kValue;
}

// A value parameter passes on the mode of the call itself. The other kinds widen it to kKeepArrays
// at least, and to kAllValues outside a cell formula.
Demand ParameterDemand(Kind parameter, Mode mode, Use use) {
  if (parameter == Kind::kValue) return {false, mode};
  const bool takes_reference = parameter == Kind::kReference || parameter == Kind::kReferenceOrArray;
  const bool takes_all = parameter == Kind::kArray || parameter == Kind::kReferenceOrArray || use != Use::kCell;
  return {takes_reference, takes_all ? Mode::kAllValues : std::max(mode, Mode::kKeepArrays)};
}

// Adds what the token asks of its operands, the last one last.
void PushDemands(const model::Token& token, Demand own, Use use, std::vector<Demand>& demands) {
  if (const auto* call = std::get_if<model::Call>(&token)) {
    const Signature& signature = SignatureOf(*call);
    // This is why an IF within SUMPRODUCT must still be entered as an array formula.
    if (use == Use::kCell && call->function == kIf) own.mode = std::min(own.mode, Mode::kKeepArrays);
    // The last argument must end on top, since going backwards its tokens come next.
    for (int i = 0; i < call->argument_count; ++i) {
      demands.push_back(ParameterDemand(signature.Parameter(i), own.mode, use));
    }
  } else if (const auto* operation = std::get_if<Operator>(&token)) {
    // Parentheses are transparent: what they enclose inherits their own demand, including whether
    // a reference will do.
    if (*operation != Operator::kParentheses) own.takes_reference = IsReferenceOperator(*operation);
    demands.insert(demands.end(), OperandCount(token), own);
  }
}

}  // namespace

std::vector<OperandClass> OperandClasses(const model::Formula& formula, Use use) {
  std::vector<OperandClass> classes(formula.tokens.size());
  std::vector<Demand> demands = {RootDemand(use)};
  // For A1+B1 the tokens are A1, B1, +. The operator takes the root demand and pushes two, which
  // B1 and then A1 take. This needs a complete formula, in which each token finds a demand
  // waiting.
  for (size_t i = classes.size(); i-- > 0;) {
    const model::Token& token = formula.tokens[i];
    if (std::holds_alternative<model::Spacing>(token)) continue;
    const Demand demand = demands.back();
    demands.pop_back();
    classes[i] = ClassFor(KindOf(token), demand);
    PushDemands(token, demand, use, demands);
  }
  return classes;
}

}  // namespace excel::formula
