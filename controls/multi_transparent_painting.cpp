// MultiTransparent: its layout and painting.
#include <algorithm>
#include <array>

#include "controls/glyphs.h"
#include "controls/multi_transparent.h"

namespace controls {
namespace {

constexpr int kLabelMargin = 3;
constexpr int kGlyphMargin = 19;
constexpr QPoint kIconCorner(2, 2);
constexpr int64_t kLargestIcon = 255;
constexpr QRgb kDisabledCaption = qRgb(128, 128, 128);

// The glyph indexes of one value, by situation.
struct GlyphChoice {
  int disabled;
  int pressed;
  int hover;
  int normal;

  // The order matters because the situations overlap: a button held down under the pointer is both
  // pressed and hovered, and shows as pressed. Being disabled outranks both.
  int For(bool is_enabled, bool is_pressed, bool is_hovered) const {
    if (!is_enabled) return disabled;
    if (is_pressed) return pressed;
    return is_hovered ? hover : normal;
  }
};

// The numbers are positions in States in glyphs.cpp. A hovered Checked box reads row 0 and gets 5,
// which is {kHover, kCheck} there.
constexpr std::array<GlyphChoice, 3> kCheckGlyphs = {{{0, 9, 5, 2}, {8, 11, 7, 4}, {1, 10, 6, 3}}};  // By chkValues.
// These are positions in optStates.
constexpr GlyphChoice kSelectedGlyphs = {6, 0, 2, 4};
constexpr GlyphChoice kUnselectedGlyphs = {7, 1, 3, 5};

// Only a single line can be placed vertically, and only several can be broken at words.
int TextFlags(CONST_DTFLAGS format) {
  int flags = Qt::TextShowMnemonic;
  flags |= format & DT_CENTER ? Qt::AlignHCenter : format & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  if (!(format & DT_SINGLELINE)) return flags | (format & DT_WORDBREAK ? Qt::TextWordWrap : 0);
  flags |= format & DT_VCENTER ? Qt::AlignVCenter : format & DT_BOTTOM ? Qt::AlignBottom : Qt::AlignTop;
  return flags | Qt::TextSingleLine;
}

// A line of one pixel just inside `box`.
void DrawEdge(QPainter& painter, const QRect& box, const QBrush& top_left, const QBrush& bottom_right) {
  painter.fillRect(QRect(box.topLeft(), box.topRight()), top_left);
  painter.fillRect(QRect(box.topLeft(), box.bottomLeft()), top_left);
  painter.fillRect(QRect(box.bottomLeft(), box.bottomRight()), bottom_right);
  painter.fillRect(QRect(box.topRight(), box.bottomRight()), bottom_right);
}

QImage OverColor(const QImage& ink, const QColor& back) {
  // The copy brings the size, format and density of `ink` along, so the two images match dot for
  // dot. fill() detaches it and leaves `ink` unchanged.
  QImage opaque = ink;
  opaque.fill(back);
  QPainter(&opaque).drawImage(QPoint(), ink);
  return opaque;
}

// Clears what would look like the back colour. The rest keeps its soft edges, and so has no fringe of that colour.
QImage WithoutColor(QImage ink, const QColor& back) {
  const QImage opaque = OverColor(ink, back);
  for (int y = 0; y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      // This catches untouched dots and also painted ones of exactly that colour: a white glyph
      // face on a white back becomes see-through.
      if (opaque.pixel(x, y) == back.rgb()) ink.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return ink;
}

}  // namespace

// The step of 8 gives 40 for 48x48, which stored layouts rely on.
int MultiTransparent::GetIconPixelSize() const {
  if (icon_size_ == e_Tama_Imagen::k13x13) return 13;
  // 0, 1 and 2 give 16, 24 and 32. The property takes any 32-bit number, so the product is formed
  // in 64 bits and then limited: -3 gives 0 and 30 gives 255.
  return static_cast<int>(std::clamp<int64_t>(16 + 8 * static_cast<int64_t>(icon_size_), 0, kLargestIcon));
}

// The margins match what DrawBorder paints: one edge for the flat look, two for the 3D one.
QRect MultiTransparent::SurfaceRect() const {
  if (border_style_ == BorderStyle::None) return rect();
  return rect().marginsRemoved(QMargins() + (appearance_ == Appearance::Flat ? 1 : 2));
}

// The rectangle is relative to the surface, not to the window. A kind outside the enumeration
// keeps its earlier left edge. A label 227 wide without a border gets left 3 and width 223; a
// surface narrower than the margin gets width 0.
void MultiTransparent::LayoutTextRect() {
  int left = text_rect_.left();
  if (kind_ == Kind::Label) left = kLabelMargin;
  if (HasGlyph()) left = kGlyphMargin;
  if (kind_ == Kind::LabelConGrafico) left = GetIconPixelSize();
  const QSize surface = SurfaceRect().size();
  text_rect_ = QRect(left, 0, std::max(0, surface.width() - 1 - left), surface.height() - 1);
}

// Renders glyph and caption into surface_, which paintEvent then only copies. They are drawn on a
// transparent ground first, so that the back colour can afterwards be either taken out or laid
// underneath.
void MultiTransparent::DrawControl() {
  const qreal density = devicePixelRatio();
  QImage ink(SurfaceRect().size() * density, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter starts, so that everything below is drawn in pixels and not in dots.
  ink.setDevicePixelRatio(density);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    if (kind_ == Kind::CheckBox) DrawCheckBox(painter);
    if (kind_ == Kind::OptionButton) DrawOptionButton(painter);
    DrawCaption(painter);
  }
  const QColor back = ToColor(back_color_);
  surface_ = transparent_ ? WithoutColor(std::move(ink), back) : OverColor(ink, back);
  update();
}

void MultiTransparent::DrawCheckBox(QPainter& painter) const {
  const auto value = static_cast<size_t>(check_value_);
  // A negative value becomes a huge size_t, so this one comparison rejects it as well. The caption
  // is still drawn.
  if (value < kCheckGlyphs.size()) BlitCheckState(painter, kCheckGlyphs[value].For(enabled_, pressed_, hover_));
}

void MultiTransparent::DrawOptionButton(QPainter& painter) const {
  BlitOptionState(painter, (option_value_ ? kSelectedGlyphs : kUnselectedGlyphs).For(enabled_, pressed_, hover_));
}

void MultiTransparent::BlitCheckState(QPainter& painter, int index) const {
  painter.drawImage(QPoint(), CheckBoxGlyph(index, devicePixelRatio()));
}

void MultiTransparent::BlitOptionState(QPainter& painter, int index) const {
  const QImage glyph = OptionGlyph(index, devicePixelRatio());
  // The corners have the button-face colour. Where that is the back colour too, painting it would only leave a fringe.
  const QColor corners = ToColor(OleColor::kButtonFace);
  painter.drawImage(QPoint(), corners == ToColor(back_color_) ? glyph : OverColor(glyph, corners));
}

void MultiTransparent::DrawCaption(QPainter& painter) const {
  painter.setFont(font_.font());
  painter.setPen(enabled_ ? ToColor(fore_color_) : QColor(kDisabledCaption));
  // Unwrapped text can be wider than its rectangle; the clip keeps it off the glyph on its left.
  painter.setClipRect(text_rect_);
  painter.drawText(text_rect_, TextFlags(text_alignment_), caption_);
}

void MultiTransparent::DrawBorder(QPainter& painter) const {
  if (border_style_ == BorderStyle::None) return;
  if (appearance_ == Appearance::Flat) {
    DrawEdge(painter, rect(), Qt::black, Qt::black);
  } else {
    DrawEdge(painter, rect(), palette().dark(), palette().light());
    // The second edge lies one pixel further in. Dark above and light below make the control look
    // sunken.
    DrawEdge(painter, rect().adjusted(1, 1, -1, -1), palette().shadow(), palette().midlight());
  }
}

void MultiTransparent::paintEvent(QPaintEvent*) {
  // The window has moved to a screen of another density.
  if (surface_.devicePixelRatio() != devicePixelRatio()) DrawControl();

  QPainter painter(this);
  DrawBorder(painter);
  const QRect surface = SurfaceRect();
  // Comes after DrawBorder, whose edges lie outside the surface, and keeps a large icon from
  // covering them.
  painter.setClipRect(surface);
  painter.drawImage(surface.topLeft(), surface_);
  if (kind_ == Kind::LabelConGrafico) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The icon is drawn here and not into surface_, so WithoutColor cannot clear dots of it that
    // match the back colour. Any picture is scaled to a square.
    painter.drawImage(QRect(surface.topLeft() + kIconCorner, QSize(GetIconPixelSize(), GetIconPixelSize())), Pict_Img);
  }
}

}  // namespace controls
