/*
 * Builds the sorting, filtering and conditional formatting tasks, each as wording plus an edit
 * that performs the same thing on the sheet. One table of comparisons supplies the filter
 * operator, the rule operator, the Korean phrase, the LibreOffice name and the test itself, so
 * that wording and result agree. Sorting and filtering find their columns by heading when the edit
 * runs, so the table must be filled in by then. Rules are made first with WhenValue or WhenFormula
 * and then passed to ConditionalFormat.
 */
#include "resources/practice/list_tasks.h"

#include <algorithm>
#include <stdexcept>

#include "excel/formula/parse.h"
#include "resources/practice/wording.h"

namespace practice {
namespace {

using excel::Area;
using excel::ParseArea;

// One comparison in all the forms that the tasks need. The phrase follows the operand directly,
// hence the leading space in some of them.
struct Comparison {
  model::FilterOperator filter;
  model::RuleOperator rule;
  std::string_view wording;
  bool (*holds)(std::partial_ordering);
  // As LibreOffice's conditional format dialog names it, untranslated.
  std::string_view libreoffice;
};

using Filter = model::FilterOperator;
using RuleOperator = model::RuleOperator;

// Describe uses the value of Is as the index, so the entries must stay in the order of that enum.
constexpr Comparison kComparisons[] = {
    {Filter::kEqual, RuleOperator::kEqual, "인", [](std::partial_ordering order) { return order == 0; }, "is equal to"},
    {Filter::kGreater, RuleOperator::kGreater, " 초과(>)인", [](std::partial_ordering order) { return order > 0; },
     "is greater than"},
    {Filter::kLess, RuleOperator::kLess, " 미만(<)인", [](std::partial_ordering order) { return order < 0; },
     "is less than"},
    {Filter::kGreaterOrEqual, RuleOperator::kGreaterOrEqual, " 이상(>=)인",
     [](std::partial_ordering order) { return order >= 0; }, "is greater than or equal to"},
    {Filter::kLessOrEqual, RuleOperator::kLessOrEqual, " 이하(<=)인",
     [](std::partial_ordering order) { return order <= 0; }, "is less than or equal to"},
};

const Comparison& Describe(Is comparison) { return kComparisons[static_cast<size_t>(comparison)]; }

// How LibreOffice's dialog names the comparison of a rule on the cell's value, untranslated.
std::string_view LibreOfficeComparison(RuleOperator rule) {
  // The rule must be in the table: kNone is not, and the search result is used unchecked.
  // ConditionalFormat therefore handles formula rules before it calls this.
  return std::ranges::find(kComparisons, rule, &Comparison::rule)->libreoffice;
}

// The order of Hangul's code points is that of the dictionary.
std::partial_ordering Compare(const model::Value& a, const model::Value& b) {
  // The type of the first value decides, so both must be texts or both numbers.
  return a.IsText() ? a.text() <=> b.text() : a.number() <=> b.number();
}

// Gives the column on the sheet, not within the table. The heading must match exactly, and the
// leftmost match wins.
int ColumnHeaded(model::Sheet& sheet, const Area& table, std::string_view heading) {
  for (int column = table.first.column; column <= table.last.column; ++column) {
    if (sheet.CellAt({table.first.row, column}).value == model::Value(std::string(heading))) return column;
  }
  throw std::invalid_argument("no heading " + std::string(heading) + " in " + excel::ToA1(table));
}

void SortRows(model::Sheet& sheet, const Area& table, const std::vector<SortKey>& keys) {
  // The cells are overwritten in place below, so keys and contents are read from a copy.
  model::Sheet unsorted = sheet;
  std::vector<int> rows;
  for (int row = table.first.row + 1; row <= table.last.row; ++row) rows.push_back(row);
  // Being stable, the sort leaves rows that are equal in all keys in their former order.
  std::ranges::stable_sort(rows, [&](int a, int b) {
    for (const SortKey& key : keys) {
      const int column = ColumnHeaded(unsorted, table, key.heading);
      const auto order = Compare(unsorted.CellAt({a, column}).value, unsorted.CellAt({b, column}).value);
      // A later key counts only if the earlier ones are equal. For 90 against 70 in descending
      // order, both sides are false, so the result is true and 90 goes first.
      if (order != 0) return (order < 0) == (key.order == Order::kAscending);
    }
    return false;
  });
  // Whole cells move, not just values, and the heading row stays. In a table that starts in row 3,
  // row 5 takes the row at rows[1].
  excel::ForEachCell({{table.first.row + 1, table.first.column}, table.last}, [&](excel::CellAddress cell) {
    sheet.CellAt(cell) = unsorted.CellAt({rows[cell.row - table.first.row - 1], cell.column});
  });
}

void FilterRows(model::Sheet& sheet, const Area& table, const std::vector<Criterion>& criteria) {
  sheet.auto_filter = {table};
  for (const Criterion& criterion : criteria) {
    const int column = ColumnHeaded(sheet, table, criterion.heading);
    const Comparison& comparison = Describe(criterion.comparison);
    // Filters are keyed by the offset from the table's first column: column D of a table that
    // starts in B has key 2.
    sheet.auto_filter->filters[column - table.first.column] = {{comparison.filter, criterion.operand}};
    for (int row = table.first.row + 1; row <= table.last.row; ++row) {
      // Excel hides filtered rows in the file itself, so the filter alone is not enough. With |=,
      // a row that fails one criterion stays hidden even if it meets the next.
      sheet.rows[row].hidden |= !comparison.holds(Compare(sheet.CellAt({row, column}).value, criterion.operand));
    }
  }
}

// A rule without a comparison is a formula rule. The site fixes the cell from which relative
// references count.
model::ConditionalRule MakeRule(const Rule& rule, const excel::formula::Site& site) {
  model::ConditionalRule made = {.type = rule.comparison == model::RuleOperator::kNone ? model::RuleType::kExpression
                                                                                       : model::RuleType::kCellValue,
                                 .comparison = rule.comparison,
                                 .formula1 = excel::formula::Parse(rule.formula, site)};
  // Excel's dialog sets the two together.
  if (rule.font.bold || rule.font.italic) {
    made.bold = rule.font.bold;
    made.italic = rule.font.italic;
  }
  if (rule.font.color) made.font_color = rule.font.color->index;
  return made;
}

}  // namespace

Task Sort(std::string_view table, const std::vector<SortKey>& keys) {
  Task task = {{Place(table) + "의 표를 다음 기준으로 정렬하시오."},
               {[=](Canvas& canvas) { SortRows(canvas.sheet, ParseArea(table), keys); }}};
  for (const SortKey& key : keys) {
    // The title is already in the wording, so its size is 1 at the first key and serves as the
    // key's number.
    task.wording.push_back("▶ " + std::to_string(task.wording.size()) + "차 기준: " + Quoted(key.heading) +
                           (key.order == Order::kAscending ? " 오름차순" : " 내림차순"));
  }
  return task;
}

Task Filter(std::string_view table, const std::vector<Criterion>& criteria) {
  Task task = {{Place(table) + "의 표에 자동 필터를 적용하여 다음에 모두 해당하는 자료만 표시하시오."},
               {[=](Canvas& canvas) { FilterRows(canvas.sheet, ParseArea(table), criteria); }}};
  for (const auto& [heading, comparison, operand] : criteria) {
    task.wording.push_back("▶ " + Quoted(heading) + " 값이 " +
                           (operand.IsText() ? Quoted(operand.text()) : Number(operand.number())) +
                           std::string(Describe(comparison).wording) + " 자료");
  }
  return task;
}

Rule WhenValue(Is comparison, double bound, const FontLook& font) {
  const Comparison& described = Describe(comparison);
  // The bound serves twice, in the sentence and as the rule's formula text, which MakeRule parses
  // later.
  return {"셀 값이 " + Number(bound) + std::string(described.wording) + " 경우", described.rule, Number(bound), font};
}

Rule WhenFormula(std::string_view meaning, std::string_view formula, const FontLook& font) {
  return {std::string(meaning) + "(수식 " + std::string(formula) + ")", model::RuleOperator::kNone,
          std::string(formula), font};
}

Task ConditionalFormat(std::string_view range, const std::vector<Rule>& rules) {
  const auto add = [rules, area = ParseArea(range)](Canvas& canvas) {
    model::ConditionalFormat& format = canvas.sheet.conditional_formats.emplace_back(model::ConditionalFormat{{area}});
    // Rules are added in the given order, the same in which the wording numbers them. Formulas are
    // relative to the top left cell of the range.
    for (const Rule& rule : rules) format.rules.push_back(MakeRule(rule, {canvas.book, &canvas.sheet, area.first}));
  };
  Task task = {{Place(range) + "에 조건부 서식을 다음과 같이 지정하시오."}, {add}};
  for (const Rule& rule : rules) {
    task.wording.push_back("▶ 규칙 " + std::to_string(task.wording.size()) + ": " + rule.condition + " " +
                           Join(rule.font.Wording()));
  }
  // The first rule speaks for all, so the list must not be empty and should not mix value and
  // formula rules.
  task.wording.push_back(rules.front().comparison == model::RuleOperator::kNone
                             ? "▶ 규칙 유형은 " + Quoted("수식을 사용하여 서식을 지정할 셀 결정") + "을 사용"
                             : "▶ 규칙 유형은 " + Quoted("다음을 포함하는 셀만 서식 지정") + "(셀 값)을 사용");
  if (rules.size() > 1) {
    task.wording.push_back("▶ [규칙 관리]에서 규칙 1이 맨 위에 오도록 할 것(새 규칙은 위에 추가됨)");
    // LibreOffice keeps its conditions in the order of entry, and a new one goes below the others.
    task.wording.push_back("▶ LibreOffice에서는 새 조건이 아래에 추가되므로 규칙 1부터 차례로 입력하여 규칙 1이 " +
                           Quoted("조건 1") + "이 되도록 할 것");
  }
  // LibreOffice's dialog names the comparisons in English, and gives a rule the format of a cell style: one of its
  // own, such as Good, is not the page's font.
  std::vector<std::string> choices;
  for (const Rule& rule : rules) {
    const std::string choice =
        rule.comparison == model::RuleOperator::kNone ? Quoted("수식") : Quoted(LibreOfficeComparison(rule.comparison));
    // Rules that share a comparison name it once.
    if (std::ranges::find(choices, choice) == choices.end()) choices.push_back(choice);
  }
  // Goes to the front, as it is chosen before the comparison. Rules for at least 90 and below 60
  // list "Cell value", "is greater than or equal to" and "is less than".
  if (rules.front().comparison != model::RuleOperator::kNone) choices.insert(choices.begin(), Quoted("Cell value"));
  task.wording.push_back("▶ LibreOffice에서는 " + AsObject(Join(choices)) + " 고르고, " + Quoted("스타일 적용") +
                         " ▸ " + Quoted("새 스타일...") + "에서 문제지의 서식을 만들 것(" + Quoted("Good") +
                         " 같은 기존 스타일은 다른 서식임)");
  std::vector<std::string> styles;
  for (const Rule& rule : rules) {
    const std::string note = rule.font.LibreOfficeStyleNote();
    // Several rules with the same italic style need the note only once.
    if (!note.empty() && std::ranges::find(styles, note) == styles.end()) styles.push_back(note);
  }
  task.wording.insert(task.wording.end(), styles.begin(), styles.end());
  return task;
}

}  // namespace practice
