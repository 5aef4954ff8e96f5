#pragma once

#include "excel/constants.h"
#include "excel/model/error.h"
#include "excel/model/style.h"

// Between the colours of the model and the ColorIndex of the object model.
namespace excel {

inline int ColorIndexConstant(model::ColorIndex color) { return color == model::kAutomaticColor ? kAutomatic : color; }

// Throws for what is neither automatic nor in the palette.
inline model::ColorIndex StoredColor(int color_index) {
  if (color_index == kAutomatic) return model::kAutomaticColor;
  if (color_index < 1 || color_index > std::ssize(model::kDefaultPalette)) throw Error("색 번호가 올바르지 않습니다");
  return color_index;
}

}  // namespace excel
