#pragma once

#include "resources/pictures/picture.h"

// Pictures that carry a word.
namespace resources {

// "파일(F)", with the letter of its shortcut underlined.
Picture MenuTitle(const QString& title, QChar letter);

// A picture of the tool strip: the symbol, then the caption.
Picture ToolFace(Picture symbol, const QString& caption, const QColor& ink = kInkColor);

Picture PassStamp();
Picture FailStamp();

}  // namespace resources
