#pragma once

#include <string_view>
#include <vector>

#include "resources/practice/looks.h"
#include "resources/practice/task.h"

// The tasks of the third sheet. A `table` is a range whose first row holds the headings.
namespace practice {

enum class Order { kAscending, kDescending };
struct SortKey {
  std::string_view heading;
  Order order = Order::kAscending;
};
Task Sort(std::string_view table, const std::vector<SortKey>& keys);

enum class Is { kEqual, kGreater, kLess, kAtLeast, kAtMost };

struct Criterion {
  std::string_view heading;
  Is comparison;
  model::Value operand;
};
// An auto filter that shows the rows which meet all criteria.
Task Filter(std::string_view table, const std::vector<Criterion>& criteria);

struct Rule {
  std::string condition;
  model::RuleOperator comparison;
  std::string formula;
  FontLook font;
};
// Of the font, a rule can set the style and the colour.
Rule WhenValue(Is comparison, double bound, const FontLook& font);
// The formula is that of the range's first cell; `meaning` ends in "경우".
Rule WhenFormula(std::string_view meaning, std::string_view formula, const FontLook& font);
Task ConditionalFormat(std::string_view range, const std::vector<Rule>& rules);

}  // namespace practice
