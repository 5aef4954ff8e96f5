#pragma once

#include <string_view>

#include "excel/formula/evaluation/workspace.h"

namespace excel::formula {

// Whether the whole text fits a pattern in which "*" is any characters, "?" is one and "~" takes their meaning away.
// The letter case does not count.
bool FitsPattern(std::string_view text, std::string_view pattern, Workspace& workspace);

// The condition of COUNTIF and its like: a value, or a text such as ">=80" or "김*".
class Criterion {
 public:
  Criterion(const model::Value& condition, Workspace& workspace);

  bool Accepts(const model::Value& value) const;

 private:
  bool Equals(const model::Value& value) const;

  Workspace& workspace_;
  model::Operator comparison_ = model::Operator::kEqual;
  // Empty after a comparison that stands alone.
  model::Value operand_;
};

}  // namespace excel::formula
