#pragma once

#include <QColor>
#include <cstdint>

namespace controls {

// 0x00BBGGRR, or 0x800000NN for the desktop's colour number NN.
enum class OleColor : int32_t {
  kBlack = 0,
  kButtonFace = static_cast<int32_t>(0x8000000F),
};

QColor ToColor(OleColor color);

}  // namespace controls
