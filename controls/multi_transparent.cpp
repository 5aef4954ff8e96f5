// MultiTransparent: its life cycle, properties and input. The painting is in multi_transparent_painting.cpp.
#include "controls/multi_transparent.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <utility>

namespace controls {
namespace {

using control_interface::FontObject;

constexpr QSize kInitialSize(227, 78);
constexpr QSize kMinimumSize(28, 20);
constexpr char kDefaultCaption[] = "Caption";

QFont InitialFont() {
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(true);
  font.setUnderline(true);
  return font;
}

// For the enumerations that are stored in 16 bits.
template <typename Enumeration>
void WriteShort(control_interface::PropertyBag& bag, const QString& key, Enumeration value, Enumeration fallback) {
  bag.Write(key, static_cast<int16_t>(value), static_cast<int16_t>(fallback));
}

}  // namespace

// Draws nothing yet; the first picture is made in Initialize, once there is a site.
MultiTransparent::MultiTransparent() : UserControl(kInitialSize), caption_(kDefaultCaption), font_(InitialFont()) {
  setMinimumSize(kMinimumSize);
}

void MultiTransparent::Initialize(control_interface::ControlSite& site) {
  UserControl::Initialize(site);
  // The layout comes first because DrawControl places and clips the caption by text_rect_.
  LayoutTextRect();
  DrawControl();
}

// Sets the three properties whose starting values differ from the members' initialisers; the
// others stay as constructed.
void MultiTransparent::InitProperties() {
  enabled_ = true;
  kind_ = Kind::OptionButton;
  transparent_ = true;
}

// Assigns the members directly and not through the setters, so loading neither notifies the site
// nor redraws for each property, and a selected option does not clear its neighbours.
void MultiTransparent::ReadProperties(const control_interface::PropertyBag& bag) {
  appearance_ = bag.Read("Appearance", Appearance::k3D);
  border_style_ = bag.Read("BorderStyle", BorderStyle::None);
  back_color_ = bag.Read("BackColor", OleColor::kButtonFace);
  fore_color_ = bag.Read("ForeColor", OleColor::kBlack);
  font_ = bag.Read<FontObject>("Font", site().AmbientFont());
  Pict_Img = bag.Read("Picture", QImage());
  transparent_ = bag.Read("Transparent", true);
  kind_ = bag.Read("Tipocontrol", DefaultKind());
  text_alignment_ = bag.Read("TextAlignment", DT_LEFT);
  caption_ = bag.Read<QString>("Caption", kDefaultCaption);
  enabled_ = bag.Read("Enabled", true);
  icon_size_ = bag.Read("Tama_Icono", e_Tama_Imagen::k16x16);
  // Value is a number for a check box and a Boolean for an option button, so kind_ has to be read
  // before it. A missing number becomes 0, which is Checked, the same fallback as in
  // WriteProperties.
  if (kind_ == Kind::CheckBox) check_value_ = chkValues{bag.Read<int16_t>("Value", 0)};
  if (kind_ == Kind::OptionButton) option_value_ = bag.Read("Value", false);
}

// The fallbacks have to agree with those in ReadProperties, which supplies its own for any value
// the bag does not hold.
void MultiTransparent::WriteProperties(control_interface::PropertyBag& bag) const {
  WriteShort(bag, "Appearance", appearance_, Appearance::k3D);
  WriteShort(bag, "BorderStyle", border_style_, BorderStyle::None);
  bag.Write("BackColor", back_color_, OleColor::kButtonFace);
  bag.Write("ForeColor", fore_color_, OleColor::kBlack);
  bag.Write("Font", font_, site().AmbientFont());
  bag.Write("Picture", Pict_Img, QImage());
  bag.Write("Transparent", transparent_, true);
  bag.Write("TipoControl", kind_, DefaultKind());
  bag.Write("TextAlignment", text_alignment_, DT_LEFT);
  bag.Write("Caption", caption_, kDefaultCaption);
  bag.Write("Enabled", enabled_, true);
  bag.Write("Tama_Icono", icon_size_, e_Tama_Imagen::k16x16);
  if (kind_ == Kind::CheckBox) bag.Write("Value", check_value_, chkValues::Checked);
  if (kind_ == Kind::OptionButton) bag.Write("Value", option_value_, false);
}

// Finds "opt" anywhere in the name and in any case: "OptSize" gives an option button, "Frame1" a
// check box.
MultiTransparent::Kind MultiTransparent::DefaultKind() const {
  return site().DisplayName().contains("Opt", Qt::CaseInsensitive) ? Kind::OptionButton : Kind::CheckBox;
}

// Does not use Put, because the caption's left edge depends on the kind and has to be moved before
// Changed redraws.
void MultiTransparent::SetTipoControl(Kind kind) {
  kind_ = kind;
  LayoutTextRect();
  Changed("TipoControl");
}

int16_t MultiTransparent::Value() const {
  if (kind_ == Kind::CheckBox) return static_cast<int16_t>(check_value_);
  // The kind is tested as well, since option_value_ keeps its state when the control turns into a
  // label.
  return kind_ == Kind::OptionButton && option_value_ ? -1 : 0;
}

void MultiTransparent::SetValue(int16_t value) {
  if (!HasGlyph()) return;
  if (kind_ == Kind::CheckBox) {
    // Takes any number; one outside chkValues is kept, but DrawCheckBox draws no glyph for it.
    check_value_ = chkValues{value};
  } else {
    // Has to come before the assignment, as it clears this control too. A value of 0 skips it, so
    // clearing one option does not start another round of clearing.
    if (value != 0) ClearOtherOptions();
    option_value_ = value != 0;
  }
  Changed("Value");
}

void MultiTransparent::Changed(const QString& property) {
  site().NotifyChanged(property);
  DrawControl();
}

void MultiTransparent::Resize() {
  if (Raise(kResize)) DrawControl();
}

void MultiTransparent::Show() {
  LayoutTextRect();
  DrawControl();
}

// The state is set before the event goes out, so a handler that causes a redraw already sees the
// pressed glyph.
void MultiTransparent::MouseDown(Mouse mouse) {
  pressed_ = true;
  pointer_released_ = false;
  click_pending_ = true;
  if (RaiseMouse(kMouseDown, mouse)) DrawControl();
}

void MultiTransparent::mouseDoubleClickEvent(QMouseEvent* event) {
  // A handler of MouseDown may destroy the control, after which no member can be touched.
  const QPointer<QWidget> self(this);
  MouseDown(ToMouse(*event));
  if (!self) return;
  // Qt sends this event in place of the second press. MouseDown has just set the flag, so it is
  // cleared afterwards, and the release that follows does not count as a single click.
  click_pending_ = false;
  Raise(kDblClick);
}

// Inside, the first move redraws with the hover glyph. Outside, a control with a glyph reports one
// last move and then stays silent until the pointer returns or a button goes down; a label goes on
// reporting.
void MultiTransparent::MouseMove(Mouse mouse) {
  if (IsInside(mouse.position)) {
    pointer_released_ = false;
    if (HasGlyph() && !std::exchange(hover_, true)) DrawControl();
  } else if (pointer_released_) {
    return;
  } else if (HasGlyph()) {
    PointerLeft();
  }
  RaiseMouse(kMouseMove, mouse);
}

// Stands for the first move outside. Grabbing the pointer to see that move would shut out the rest of the desktop.
void MultiTransparent::leaveEvent(QEvent*) {
  // PointerLeft clears hover_, so a departure that MouseMove has already reported is not reported
  // twice.
  if (!hover_) return;
  PointerLeft();
  Mouse mouse{ButtonState(QGuiApplication::mouseButtons()), ShiftState(QGuiApplication::keyboardModifiers()),
              PointerPosition()};
  RaiseMouse(kMouseMove, mouse);
}

// Setting pointer_released_ makes MouseUp ignore a release outside. If the pointer comes back with
// the button still held, the glyph shows hover and not pressed, yet the release toggles it.
void MultiTransparent::PointerLeft() {
  pointer_released_ = true;
  hover_ = false;
  pressed_ = false;
  DrawControl();
}

void MultiTransparent::MouseUp(Mouse mouse) {
  // The flag is taken even when the release is then ignored, so it cannot carry over to a later
  // one.
  const bool clicked = std::exchange(click_pending_, false) && IsInside(mouse.position);
  if (pointer_released_) return;
  pressed_ = false;
  if (HasGlyph() && enabled_) {
    Toggle();
    // The handler runs before the redraw and may change Value itself. Only a true result lets the
    // method go on to use the control.
    if (!Raise(kClick)) return;
    DrawControl();
  }
  if (RaiseMouse(kMouseUp, mouse) && clicked) Raise(kClick);
}

void MultiTransparent::Toggle() {
  if (kind_ == Kind::CheckBox) {
    // Checked and Mixed turn into Unchecked, any other value into Checked. An option button can
    // only be selected by a click, never cleared.
    const bool marked = check_value_ == chkValues::Checked || check_value_ == chkValues::Mixed;
    check_value_ = marked ? chkValues::Unchecked : chkValues::Checked;
  } else {
    ClearOtherOptions();
    option_value_ = true;
  }
}

// Clears this one too; the caller selects it afterwards.
void MultiTransparent::ClearOtherOptions() {
  try {
    for (control_interface::ControlWrapper* other : site().WindowControls()) {
      // Comes first, so that TipoControl is only asked of controls of this class.
      if (other->Class().id != site().Class().id) continue;
      if (control_interface::As<Kind>(other->Get("TipoControl")) != Kind::OptionButton) continue;
      // Options form a group within their container: those in two frames of one window keep
      // separate selections.
      if (other->Container() == site().Container()) other->Set("Value", false);
    }
  } catch (const control_interface::ControlError&) {
    // The options not yet visited keep their values; this one is still selected.
  }
}

}  // namespace controls
