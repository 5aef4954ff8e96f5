#pragma once

#include <QImage>

namespace controls {

// The 13 by 13 pixel pictures, drawn for a screen of `density` dots to the pixel: twelve of the check box, eight of
// the option button. The corners of the round ones are see-through.
QImage CheckBoxGlyph(int index, qreal density);
QImage OptionGlyph(int index, qreal density);

}  // namespace controls
