#include "shell/appearance.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QToolTip>
#include <QTranslator>
#include <QtMath>
#include <algorithm>

#include "resources/pictures/symbols.h"

namespace shell {
namespace {

constexpr char kFallbackFamily[] = "NanumGothic";

// A panel's frame on whole dots of the screen. At a fractional scale, the style's line on the panel's first or last
// row or column falls on dots that the window leaves to a neighbour or to a child such as a list's viewport, which hide
// it. The dots of a panel begin and end where its corners fall, rounded, as the window counts them, and the frame takes
// the outermost of them.
void DrawFrame(const QStyleOption& option, QPainter& painter) {
  // The style's own colour: its outline, a little lighter.
  constexpr int kOutlineDarker = 140;
  constexpr int kFrameLighter = 108;
  const QColor color = option.palette.window().color().darker(kOutlineDarker).lighter(kFrameLighter);
  const QTransform to_device = painter.deviceTransform();
  const QPointF first = to_device.map(QPointF(option.rect.topLeft()));
  const QPointF past = to_device.map(QRectF(option.rect).bottomRight());
  const QRect dots(QPoint(qRound(first.x()), qRound(first.y())), QPoint(qRound(past.x()) - 1, qRound(past.y()) - 1));
  if (dots.isEmpty()) return;
  // As thick as one pixel, in whole dots.
  const int thickness = std::max(1, qFloor(to_device.m11()));
  const QRect lines[] = {
      {dots.left(), dots.top(), dots.width(), thickness},
      {dots.left(), dots.bottom() - thickness + 1, dots.width(), thickness},
      {dots.left(), dots.top(), thickness, dots.height()},
      {dots.right() - thickness + 1, dots.top(), thickness, dots.height()},
  };
  const QTransform to_logical = to_device.inverted();
  for (const QRect& line : lines) painter.fillRect(to_logical.mapRect(QRectF(line)), color);
}

// In pixels, as the places are: points would follow the screen's resolution and outgrow them.
QFont PixelFont(const QString& family, int pixels, QFont::Weight weight) {
  QFont font(QFontDatabase::hasFamily(family) ? family : kFallbackFamily);
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

class Style final : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    // A list drops down below its box, and the buttons of dialogs carry words only.
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon == SP_MessageBoxInformation) return resources::ToIcon(resources::InformationSymbol());
    if (icon == SP_MessageBoxQuestion) return resources::ToIcon(resources::HelpSymbol(resources::kFrameColor));
    if (icon == SP_MessageBoxCritical) return resources::ToIcon(resources::FailureSymbol());
    return QProxyStyle::standardIcon(icon, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The style draws the frame of a list that drops down in a way of its own.
    const bool plain_frame = element == PE_Frame && !(widget && widget->inherits("QComboBoxPrivateContainer"));
    if (plain_frame && painter->deviceTransform().type() <= QTransform::TxScale) return DrawFrame(*option, *painter);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

QPalette Palette() {
  QPalette palette(QColor(244, 246, 249), resources::kPaperColor);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, resources::kInkColor);
    palette.setColor(QPalette::Disabled, role, resources::kLineColor.darker(125));
  }
  palette.setColor(QPalette::Highlight, resources::kFrameColor.lighter(115));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

// Without the translations, the standard dialogs still work, in English.
void SpeakKorean(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
  auto* translator = new QTranslator(&application);
  if (translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace

void SetUpAppearance(QApplication& application) {
  SpeakKorean(application);
  QApplication::setStyle(new Style);
  QApplication::setPalette(Palette());
  QApplication::setFont(TextFont());
  QToolTip::setFont(TextFont());
  QApplication::setWindowIcon(resources::ToIcon(resources::ProgramSymbol()));
  // The style caches its pictures anew for each file dialog, and by default would hoard 10 MB of them.
  constexpr int kStyleCacheKilobytes = 512;
  QPixmapCache::setCacheLimit(kStyleCacheKilobytes);
}

QFont TextFont() { return PixelFont("굴림", 12, QFont::Normal); }

QFont ScoreFont() { return PixelFont("돋움", 13, QFont::Bold); }

QFont FitFont(QFont font, const QString& text, int width) {
  constexpr int kSmallestLegible = 9;
  while (font.pixelSize() > kSmallestLegible && QFontMetrics(font).size(0, text).width() > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, color);
  widget.setPalette(palette);
}

void SetHourglass(bool shown) {
  // Override cursors stack up, whereas a run may switch ours on or off twice.
  QApplication::restoreOverrideCursor();
  if (shown) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CenterOnScreen(QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen);
  // On a screen that is too small, the band by which the window is dragged must stay within reach.
  window.move(place.left(), std::max(place.top(), screen.top()));
}

}  // namespace shell
