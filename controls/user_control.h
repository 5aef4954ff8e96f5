#pragma once

#include <QWidget>
#include <span>

#include "control_interface/control.h"
#include "controls/input.h"
#include "controls/live_object.h"

namespace controls {

// The base of both controls: it turns what happens to the window into their notifications.
//
// An event's handler may destroy the control. Raise and RaiseMouse then return false, and the caller must return
// without touching a member.
class UserControl : public QWidget, public control_interface::Control {
 public:
  QWidget& Window() override { return *this; }
  void Initialize(control_interface::ControlSite& site) override { site_ = &site; }

 protected:
  explicit UserControl(QSize size);

  virtual void Resize() = 0;
  virtual void Show() = 0;
  virtual void MouseDown(Mouse mouse) = 0;
  virtual void MouseMove(Mouse mouse) = 0;
  virtual void MouseUp(Mouse mouse) = 0;
  virtual void EnterFocus() {}
  virtual void ExitFocus() {}

  // The window without its border.
  virtual QRect SurfaceRect() const { return rect(); }

  // Whether a position lies on the surface. The column and the row just past it count.
  bool IsInside(QPoint position) const;

  // Where the pointer is now, in pixels of the surface.
  QPoint PointerPosition() const;
  Mouse ToMouse(const QMouseEvent& event) const;

  control_interface::ControlSite& site() const { return *site_; }
  bool Raise(control_interface::DispatchId event, std::span<control_interface::PropertyValue> arguments = {});

  // `mouse.button` takes over what the handler leaves in that argument.
  bool RaiseMouse(control_interface::DispatchId event, Mouse& mouse);

  void resizeEvent(QResizeEvent*) override { Resize(); }
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { MouseDown(ToMouse(*event)); }
  void mouseMoveEvent(QMouseEvent* event) override { MouseMove(ToMouse(*event)); }
  void mouseReleaseEvent(QMouseEvent* event) override { MouseUp(ToMouse(*event)); }
  void focusInEvent(QFocusEvent*) override { EnterFocus(); }
  void focusOutEvent(QFocusEvent*) override { ExitFocus(); }

 private:
  control_interface::ControlSite* site_ = nullptr;
  LiveObject live_;
};

}  // namespace controls
