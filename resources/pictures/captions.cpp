/*
 * Builds deferred drawings of a menu title, a tool face and two stamps. The words and colours are
 * captured by value, and nothing is drawn until a caller gives the returned Picture a painter and
 * a box.
 */
#include "resources/pictures/captions.h"

#include <utility>

namespace resources {
namespace {

Picture Stamp(const QString& word, const QColor& color) {
  return [word, color](QPainter& painter, const QRect& box) {
    DrawPanel(painter, box, 7, VerticalGradient(box, QColor(246, 246, 246), QColor(226, 226, 226)), kLineColor);
    DrawText(painter, box, Qt::AlignHCenter, word, {.pixels = 19, .bold = true, .color = color});
  };
}

}  // namespace

Picture MenuTitle(const QString& title, QChar letter) {
  // TextShowMnemonic turns the ampersand into an underline below the letter; without that flag it
  // would be printed.
  return [text = QString("%1(&%2)").arg(title).arg(letter)](QPainter& painter, const QRect& box) {
    painter.setPen(kInkColor);
    painter.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, text);
  };
}

Picture ToolFace(Picture symbol, const QString& caption, const QColor& ink) {
  return [symbol = std::move(symbol), caption, ink](QPainter& painter, const QRect& box) {
    constexpr int kSide = 16;
    constexpr int kGap = 6;
    // Centres symbol, gap and caption as one group: a box 100 wide with a caption of 40 leaves
    // (100 - 16 - 6 - 40) / 2 = 19 on the left.
    const int left = box.left() + (box.width() - kSide - kGap - painter.fontMetrics().horizontalAdvance(caption)) / 2;
    Draw(painter, symbol, QRect(left, box.top() + (box.height() - kSide) / 2, kSide, kSide));
    DrawText(painter, box.adjusted(left - box.left() + kSide + kGap, 0, 0, 0), Qt::AlignLeft, caption, {.color = ink});
  };
}

Picture PassStamp() { return Stamp("합 격", kGreen); }

Picture FailStamp() { return Stamp("불합격", kRed); }

}  // namespace resources
