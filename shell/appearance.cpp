#include "shell/appearance.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>
#include <QTranslator>

#include "resources/pictures/symbols.h"

namespace shell {
namespace {

constexpr char kFallbackFamily[] = "NanumGothic";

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
