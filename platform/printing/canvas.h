#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "excel/model/style.h"

// All measures are in points.
namespace platform {

struct Lettering {
  std::string text;
  excel::model::Font font;
  Qt::Alignment alignment = Qt::AlignCenter;
  bool wraps = false;
};

// The height of the text's lines in a box of that width.
double TextHeight(const Lettering& lettering, double width);

// Draws on the pages of a document with a workbook's fonts and colours.
class Canvas {
 public:
  // Throws PrintError.
  Canvas(QPdfWriter& document, const excel::model::Palette& palette);

  void Fill(const QRectF& box, excel::model::ColorIndex color);
  // Lines differ in weight and colour; all are solid.
  void Draw(const excel::model::Line& line, const QPointF& from, const QPointF& to);
  void Outline(const excel::model::Line& line, const QRectF& box);
  // What does not fit runs over the edges of the box.
  void Write(const Lettering& lettering, const QRectF& box);
  // Completes the document. Throws PrintError.
  void Finish();

 private:
  QColor ColorOf(excel::model::ColorIndex color) const;

  QPainter painter_;
  excel::model::Palette palette_;
};

}  // namespace platform
