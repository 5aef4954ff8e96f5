/*
 * Tells how many operands a token takes, and whether a formula's last token, the outermost in
 * postfix order, is a data table's call.
 */
#include "excel/model/formula.h"

namespace excel::model {

int OperandCount(const Token& token) {
  if (const auto* call = std::get_if<Call>(&token)) return call->argument_count;
  // Relies on the enumeration's order: kRange is the last operator with two operands.
  if (const auto* operation = std::get_if<Operator>(&token)) return *operation < Operator::kPlus ? 2 : 1;
  return 0;
}

bool Formula::IsDataTable() const {
  const Call* call = tokens.empty() ? nullptr : std::get_if<Call>(&tokens.back());
  return call && call->function == Call::kDataTable;
}

}  // namespace excel::model
