#pragma once

#include <QImage>
#include <QPainter>

#include "controls/ole_color.h"
#include "controls/user_control.h"

namespace controls {

// Stored forms and hosts rely on these numbers. The properties take any other number as well.
enum class TipoControl : int32_t { Label, CheckBox, OptionButton, LabelConGrafico };
enum class chkValues : int32_t { Checked, Unchecked, Mixed };
enum class e_Tama_Imagen : int32_t { k16x16, k24x24, k32x32, k48x48, k13x13 };
enum class Appearance : int32_t { Flat, k3D };
enum class BorderStyle : int32_t { None, FixedSingle };
enum CONST_DTFLAGS : int32_t {
  DT_LEFT = 0,
  DT_TOP = 0,
  DT_CENTER = 1,
  DT_RIGHT = 2,
  DT_VCENTER = 4,
  DT_BOTTOM = 8,
  DT_WORDBREAK = 16,
  DT_SINGLELINE = 32,
};

// A label, a check box, an option button or a label with an icon, which can let the window behind it show through.
// An enabled check box or option button raises Click twice for one click: from the release, and as every kind does.
class MultiTransparent final : public UserControl {
 public:
  enum Event : control_interface::DispatchId { kClick = 1, kDblClick, kMouseDown, kMouseMove, kMouseUp, kResize };

  MultiTransparent();

  void Initialize(control_interface::ControlSite& site) override;
  void InitProperties() override;
  void ReadProperties(const control_interface::PropertyBag& bag) override;
  void WriteProperties(control_interface::PropertyBag& bag) const override;

  void DrawControl();

  QImage Icono() const { return Pict_Img; }
  void SetIcono(QImage picture) { Put("Picture", Pict_Img, picture); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { Put("Transparent", transparent_, transparent); }
  e_Tama_Imagen Tama_Icono() const { return icon_size_; }
  void SetTama_Icono(e_Tama_Imagen size) { Put("Tama_Icono", icon_size_, size); }

  // Only the control's own value: the window stays enabled, so the mouse events go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Put("Enabled", enabled_, enabled); }

  controls::TipoControl TipoControl() const { return kind_; }
  void SetTipoControl(controls::TipoControl kind);
  OleColor BackColor() const { return back_color_; }
  void SetBackColor(OleColor color) { Put("BackColor", back_color_, color); }
  OleColor ForeColor() const { return fore_color_; }
  void SetForeColor(OleColor color) { Put("ForeColor", fore_color_, color); }
  Appearance Appareance() const { return appearance_; }
  void SetAppareance(Appearance appearance) { Put("Appearance", appearance_, appearance); }
  controls::BorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(controls::BorderStyle style) { Put("BorderStyle", border_style_, style); }
  control_interface::FontObject Font() const { return font_; }
  void SetFont(control_interface::FontObject font) { Put("Font", font_, font); }
  CONST_DTFLAGS TextAlignment() const { return text_alignment_; }
  void SetTextAlignment(CONST_DTFLAGS flags) { Put("TextAlignment", text_alignment_, flags); }
  QString Caption() const { return caption_; }
  void SetCaption(QString caption) { Put("Caption", caption_, caption); }

  // A check box's chkValues, an option button's -1 or 0. The labels read 0 and ignore a new value.
  int16_t Value() const;
  void SetValue(int16_t value);

 private:
  using Kind = controls::TipoControl;

  void Resize() override;
  void Show() override;
  void MouseDown(Mouse mouse) override;
  void MouseMove(Mouse mouse) override;
  void MouseUp(Mouse mouse) override;
  void EnterFocus() override { DrawControl(); }
  void ExitFocus() override { DrawControl(); }
  QRect SurfaceRect() const override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  template <typename T>
  void Put(const QString& property, T& member, const T& value) {
    member = value;
    Changed(property);
  }

  bool HasGlyph() const { return kind_ == Kind::CheckBox || kind_ == Kind::OptionButton; }
  Kind DefaultKind() const;
  void Changed(const QString& property);
  void PointerLeft();
  void Toggle();
  void ClearOtherOptions();

  int GetIconPixelSize() const;
  void LayoutTextRect();
  void DrawCheckBox(QPainter& painter) const;
  void DrawOptionButton(QPainter& painter) const;
  void BlitCheckState(QPainter& painter, int index) const;
  void BlitOptionState(QPainter& painter, int index) const;
  void DrawCaption(QPainter& painter) const;
  void DrawBorder(QPainter& painter) const;

  QImage Pict_Img;
  Kind kind_ = Kind::Label;
  bool transparent_ = false;
  bool enabled_ = false;
  QString caption_;
  CONST_DTFLAGS text_alignment_ = DT_LEFT;
  e_Tama_Imagen icon_size_ = e_Tama_Imagen::k16x16;
  chkValues check_value_ = chkValues::Checked;
  bool option_value_ = false;
  OleColor back_color_ = OleColor::kButtonFace;
  OleColor fore_color_ = OleColor::kBlack;
  Appearance appearance_ = Appearance::k3D;
  controls::BorderStyle border_style_ = controls::BorderStyle::None;
  control_interface::FontObject font_;

  bool hover_ = false;
  bool pressed_ = false;
  bool pointer_released_ = false;  // A glyph's control lets go of a pointer that leaves it, even in a drag.
  bool click_pending_ = false;     // The release will end a single click.

  QRect text_rect_;
  QImage surface_;  // As DrawControl left it.
};

}  // namespace controls
