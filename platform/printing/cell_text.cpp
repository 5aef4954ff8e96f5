/*
 * Gathers what a canvas needs to write one cell, from its stored value, its style and its
 * displayed range.
 */
#include "platform/printing/cell_text.h"

namespace platform {
namespace {

Qt::Alignment Across(excel::model::HorizontalAlignment alignment, bool is_number) {
  using enum excel::model::HorizontalAlignment;
  // General alignment puts numbers on the right and everything else on the left.
  if (alignment == kRight || (alignment == kGeneral && is_number)) return Qt::AlignRight;
  return alignment == kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

Qt::Alignment Down(excel::model::VerticalAlignment alignment) {
  using enum excel::model::VerticalAlignment;
  if (alignment == kTop) return Qt::AlignTop;
  return alignment == kBottom ? Qt::AlignBottom : Qt::AlignVCenter;
}

}  // namespace

Lettering LetteringOf(const excel::Worksheet& sheet, excel::CellAddress cell) {
  const excel::model::Cell* held = sheet.Contents().FindCell(cell);
  // An empty text that does not wrap: a blank cell adds no height to its row.
  if (!held || held->value.IsEmpty()) return {};
  const excel::model::CellStyle& style = sheet.Workbook().styles[held->style];
  const excel::Range range = sheet.Range(cell);
  // Alignment and wrapping go by the stored value, not by the formatted text, so a number stays on
  // one line even if its style wraps.
  return {.text = range.Text(),
          .font = range.DisplayedFont(),
          .alignment = Across(style.horizontal, held->value.IsNumber()) | Down(style.vertical),
          .wraps = style.wrap_text && held->value.IsText()};
}

}  // namespace platform
