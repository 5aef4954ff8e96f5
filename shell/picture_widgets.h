#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "resources/pictures/picture.h"

namespace shell {

// A picture that may hold other controls. The mouse does not reach the window through it.
class PictureBox final : public QWidget {
 public:
  PictureBox(resources::Picture picture, QWidget* parent);

  const resources::Picture& picture() const { return picture_; }

 private:
  void paintEvent(QPaintEvent* event) override;

  resources::Picture picture_;
};

// A picture to click. It lights up under the pointer and fades when disabled; `name` is for screen readers.
class PictureButton final : public QAbstractButton {
 public:
  PictureButton(resources::Picture picture, const QString& name, QWidget* parent);

  void SetPicture(resources::Picture picture);

 private:
  void paintEvent(QPaintEvent* event) override;

  resources::Picture picture_;
};

}  // namespace shell
