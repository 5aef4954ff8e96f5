/*
 * Renders a sheet to a PDF in memory and hands it to the print queue. SheetLayout decides the
 * pages and positions, and one Canvas draws cells, charts and footer on each page in turn.
 */
#include "platform/printing/print_out.h"

#include <QBuffer>
#include <QPdfWriter>

#include "excel/model/text.h"
#include "platform/printing/canvas.h"
#include "platform/printing/cell_painting.h"
#include "platform/printing/chart_painting.h"
#include "platform/printing/print_queue.h"
#include "platform/printing/sheet_layout.h"

namespace platform {
namespace {

constexpr double kFooterGap = 4;

void PaintCharts(Canvas& canvas, const excel::Worksheet& sheet, const SheetLayout& layout, const excel::Area& page) {
  for (const excel::model::ChartObject& object : sheet.Contents().chart_objects) {
    // A chart belongs to the page that holds its top left cell and is drawn there in one piece,
    // even if it reaches past the last row.
    if (!page.Contains(object.anchor.top_left.cell)) continue;
    PaintColumnChart(canvas, {sheet.Workbook(), object.chart}, layout.BoxOf(object.anchor, page));
  }
}

void PaintFooter(Canvas& canvas, const excel::Worksheet& sheet, const SheetLayout& layout, int page_number) {
  const std::string text = excel::ReplaceAll(sheet.Contents().page.footer, "&P", std::to_string(page_number));
  // A line without height just below the body, so the footer hangs down into the bottom margin.
  const QRectF line(layout.body().left(), layout.body().bottom() + kFooterGap, layout.body().width(), 0);
  canvas.Write({text, sheet.Workbook().styles.front().font, Qt::AlignHCenter | Qt::AlignTop}, line);
}

QByteArray PagesAsPdf(const excel::Worksheet& sheet) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter document(&buffer);
  document.setTitle(QString::fromStdString(sheet.Name()));
  // No margins here, because the layout's coordinates start at the paper's corner and already
  // include them.
  document.setPageLayout({QPageSize(SheetLayout::kPaper), QPageLayout::Portrait, QMarginsF()});

  const SheetLayout layout(sheet);
  Canvas canvas(document, sheet.Workbook().palette);
  for (int number = 0; const excel::Area& page : layout.Pages()) {
    // The first page is open as soon as the canvas starts painting.
    if (++number > 1) document.newPage();
    PaintCells(canvas, sheet, layout, page);
    PaintCharts(canvas, sheet, layout, page);
    PaintFooter(canvas, sheet, layout, number);
  }
  // The bytes are a complete PDF only after this.
  canvas.Finish();
  return bytes;
}

}  // namespace

void PrintOut(const excel::Worksheet& sheet) {
  // Asked first, so that a missing printer is reported before any page is drawn.
  const QString printer = DefaultPrinter();
  SubmitJob(printer, QString::fromStdString(sheet.Name()), PagesAsPdf(sheet));
}

}  // namespace platform
