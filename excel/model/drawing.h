#pragma once

#include <string>

#include "excel/model/address.h"

namespace excel::model {

// A point of the sheet: a cell, and how far into it, as fractions of its width and its height.
struct GridPoint {
  CellAddress cell;
  double across = 0;
  double down = 0;
};

struct Anchor {
  GridPoint top_left;
  GridPoint bottom_right;
};

// What an object does when the columns and rows beneath it change.
enum class Placement { kMoveAndSize, kMove, kFreeFloating };

struct Comment {
  std::string text;
  std::string author;
  bool visible = false;
  bool auto_size = false;
  Anchor anchor;
};

}  // namespace excel::model
