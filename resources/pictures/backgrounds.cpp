/*
 * Paints the fixed scenery behind the program's windows, leaving gaps where live controls show
 * their values. The public functions return pictures, which are callables that paint later into a
 * given box, and the helpers above them draw headings, badges and cards at fixed pixel positions.
 * Later painting covers earlier painting, so grounds come before panels and panels before text.
 */
#include "resources/pictures/backgrounds.h"

#include "resources/pictures/symbols.h"

namespace resources {
namespace {

constexpr int kBandHeight = 44;
constexpr int kCardRadius = 5;
constexpr TextStyle kBold = {.bold = true};
constexpr TextStyle kNote = {.pixels = 11, .color = kFaintInkColor};

// Paints stair-shaped runs in the top two corners, five rows deep; the bottom corners stay square.
void DrawCorners(QPainter& painter, const QRect& box) {
  // So near the frame's colour that it does not show on a desktop that cannot shape windows.
  constexpr QColor kKeyColor(65, 113, 147);
  // Smoothing would blend the edge pixels into colours that no longer equal the key colour. The
  // hint stays off afterwards.
  painter.setRenderHint(QPainter::Antialiasing, false);
  int y = box.top();
  for (const int width : {6, 4, 3, 2, 2}) {
    // A pixel of the key colour takes its right-hand neighbour with it.
    painter.fillRect(box.left(), y, width - 1, 1, kKeyColor);
    // QRect::right() is the last pixel inside the box, hence the + 1: with left 0 and width 800 it
    // is 799, and the run of 6 covers 794 to 799.
    painter.fillRect(box.right() + 1 - width, y, width, 1, kKeyColor);
    ++y;
  }
}

void DrawHeading(QPainter& painter, int x, int y, const QString& text) {
  // The bar is centred on the 20-pixel text row: 3 above, 14 of bar, 3 below.
  DrawPanel(painter, QRectF(x, y + 3, 4, 14), 1.5, kFrameColor, kFrameColor);
  DrawText(painter, QRectF(x + 11, y, 200, 20), Qt::AlignLeft, text, {.pixels = 14, .bold = true});
}

void DrawBadge(QPainter& painter, const QRectF& box, const QString& text) {
  constexpr QColor kBadgeColor(226, 236, 245);
  // A radius of half the height rounds the ends fully, so a 20 by 20 box becomes a circle.
  DrawPanel(painter, box, box.height() / 2, kBadgeColor, kBadgeColor);
  DrawText(painter, box, Qt::AlignHCenter, text, {.pixels = 11, .bold = true, .color = kFrameColor.darker(120)});
}

void DrawInputCard(QPainter& painter) {
  DrawHeading(painter, 11, 18, "채점 준비");
  DrawPanel(painter, QRectF(10, 46, 342, 144), kCardRadius, kWhite, kLineColor);
  DrawBadge(painter, QRectF(22, 68, 20, 20), "1");
  DrawText(painter, QRectF(50, 68, 66, 20), Qt::AlignLeft, "문제유형", kBold);
  DrawBadge(painter, QRectF(22, 100, 20, 20), "2");
  DrawText(painter, QRectF(50, 100, 66, 20), Qt::AlignLeft, "답안파일", kBold);
  painter.fillRect(QRect(18, 134, 325, 1), kPaperColor.darker(104));
}

void DrawScoreRow(QPainter& painter, int y, const QString& number) {
  // The badge leaves one pixel above and below it in the 21-pixel row.
  DrawBadge(painter, QRectF(22, y + 1, 52, 19), number);
  DrawText(painter, QRectF(312, y, 24, 21), Qt::AlignLeft, "점");
}

// The points between the brackets are a label of the window.
void DrawSectionName(QPainter& painter, int y, const QString& name) {
  // The opening bracket ends at x 142 and the closing one starts at 169, which leaves 27 pixels
  // for the label.
  DrawText(painter, QRectF(76, y, 66, 21), Qt::AlignRight, name + " [");
  DrawText(painter, QRectF(169, y, 10, 21), Qt::AlignLeft, "]");
}

void DrawScoreCard(QPainter& painter) {
  DrawHeading(painter, 11, 208, "채점 결과");
  DrawPanel(painter, QRectF(10, 236, 342, 211), kCardRadius, kWhite, kLineColor);
  DrawText(painter, QRectF(22, 252, 52, 18), Qt::AlignLeft, "진행상황", kBold);
  painter.fillRect(QRect(18, 284, 325, 1), kPaperColor.darker(104));
  DrawScoreRow(painter, 298, "문제 1");
  DrawSectionName(painter, 298, "기본작업");
  DrawScoreRow(painter, 326, "문제 2");
  DrawSectionName(painter, 326, "계산작업");
  DrawScoreRow(painter, 354, "문제 3");
  DrawText(painter, QRectF(22, 384, 302, 18), Qt::AlignRight, "100점 만점에 70점 이상이면 합격입니다", kNote);

  // Painted after the card because it lies over its foot: both end at 447, as 236 + 211 and 414 +
  // 33.
  DrawPanel(painter, QRectF(10, 414, 342, 33), kCardRadius, QColor(255, 248, 219), QColor(226, 205, 132));
  DrawText(painter, QRectF(22, 414, 100, 33), Qt::AlignLeft, "총 점수", {.pixels = 13, .bold = true});
  DrawText(painter, QRectF(312, 414, 24, 33), Qt::AlignLeft, "점", kBold);
}

}  // namespace

Picture WindowBackground() {
  return [](QPainter& painter, const QRect& box) {
    painter.fillRect(box, kLineColor);
    const QRect band(box.left(), box.top(), box.width(), kBandHeight);
    painter.fillRect(band, kFrameColor);
    Draw(painter, ProgramSymbol(), QRect(12, 8, 28, 28));
    const int name_x = 48;
    DrawText(painter, band.translated(name_x, 0), Qt::AlignLeft, "Sollimark", {18, true, kWhite});
    // fontMetrics() measures in the font that the painter holds at this moment, so the subtitle's
    // place depends on this call coming right after the name is drawn.
    const int subtitle_x = name_x + painter.fontMetrics().horizontalAdvance("Sollimark") + 14;
    DrawText(painter, band.translated(subtitle_x, 1), Qt::AlignLeft, "컴퓨터활용능력 3급 실기 채점 프로그램",
             {13, false, QColor(222, 236, 246)});
    // Comes last so that neither the band nor its text covers the key colour.
    DrawCorners(painter, box);
  };
}

Picture GradingBackground() {
  return [](QPainter& painter, const QRect& box) {
    constexpr int kStatusTop = 470;
    painter.fillRect(box, kPaperColor);
    painter.fillRect(QRect(0, 0, box.width(), 1), kLineColor);
    DrawInputCard(painter);
    DrawScoreCard(painter);
    DrawHeading(painter, 365, 18, "감점 내역");
    // Moves only the top edge, so the strip reaches the bottom of the box: 30 pixels for a height
    // of 500. The line after it marks its upper edge.
    painter.fillRect(box.adjusted(0, kStatusTop, 0, 0), kPaperColor.darker(105));
    painter.fillRect(QRect(0, kStatusTop, box.width(), 1), kLineColor);
  };
}

Picture PlainBackground(const QColor& color) {
  // The colour is captured by value because the picture may be painted after the caller's colour
  // is gone.
  return [color](QPainter& painter, const QRect& box) { painter.fillRect(box, color); };
}

}  // namespace resources
