/*
 * Tests values against a condition such as ">=5" or "a*". The constructor splits the condition
 * once into a comparison and an operand, which AsTyped turns into a number, a boolean, an error or
 * text. Accepts then judges each value: equality and its opposite go through Equals, where text is
 * matched as a pattern, and the other comparisons order values of one kind. Typing and matching
 * spend steps of the workspace.
 */
#include "excel/formula/evaluation/criterion.h"

#include <optional>

#include "excel/format/typed_number.h"
#include "excel/formula/evaluation/operators.h"
#include "excel/formula/spelling.h"
#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::Operator;
using model::Value;

// A symbol comes before those that it starts with.
constexpr Operator kComparisons[] = {Operator::kNotEqual, Operator::kLessOrEqual, Operator::kGreaterOrEqual,
                                     Operator::kLess,     Operator::kGreater,     Operator::kEqual};
constexpr size_t kTextSteps = 8;

bool IsSpecial(char32_t mark) { return mark == '*' || mark == '?' || mark == '~'; }

Value AsTyped(std::string_view text, Workspace& workspace) {
  workspace.Spend(kTextSteps);
  if (const std::optional<double> number = format::ReadTypedNumber(text, workspace.dates())) return Value(*number);
  const std::string upper = UpperCase(text);
  if (upper == "TRUE" || upper == "FALSE") return Value(upper == "TRUE");
  for (const model::ErrorCode error : kErrorCodes) {
    if (upper == ErrorText(error)) return Value(error);
  }
  return Value(std::string(text));
}

}  // namespace

bool FitsPattern(std::string_view text, std::string_view pattern, Workspace& workspace) {
  workspace.Spend(kTextSteps + pattern.size());
  const std::u32string letters = ToUtf32(UpperCase(text));
  const std::u32string marks = ToUtf32(UpperCase(pattern));
  size_t mark = 0;
  // Where to try again, with one more character for the last "*".
  std::optional<size_t> after_star;
  size_t star_end = 0;
  for (size_t letter = 0; letter < letters.size();) {
    workspace.Spend(1);
    // A "~" makes a special mark after it literal; before other letters it stands for itself.
    const bool is_escaped = mark + 1 < marks.size() && marks[mark] == '~' && IsSpecial(marks[mark + 1]);
    // At the end of the marks this reads the terminating null, which is no star.
    if (marks[mark] == '*') {
      after_star = ++mark;
      star_end = letter;
    } else if (mark < marks.size() && (marks[mark] == '?' || marks[mark + is_escaped] == letters[letter])) {
      mark += 1 + is_escaped;
      ++letter;
    } else if (after_star) {
      // The last star takes one more letter: for "*na" in "banana", the first "na" leaves "na"
      // over, and the retries reach the second.
      mark = *after_star;
      letter = ++star_end;
    } else {
      return false;
    }
  }
  // Once the text is used up, stars alone may be left.
  return marks.find_first_not_of('*', mark) == std::u32string::npos;
}

Criterion::Criterion(const Value& condition, Workspace& workspace)
    : workspace_(workspace), operand_(condition.IsEmpty() ? Value(0.0) : condition) {
  if (!condition.IsText()) return;
  const std::string_view text = condition.text();
  for (const Operator comparison : kComparisons) {
    if (!text.starts_with(Symbol(comparison))) continue;
    const std::string_view rest = text.substr(Symbol(comparison).size());
    comparison_ = comparison;
    // A bare symbol is compared with an empty value: "=" looks for empty cells.
    operand_ = rest.empty() ? Value() : AsTyped(rest, workspace);
    return;
  }
  operand_ = AsTyped(text, workspace);
}

bool Criterion::Accepts(const Value& value) const {
  // No text is converted here, so the text "5" passes "<>5" as well as "=5".
  if (comparison_ == Operator::kNotEqual) return !Equals(value);
  if (comparison_ == Operator::kEqual) {
    // Only this comparison sees the number in a text.
    return Equals(operand_.IsNumber() && value.IsText() ? AsTyped(value.text(), workspace_) : value);
  }
  // Order needs one kind: ">5" accepts no text, error or empty cell.
  return AreOfOneKind(value, operand_) && !value.IsError() && !value.IsEmpty() &&
         Satisfies(Compare(value, operand_), comparison_);
}

bool Criterion::Equals(const Value& value) const {
  // An empty cell equals an empty operand or an empty text, but not 0.
  if (value.IsEmpty()) return operand_.IsEmpty() || (operand_.IsText() && operand_.text().empty());
  if (!AreOfOneKind(value, operand_)) return false;
  if (value.IsText()) return FitsPattern(value.text(), operand_.text(), workspace_);
  return value.IsError() ? value == operand_ : Compare(value, operand_) == 0;
}

}  // namespace excel::formula
