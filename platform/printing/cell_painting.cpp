#include "platform/printing/cell_painting.h"

#include <algorithm>
#include <vector>

#include "platform/printing/cell_text.h"

namespace platform {
namespace {

using excel::Area;
using excel::CellAddress;
using excel::model::CellStyle;

// A merged area or a single cell.
struct Block {
  Area whole;
  Area on_page;
};

// Row by row, so that the page's text is stored in reading order.
std::vector<Block> BlocksOf(const excel::Worksheet& sheet, const Area& page) {
  std::vector<Block> blocks;
  for (int row = page.first.row; row <= page.last.row; ++row) {
    for (int column = page.first.column; column <= page.last.column; ++column) {
      const CellAddress cell = {row, column};
      const Area whole = sheet.Range(cell).MergeArea().Address();
      const Area on_page = {{std::max(whole.first.row, page.first.row), whole.first.column},
                            {std::min(whole.last.row, page.last.row), whole.last.column}};
      if (on_page.first == cell) blocks.push_back({whole, on_page});
    }
  }
  return blocks;
}

const CellStyle& StyleAt(const excel::Worksheet& sheet, CellAddress cell) {
  return sheet.Workbook().StyleAt(sheet.Contents(), cell);
}

// Each cell at the block's rim has its own piece of the outline.
void PaintOutline(Canvas& canvas, const excel::Worksheet& sheet, const Block& block, CellAddress cell,
                  const QRectF& box) {
  const auto& [first, last] = block.on_page;
  if (cell.column == first.column) canvas.Draw(StyleAt(sheet, cell).left, box.topLeft(), box.bottomLeft());
  if (cell.column == last.column) canvas.Draw(StyleAt(sheet, cell).right, box.topRight(), box.bottomRight());
  if (cell.row == first.row) {
    canvas.Draw(StyleAt(sheet, {block.whole.first.row, cell.column}).top, box.topLeft(), box.topRight());
  }
  if (cell.row == last.row) {
    canvas.Draw(StyleAt(sheet, {block.whole.last.row, cell.column}).bottom, box.bottomLeft(), box.bottomRight());
  }
}

}  // namespace

void PaintCells(Canvas& canvas, const excel::Worksheet& sheet, const SheetLayout& layout, const Area& page) {
  const std::vector<Block> blocks = BlocksOf(sheet, page);
  // All fills come first, or they would cover half of their neighbours' lines.
  for (const Block& block : blocks) {
    const excel::model::Fill& fill = StyleAt(sheet, block.whole.first).fill;
    if (fill.pattern == excel::model::Fill::kSolid) canvas.Fill(layout.BoxOf(block.on_page, page), fill.foreground);
  }
  for (const Block& block : blocks) {
    excel::ForEachCell(block.on_page, [&](CellAddress cell) {
      PaintOutline(canvas, sheet, block, cell, layout.BoxOf(Area{cell, cell}, page));
    });
    canvas.Write(LetteringOf(sheet, block.whole.first), layout.BoxOf(block.on_page, page) - kCellPadding);
  }
}

}  // namespace platform
