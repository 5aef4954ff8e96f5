#pragma once

#include <string>
#include <vector>

#include "excel/model/address.h"

namespace checks {

// The cells that fail a range check, in the order in which they were visited.
struct MismatchList {
  bool empty() const { return cells.empty(); }
  // The count and the addresses: "2;B4;C3;".
  std::string Text() const {
    std::string text = std::to_string(cells.size()) + ";";
    for (const excel::CellAddress cell : cells) text += excel::ToA1(cell) + ";";
    return text;
  }

  std::vector<excel::CellAddress> cells;
};

}  // namespace checks
