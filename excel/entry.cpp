/*
 * Turns typed text into a cell's formula or constant, and a constant back into text. Enter decides
 * between formula, blank and constant, and ConstantOf finds the constant's type.
 */
#include "excel/entry.h"

#include "excel/format/number_format.h"
#include "excel/format/typed_number.h"
#include "excel/formula/parse.h"
#include "excel/model/text.h"

namespace excel {
namespace {

using model::ErrorCode;
using model::Value;

constexpr std::string_view kTextFormat = "@";

Value ConstantOf(std::string_view entry, DateSystem dates) {
  // The apostrophe is tested first, so '12 becomes the text 12 and not a number.
  if (entry.starts_with('\'')) return Value(std::string(entry.substr(1)));
  if (const std::optional<double> number = format::ReadTypedNumber(entry, dates)) return Value(*number);
  for (const Value& word : {Value(true), Value(false), Value(ErrorCode::kNull), Value(ErrorCode::kDivisionByZero),
                            Value(ErrorCode::kValue), Value(ErrorCode::kReference), Value(ErrorCode::kName),
                            Value(ErrorCode::kNumber), Value(ErrorCode::kNotAvailable)}) {
    // Comparing with EntryOf keeps reading and showing in step: a word is recognised in the
    // spelling in which it is shown, in any case.
    if (EqualsIgnoringCase(entry, EntryOf(word))) return word;
  }
  return Value(std::string(entry));
}

}  // namespace

std::string EntryOf(const Value& constant) {
  if (constant.IsNumber()) return format::NumberText(constant.number());
  return format::DisplayText(constant, kTextFormat, DateSystem::k1900);
}

void Enter(std::string_view entry, const formula::Site& site, model::Cell& cell) {
  const bool as_text = site.book.styles[cell.style].number_format == kTextFormat;
  // A lone equals sign is text, as is any formula typed into a cell with the text format.
  const bool is_formula = !as_text && entry.size() > 1 && entry.starts_with('=');
  // Parse may throw, so it runs before anything in the cell changes.
  cell.formula = is_formula ? formula::Parse(entry, site) : nullptr;
  if (is_formula) {
    // What stays when the formula cannot be evaluated; the cell's former result must not.
    cell.value = Value(ErrorCode::kName);
  } else if (entry.empty()) {
    cell.value = Value();
  } else {
    cell.value = as_text ? Value(std::string(entry)) : ConstantOf(entry, site.book.date_system);
  }
}

}  // namespace excel
