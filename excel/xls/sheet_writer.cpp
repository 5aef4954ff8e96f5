/*
 * Turns one sheet of the model into a stream of records, from its BOF to its EOF. EncodeSheet
 * picks the way by the kind of the sheet; for a worksheet, WriteWorksheet calls the other
 * functions in a fixed order, and all of them add to the same RecordWriter. Formulas, strings,
 * fonts and number formats go through the WorkbookTables that the caller passes in. Positions
 * count from the start of the sheet, so the result has to be joined to the workbook with
 * RecordWriter::Append, which shifts the patched offsets.
 */
#include "excel/xls/sheet_writer.h"

#include <algorithm>

#include "excel/model/error.h"
#include "excel/xls/cell_writer.h"
#include "excel/xls/chart_writer.h"
#include "excel/xls/common_fields.h"
#include "excel/xls/conditional_record.h"
#include "excel/xls/drawing_writer.h"
#include "excel/xls/filter_record.h"
#include "excel/xls/sheet_layout.h"
#include "excel/xls/style_record.h"

namespace excel::xls {
namespace {

using enum RecordType;

// The lambdas hold `tables` by reference, so the result must not outlive it.
ChartTables ChartTablesOf(WorkbookTables& tables) {
  return {.book = tables.book,
          .fonts = tables.fonts,
          .number_format = [&](const std::string& code) { return tables.formats.NumberOf(code); },
          .formula =
              [&](const model::Formula& formula) {
                // Formulas of charts are encoded in the form used for names, not for cells.
                return tables.formulas.Encode(formula, formula::Use::kName).tokens.bytes();
              }};
}

// Those of a new sheet: automatic calculation without iteration, A1 notation, no grid on paper, no outline.
void WriteOptions(const model::Sheet& sheet, RecordWriter& out) {
  // Iteration is turned off below, so this count and kMaxChange take effect only once a user turns
  // it on.
  constexpr int kMaxIterations = 100;
  constexpr double kMaxChange = 0.001;
  // Bit 0x0010, by which SettingsReader knows a dialog sheet, is clear.
  constexpr int kUsualSheetFlags = 0x04C1;
  out.WriteWords(kCalcMode, {true});
  out.WriteWords(kCalcCount, {kMaxIterations});
  out.WriteWords(kRefMode, {true});
  out.WriteWords(kIteration, {false});
  out.Write(kDelta, Fields().Double(kMaxChange));
  out.WriteWords(kSaveRecalc, {true});
  out.WriteWords(kPrintHeaders, {false});
  out.WriteWords(kPrintGridlines, {false});
  out.WriteWords(kGridSet, {true});
  out.WriteWords(kGuts, {0, 0, 0, 0});
  out.WriteWords(kDefaultRowHeight, {0, sheet.default_row_height});
  out.WriteWords(kWsBool, {kUsualSheetFlags});
}

void WritePageSetup(const model::PageSetup& page, RecordWriter& out) {
  constexpr int kA4 = 9;
  constexpr int kFullScale = 100;
  constexpr int kUpright = 0x0002;
  constexpr int kDotsPerInch = 600;
  out.Write(kHeader);
  // No footer means a record without data, not a string of length zero. SettingsReader::Finish
  // takes a record without data as no footer.
  out.Write(kFooter, page.footer.empty() ? Fields() : Fields().String(page.footer));
  out.WriteWords(kHCenter, {false});
  out.WriteWords(kVCenter, {false});
  // The reader goes by the same table, so a margin added there is both read and written.
  for (const auto& [type, margin] : kMargins) out.Write(type, Fields().Double(page.*margin));
  // The ones: the number of the first page, the pages across and down when the sheet is fitted, and the copies.
  Fields setup;
  setup.U16(kA4).U16(kFullScale).U16(1).U16(1).U16(1).U16(kUpright).U16(kDotsPerInch).U16(kDotsPerInch);
  // The header and the footer keep half of their margin clear.
  out.Write(kSetup, setup.Double(page.top_margin / 2).Double(page.bottom_margin / 2).U16(1));
}

// Each column gets a record of its own, with the same index as first and last, even where
// neighbours are alike.
void WriteColumns(const model::Sheet& sheet, RecordWriter& out) {
  constexpr int kCustomWidth = 0x0002;
  out.WriteWords(kDefColWidth, {sheet.base_column_width});
  for (const auto& [index, column] : sheet.columns) {
    // The width is marked as custom for every column here; a hidden one gets 0x0002 | 0x0001 =
    // 0x0003.
    const int flags = kCustomWidth | (column.hidden ? kColumnHidden : 0);
    out.WriteWords(kColInfo, {index, index, column.width, XfOf(column.style), flags, 0});
  }
}

void WriteWindow(CellAddress active_cell, bool active_sheet, RecordWriter& out) {
  // The grid, the headings, zeros and outline symbols are shown.
  constexpr int kUsualView = 0x00B6;
  constexpr int kSelectedAndShown = 0x0600;
  // The active sheet gets 0x00B6 | 0x0600 = 0x06B6, the others 0x00B6.
  out.WriteWords(kWindow2,
                 {kUsualView | (active_sheet ? kSelectedAndShown : 0), 0, 0, kSystemForeground, 0, 0, 0, 0, 0});
  const auto [row, column] = active_cell;
  Fields selection;
  // The selection is the active cell alone. After the cell come the index of the area that holds
  // it, 0, the number of areas, 1, and that area as first and last row and column. Row 5, column 2
  // gives 3, 5, 2, 0, 1, 5, 5, 2, 2. The columns of the area take one byte each, unlike the active
  // cell's.
  selection.U8(kTopLeftPane).U16(row).U16(column).U16(0);
  out.Write(kSelection, selection.U16(1).U16(row).U16(row).U8(column).U8(column));
}

void WriteMerges(std::span<const Area> merges, RecordWriter& out) {
  constexpr size_t kMergesPerRecord = 1026;
  // 2000 merges make records of 1026 and 974, and none at all make no record. The reader appends
  // the areas of each record to one list, so the split does not show.
  for (size_t first = 0; first < merges.size(); first += kMergesPerRecord) {
    out.Write(kMergedCells, EncodeAreas(merges.subspan(first, std::min(kMergesPerRecord, merges.size() - first))));
  }
}

// In the order that Excel insists on.
void WriteWorksheet(const model::Sheet& sheet, WorkbookTables& tables, RecordWriter& out) {
  CellWriter cells(sheet, tables.formulas, tables.strings, out);
  out.WriteBof(SubstreamKind::kWorksheet);
  cells.WriteIndex();
  WriteOptions(sheet, out);
  WritePageSetup(sheet.page, out);
  // Taken before WriteColumns moves on: this is where its first record, kDefColWidth, starts, and
  // WriteCells is given it below.
  const size_t columns_position = out.position();
  WriteColumns(sheet, out);
  if (sheet.auto_filter) WriteAutoFilter(*sheet.auto_filter, out);
  cells.WriteCells(columns_position);
  WriteDrawings(sheet, ChartTablesOf(tables), out);
  WriteWindow(sheet.active_cell, sheet.id == tables.book.active_sheet, out);
  // Left out when the sheet has no such width, so that reading it back leaves the value unset too.
  if (sheet.default_column_width) out.WriteWords(kStandardWidth, {*sheet.default_column_width});
  WriteMerges(sheet.merges, out);
  // Written even without visible guides, as it also holds the settings for new ones.
  out.Write(kPhoneticInfo, PhoneticSettings(tables.fonts).Append(EncodeAreas(sheet.visible_phonetics)));
  WriteConditionalFormats(sheet, tables.formulas, out);
  out.Write(kEof);
}

}  // namespace

RecordWriter EncodeSheet(const model::Sheet& sheet, WorkbookTables& tables) {
  RecordWriter out;
  if (sheet.kind == model::SheetKind::kWorksheet) {
    WriteWorksheet(sheet, tables, out);
  } else if (sheet.kind == model::SheetKind::kChart) {
    WriteChartSheet(sheet, ChartTablesOf(tables), out);
  } else {
    // The reader does load such sheets, so a book that was read without trouble can still fail
    // here.
    throw Error("매크로 시트와 대화 상자 시트는 저장할 수 없습니다: " + sheet.name);
  }
  return out;
}

}  // namespace excel::xls
