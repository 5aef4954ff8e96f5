/*
 * Compares one conditional format rule in each pair of cells and lists the cells where it differs.
 * Each public check passes a predicate to ListRules, which walks the range through ListCells and
 * calls the predicate only where both cells have the same nonzero number of rules. ListCells
 * selects each cell before its test, so relative formulas are read from the same position in both
 * workbooks. An Excel error that leaves a predicate lists the cell.
 */
#include "checks/charts_sheets/conditional_formats.h"

#include <algorithm>

#include "excel/format/number_format.h"
#include "excel/model/text.h"

namespace checks {
namespace {

using excel::FormatCondition;
using RuleFormula = std::string (FormatCondition::*)() const;

constexpr std::string_view kScratchCell = "Z1";

struct RulePair {
  FormatCondition key;
  FormatCondition user;
};

MismatchList ListRules(WorkbookPair& books, Area range, int condition,
                       const std::function<bool(const RulePair&)>& differ) {
  return ListCells(books, range, [&](const CellPair& cells) {
    if (cells.DifferIn(&excel::Range::FormatConditionCount)) return true;
    // The counts are equal here, so the key's count speaks for both, and two cells without rules
    // agree. Counts of 1 and 2 have already listed the cell without a rule being read.
    return cells.key.FormatConditionCount() > 0 &&
           differ({cells.key.FormatConditions(condition), cells.user.FormatConditions(condition)});
  });
}

// Rows and columns of an Area count from 0, so 3 gives 2, and 0 stays 0 instead of leaving the
// sheet.
int Previous(int row_or_column) { return std::max(row_or_column - 1, 0); }

// Both texts are relative to the same active cell, so "$" makes no difference to what they mean for it.
bool WrittenAlike(const RulePair& rules, RuleFormula formula) {
  const auto text = [&](const FormatCondition& rule) {
    return excel::Trimmed(excel::ReplaceAll((rule.*formula)(), "$", ""));
  };
  return text(rules.key) == text(rules.user);
}

// Equal texts settle the matter without evaluation. Otherwise each bound is worked out on its own
// sheet, so "=5+5" agrees with "=10".
bool BoundsDiffer(const WorkbookPair& books, const RulePair& rules, RuleFormula bound) {
  if (WrittenAlike(rules, bound)) return false;
  const excel::model::Value key = books.KeySheet.Evaluate((rules.key.*bound)());
  const excel::model::Value user = books.UserSheet.Evaluate((rules.user.*bound)());
  if (!key.IsNumber() || !user.IsNumber()) return key != user;
  // To Excel's 15 digits, so that 0.1+0.2 is 0.3.
  return excel::format::NumberText(key.number()) != excel::format::NumberText(user.number());
}

bool CellValueRulesDiffer(const WorkbookPair& books, const RulePair& rules) {
  const int comparison = rules.key.Operator();
  // Only these two operators have a second bound. For the others Formula2 is not read, as a
  // failing read would list the cell. The key's operator is enough, since the bounds count only
  // once both operators are equal.
  const bool two_bounds = comparison == excel::kBetween || comparison == excel::kNotBetween;
  return comparison != rules.user.Operator() || BoundsDiffer(books, rules, &FormatCondition::Formula1) ||
         (two_bounds && BoundsDiffer(books, rules, &FormatCondition::Formula2));
}

bool ExpressionRulesDiffer(const WorkbookPair& books, const RulePair& rules) {
  // A formula that cannot be read counts as not alike, so the comparison goes on to the results.
  if (HoldsWithoutFailure([&] { return WrittenAlike(rules, &FormatCondition::Formula1); })) return false;
  const auto result = [](const excel::Worksheet& sheet, const FormatCondition& rule) {
    const excel::Range scratch = sheet.Range(kScratchCell);
    SkipIfFailing([&] { scratch.SetFormula(rule.Formula1()); });
    // The displayed text is compared, not the underlying value.
    return scratch.Text();
  };
  return result(books.KeySheet, rules.key) != result(books.UserSheet, rules.user);
}

}  // namespace

MismatchList ListConditionalFormatBoldMismatches(WorkbookPair& books, Area range, int condition) {
  return ListRules(books, range, condition,
                   [](const RulePair& rules) { return Differ(rules.key.Font().Bold(), rules.user.Font().Bold()); });
}

MismatchList ListConditionalFormatItalicMismatches(WorkbookPair& books, Area range, int condition) {
  return ListRules(books, range, condition,
                   [](const RulePair& rules) { return Differ(rules.key.Font().Italic(), rules.user.Font().Italic()); });
}

MismatchList ListConditionalFormatColorMismatches(WorkbookPair& books, Area range, int condition) {
  // For B2:C4, held as rows 1 to 3 and columns 1 to 2, this walks A1:C4.
  const Area walked = {{Previous(range.first.row), Previous(range.first.column)}, range.last};
  return ListRules(books, walked, condition, [](const RulePair& rules) {
    const std::optional<int> color = rules.key.Font().Color();
    // Unlike Differ, this lists a cell whose colour is unset in the key, even when both are unset;
    // a colour unset only in the candidate is unequal to the key's.
    return !color || color != rules.user.Font().Color();
  });
}

MismatchList ListConditionalFormatRuleMismatches(WorkbookPair& books, Area range, int condition) {
  // B2:C4 becomes A2:D5 here: the first row stays, and the last row and column each move on by
  // one.
  const Area walked = {{range.first.row, Previous(range.first.column)}, {range.last.row + 1, range.last.column + 1}};
  return ListRules(books, walked, condition, [&](const RulePair& rules) {
    // Operators and formulas are comparable only between rules of one kind, so the kind is settled
    // first.
    if (rules.key.Type() != rules.user.Type()) return true;
    return rules.key.Type() == excel::kCellValueRule ? CellValueRulesDiffer(books, rules)
                                                     : ExpressionRulesDiffer(books, rules);
  });
}

}  // namespace checks
