/*
 * Turns drawing calls given in points into PDF output in fine dots. Boxes, pens and fonts are
 * scaled by one factor just before they reach Qt, and Measure scales its result back, so callers
 * deal in points alone. TextHeight and Write both take their flags from FlagsOf, so a height
 * measured for a width matches what is drawn at that width. Painting runs from the constructor to
 * Finish, which closes the document.
 */
#include "platform/printing/canvas.h"

#include <QFontMetricsF>

#include "platform/printing/print_queue.h"

namespace platform {
namespace {

using excel::model::ColorIndex;
using excel::model::Line;
using excel::model::LineStyle;

// Qt sizes fonts in whole dots, so the page is drawn in fine ones.
constexpr int kDotsPerPoint = excel::model::kTwipsPerPoint;
constexpr int kPointsPerInch = 72;
constexpr char kFallbackFamily[] = "NanumGothic";
constexpr char kCannotDraw[] = "인쇄할 문서를 만들 수 없습니다.";

QRectF InDots(const QRectF& box) { return {box.topLeft() * kDotsPerPoint, box.size() * kDotsPerPoint}; }

QFont FontOf(const excel::model::Font& wanted) {
  QFont font(QStringList{QString::fromStdString(wanted.name), kFallbackFamily});
  // With 20 twips to a point, a 10.5 point font becomes 210 dots.
  font.setPixelSize(qRound(wanted.size * kDotsPerPoint));
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setUnderline(wanted.underline != excel::model::Underline::kNone);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QSizeF Measure(const Lettering& lettering, double width, int flags) {
  const QFontMetricsF metrics(FontOf(lettering.font));
  const QString text = QString::fromStdString(lettering.text);
  // The box has no height, so the result is the room that the lines themselves take. A word too
  // long for `width` makes it wider than asked, which is what FlagsOf looks for.
  return metrics.boundingRect(InDots({0, 0, width, 0}), flags, text).size() / kDotsPerPoint;
}

// Cell addresses and other words stay whole, unless one of them is longer than a line.
int FlagsOf(const Lettering& lettering, double width) {
  const int flags = lettering.alignment.toInt() | Qt::TextDontClip;
  if (!lettering.wraps) return flags | Qt::TextSingleLine;
  const bool words_fit = Measure(lettering, width, Qt::TextWordWrap).width() <= width;
  return flags | (words_fit ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
}

double WeightOf(LineStyle style) {
  switch (style) {
    case LineStyle::kHair:
      return 0.25;
    case LineStyle::kMedium:
      return 1;
    case LineStyle::kThick:
      return 1.5;
    // Thin lines and every other style not named above.
    default:
      return 0.5;
  }
}

}  // namespace

double TextHeight(const Lettering& lettering, double width) {
  return Measure(lettering, width, FlagsOf(lettering, width)).height();
}

Canvas::Canvas(QPdfWriter& document, const excel::model::Palette& palette) : palette_(palette) {
  // Must precede begin, since the painter takes its scale from the document's resolution.
  document.setResolution(kDotsPerPoint * kPointsPerInch);
  if (!painter_.begin(&document)) throw PrintError(kCannotDraw);
}

void Canvas::Fill(const QRectF& box, ColorIndex color) { painter_.fillRect(InDots(box), ColorOf(color)); }

void Canvas::Draw(const Line& line, const QPointF& from, const QPointF& to) {
  if (line.style == LineStyle::kNone) return;
  painter_.setPen(QPen(ColorOf(line.color), WeightOf(line.style) * kDotsPerPoint));
  painter_.drawLine(from * kDotsPerPoint, to * kDotsPerPoint);
}

void Canvas::Outline(const Line& line, const QRectF& box) {
  Draw(line, box.topLeft(), box.topRight());
  Draw(line, box.topRight(), box.bottomRight());
  Draw(line, box.bottomRight(), box.bottomLeft());
  Draw(line, box.bottomLeft(), box.topLeft());
}

void Canvas::Write(const Lettering& lettering, const QRectF& box) {
  painter_.setPen(ColorOf(lettering.font.color));
  painter_.setFont(FontOf(lettering.font));
  painter_.drawText(InDots(box), FlagsOf(lettering, box.width()), QString::fromStdString(lettering.text));
}

void Canvas::Finish() {
  // Ended explicitly, because the painter's destructor could not report a failure.
  if (!painter_.end()) throw PrintError(kCannotDraw);
}

QColor Canvas::ColorOf(ColorIndex color) const {
  // Colours count from 1, so index 15 reads entry 14. The automatic colour is settled before the
  // palette is read.
  return color == excel::model::kAutomaticColor ? QColor(Qt::black) : QColor::fromRgb(palette_.at(color - 1));
}

}  // namespace platform
