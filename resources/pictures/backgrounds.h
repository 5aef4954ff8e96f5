#pragma once

#include "resources/pictures/picture.h"

namespace resources {

// The main window's own surface with its title band. The corners have the colour of the top-left pixel, which is
// found nowhere else in the top rows.
Picture WindowBackground();

// The captions, cards and status band under the grading controls, whose places it is drawn to match.
Picture GradingBackground();

Picture PlainBackground(const QColor& color);

}  // namespace resources
