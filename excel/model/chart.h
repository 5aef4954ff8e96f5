#pragma once

#include "excel/model/drawing.h"

namespace excel::model {

struct Chart {};

struct ChartObject {
  Chart chart;
  Anchor anchor;
  Placement placement = Placement::kMoveAndSize;
};

}  // namespace excel::model
