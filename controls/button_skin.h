#pragma once

#include <QImage>
#include <cstdint>

namespace controls {

// The index of a cell in the skin strip.
enum class ButtonFace : int16_t { kNormal, kPressed, kDisabled, kHover, kDefault };

// The five faces side by side, each 18 by 21 pixels.
QImage MakeSkinStrip();

// A face stretched to `size` around its fixed corners, for a screen of `density` dots to the pixel. Below six pixels
// the corners share the room.
QImage StretchFace(const QImage& strip, ButtonFace face, QSize size, qreal density);

}  // namespace controls
