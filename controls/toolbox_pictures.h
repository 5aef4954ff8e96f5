#pragma once

#include <QImage>

namespace controls {

// What a designer's toolbox shows for each class: 16 by 15 pixels in 16 colours.
QImage ButtonToolboxPicture();
QImage MultiTransparentToolboxPicture();

}  // namespace controls
