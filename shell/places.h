#pragma once

#include <QRect>
#include <QWidget>

// The windows are designed in twips.
namespace shell {

constexpr int Pixels(int twips) {
  constexpr int kTwipsPerPixel = 15;
  return twips / kTwipsPerPixel;
}

struct Twips {
  int left;
  int top;
  int width;
  int height;
};

// Names the control, puts it at its place within its container, and hands it back.
template <typename Control>
Control* Place(Control* control, const QString& name, Twips place) {
  control->setObjectName(name);
  control->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
  return control;
}

}  // namespace shell
