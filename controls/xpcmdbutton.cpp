#include "controls/xpcmdbutton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <chrono>
#include <utility>

namespace controls {
namespace {

namespace dispid = control_interface::dispid;
using control_interface::FontObject;

constexpr QSize kInitialSize(95, 29);
constexpr QPoint kPictureCorner(5, 2);
constexpr std::chrono::milliseconds kHoverInterval(10);
constexpr QRgb kDisabledCaption = qRgb(161, 161, 146);
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;

// Within the frame and the band of the hover and default faces.
constexpr int kFocusMarkInset = 3;

constexpr char kUserButtonFont[] = "굴림체";
constexpr int kUserButtonPoints = 9;
constexpr int kUserButtonHeight = 20;

}  // namespace

xpcmdbutton::xpcmdbutton() : UserControl(kInitialSize) {
  Timer1.setInterval(kHoverInterval);
  Timer1.callOnTimeout(this, [this] { WatchPointer(); });
}

void xpcmdbutton::Initialize(control_interface::ControlSite& site) {
  UserControl::Initialize(site);
  RefreshFace();
}

void xpcmdbutton::InitProperties() {
  SetEnabled(true);
  SetCaption(site().DisplayName());
  SetFont(site().AmbientFont());
}

void xpcmdbutton::ReadProperties(const control_interface::PropertyBag& bag) {
  state_ = bag.Read("State", State_b::Normal_);
  SetEnabled(bag.Read("Enabled", true));
  SetCaption(bag.Read("Caption", site().DisplayName()));
  SetFont(bag.Read<FontObject>("Font", site().AmbientFont()));
  Pict_Img = bag.Read("Picture", QImage());
  help_button_ = bag.Read("helpbutton", false);
  user_button_ = bag.Read("userbutton", false);
  fore_color_ = bag.Read("FontColor", OleColor::kBlack);
}

void xpcmdbutton::WriteProperties(control_interface::PropertyBag& bag) const {
  bag.Write("State", state_, State_b::Normal_);
  bag.Write("Enabled", Enabled(), true);
  bag.Write("Caption", lbl.text, site().DisplayName());
  bag.Write("Font", lbl.font, site().AmbientFont());
  bag.Write("Picture", Pict_Img, QImage());
  bag.Write("helpbutton", help_button_, false);
  bag.Write("userbutton", user_button_, false);
  bag.Write("FontColor", fore_color_, OleColor::kBlack);
}

void xpcmdbutton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  Changed("Enabled");
}

void xpcmdbutton::SetState(State_b state) {
  state_ = state;
  Changed("State");
}

void xpcmdbutton::SetCaption(QString caption) {
  if (std::exchange(lbl.text, caption) != caption) RefreshFace();
  site().NotifyChanged("Caption");
}

void xpcmdbutton::SetFont(FontObject font) {
  lbl.font = font;
  lbl.font_changes = font.Subscribe([this] { update(); });
  RefreshFace();
  site().NotifyChanged("Font");
}

void xpcmdbutton::SetPicture(QImage picture) {
  Pict_Img = std::move(picture);
  site().NotifyChanged("Picture");
  DrawFace(resting_face_);
}

void xpcmdbutton::Set도움말버튼(bool on) {
  help_button_ = on;
  Changed("도움말버튼");
}

void xpcmdbutton::Set사용자버튼(bool on) {
  user_button_ = on;
  if (on) {
    QFont font = lbl.font.font();
    font.setFamilies({kUserButtonFont});
    font.setPointSize(kUserButtonPoints);
    lbl.font.SetFont(font);
    site().RequestHeight(kUserButtonHeight);
  }
  Changed("사용자버튼");
}

void xpcmdbutton::SetForeColor(OleColor color) {
  fore_color_ = color;
  Changed("ForeColor");
}

void xpcmdbutton::MouseDown(Mouse mouse) {
  mouse.position -= PartAt(mouse.position).value_or(QPoint());
  if (RaiseMouse(dispid::kMouseDown, mouse)) DrawFace(ButtonFace::kPressed);
}

void xpcmdbutton::MouseMove(Mouse mouse) {
  // Restarting it would hold its tick off for as long as the pointer keeps moving.
  if (!Timer1.isActive()) Timer1.start();
  if (!IsInside(mouse.position)) return;
  if (PartAt(mouse.position)) mouse.position = LabelRect().topLeft();
  if (!RaiseMouse(dispid::kMouseMove, mouse)) return;
  DrawFace(mouse.button == kLeftButton ? ButtonFace::kPressed : ButtonFace::kHover);
}

void xpcmdbutton::MouseUp(Mouse mouse) {
  mouse.position -= PartAt(mouse.position).value_or(QPoint());
  if (!RaiseMouse(dispid::kMouseUp, mouse)) return;
  RefreshFace();
  Raise(dispid::kClick);
}

void xpcmdbutton::keyPressEvent(QKeyEvent* event) {
  if (!RaiseKey(dispid::kKeyDown, *event) || event->text().isEmpty()) return;
  control_interface::PropertyValue arguments[] = {static_cast<int16_t>(event->text().front().unicode())};
  Raise(dispid::kKeyPress, arguments);
}

void xpcmdbutton::keyReleaseEvent(QKeyEvent* event) {
  // A key that is held goes down many times, but up only once.
  if (event->isAutoRepeat()) return event->ignore();
  RaiseKey(dispid::kKeyUp, *event);
}

bool xpcmdbutton::RaiseKey(control_interface::DispatchId id, QKeyEvent& event) {
  // The button only reports keys; they go on to the window and its shortcuts.
  event.ignore();
  control_interface::PropertyValue arguments[] = {KeyCode(event.keyCombination()), ShiftState(event.modifiers())};
  return Raise(id, arguments);
}

void xpcmdbutton::focusInEvent(QFocusEvent* event) {
  UserControl::focusInEvent(event);
  focus_mark_.FocusIn(*event);
  update();
}

void xpcmdbutton::focusOutEvent(QFocusEvent* event) {
  UserControl::focusOutEvent(event);
  update();
}

void xpcmdbutton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(), StretchFace(pic_icon, shown_face_, size(), devicePixelRatio()));
  painter.drawImage(kPictureCorner, Pict_Img);
  painter.setFont(lbl.font.font());
  painter.setPen(lbl.color);
  painter.drawText(LabelRect(), kCaptionFlags, lbl.text);
  focus_mark_.Draw(painter, *this,
                   rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset, -kFocusMarkInset), lbl.color);
}

void xpcmdbutton::WatchPointer() {
  if (IsInside(PointerPosition())) return;
  Timer1.stop();
  if (Raise(kMouseOut)) RefreshFace();
}

void xpcmdbutton::Changed(const QString& property) {
  site().NotifyChanged(property);
  RefreshFace();
}

void xpcmdbutton::RefreshFace() {
  if (state_ == State_b::Default_) resting_face_ = ButtonFace::kDefault;
  if (state_ == State_b::Normal_) resting_face_ = ButtonFace::kNormal;
  if (!Enabled()) return DrawFace(ButtonFace::kDisabled);
  DrawFace(resting_face_);
  resting_face_ = shown_face_;
}

void xpcmdbutton::DrawFace(ButtonFace face) {
  shown_face_ = help_button_ && face == ButtonFace::kNormal ? ButtonFace::kDefault : face;
  lbl.color = Enabled() ? ToColor(fore_color_) : QColor(kDisabledCaption);
  update();
}

QRect xpcmdbutton::LabelRect() const {
  const QSize text = QFontMetrics(lbl.font.font(), this).size(Qt::TextSingleLine, lbl.text);
  return {QPoint((width() - text.width()) / 2, (height() - text.height()) / 2), text};
}

QRect xpcmdbutton::PictureRect() const { return {kPictureCorner, Pict_Img.deviceIndependentSize().toSize()}; }

std::optional<QPoint> xpcmdbutton::PartAt(QPoint position) const {
  for (const QRect& part : {LabelRect(), PictureRect()}) {
    if (part.intersected(rect()).contains(position)) return part.topLeft();
  }
  return std::nullopt;
}

}  // namespace controls
