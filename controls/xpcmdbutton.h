#pragma once

#include <QImage>
#include <QTimer>
#include <optional>

#include "control_interface/focus_mark.h"
#include "controls/button_skin.h"
#include "controls/ole_color.h"
#include "controls/user_control.h"

namespace controls {

enum class State_b : int32_t { Normal_, Default_ };

// The skinned push button. It raises Click after every release of a mouse button, wherever the pointer then is, and
// never from a key.
class xpcmdbutton final : public UserControl {
 public:
  static constexpr control_interface::DispatchId kMouseOut = 1;

  xpcmdbutton();

  void Initialize(control_interface::ControlSite& site) override;
  void InitProperties() override;
  void ReadProperties(const control_interface::PropertyBag& bag) override;
  void WriteProperties(control_interface::PropertyBag& bag) const override;

  bool Enabled() const { return isEnabledTo(parentWidget()); }
  void SetEnabled(bool enabled);
  State_b State() const { return state_; }
  void SetState(State_b state);
  QString Caption() const { return lbl.text; }
  void SetCaption(QString caption);
  control_interface::FontObject Font() const { return lbl.font; }
  void SetFont(control_interface::FontObject font);
  QImage Picture() const { return Pict_Img; }
  void SetPicture(QImage picture);

  // Rests on the default face, whatever the State.
  bool 도움말버튼() const { return help_button_; }
  void Set도움말버튼(bool on);

  // Switching it on also gives the button a fixed font and height.
  bool 사용자버튼() const { return user_button_; }
  void Set사용자버튼(bool on);

  OleColor ForeColor() const { return fore_color_; }
  void SetForeColor(OleColor color);

 private:
  struct Label {
    QString text;
    control_interface::FontObject font;
    control_interface::FontObject::Subscription font_changes;
    QColor color;
  };

  void Resize() override { RefreshFace(); }
  void Show() override { RefreshFace(); }
  void MouseDown(Mouse mouse) override;
  void MouseMove(Mouse mouse) override;
  void MouseUp(Mouse mouse) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  bool RaiseKey(control_interface::DispatchId id, QKeyEvent& event);
  void WatchPointer();
  void Changed(const QString& property);
  void RefreshFace();
  void DrawFace(ButtonFace face);

  QRect LabelRect() const;
  QRect PictureRect() const;

  // The corner of the label or the picture at `position`, if either is there.
  std::optional<QPoint> PartAt(QPoint position) const;

  const QImage pic_icon = MakeSkinStrip();
  QTimer Timer1;
  QImage Pict_Img;
  Label lbl;

  State_b state_ = State_b::Normal_;
  OleColor fore_color_ = OleColor::kBlack;
  bool help_button_ = false;
  bool user_button_ = false;
  ButtonFace resting_face_ = ButtonFace::kNormal;
  ButtonFace shown_face_ = ButtonFace::kNormal;
  // Marked only where the keyboard brought the focus, so that the mouse sees the faces alone.
  control_interface::FocusMark focus_mark_;
};

}  // namespace controls
