#include "excel/xls/sheet_reader.h"

#include <algorithm>
#include <array>

#include "excel/xls/cell_reader.h"
#include "excel/xls/chart_reader.h"
#include "excel/xls/common_fields.h"
#include "excel/xls/conditional_record.h"
#include "excel/xls/drawing_reader.h"
#include "excel/xls/filter_record.h"
#include "excel/xls/sheet_layout.h"

namespace excel::xls {
namespace {

constexpr uint16_t kDialogSheet = 0x0010;
// About how many times larger than its records a chart can be in memory.
constexpr size_t kChartGrowth = 32;

ChartLookups LookupsIn(Globals& globals) {
  return {.fonts = globals.fonts,
          .budget = globals.budget,
          .number_format = [&](uint16_t number) { return globals.formats.At(number); },
          .formula =
              [&](ByteView tokens) {
                Record record(tokens);
                return globals.formulas.Read(record, tokens.size());
              }};
}

// A custom view repeats records of the sheet with the settings that it would bring back.
void SkipCustomView(RecordReader& stream) {
  while (stream.Peek() != RecordType::kEof && stream.Next().type() != RecordType::kUserSViewEnd) continue;
}

// Reads what is said of a worksheet as a whole.
class SettingsReader {
 public:
  SettingsReader(Globals& globals, model::Sheet& sheet) : globals_(globals), sheet_(sheet) {}

  // Ignores the records that are not about settings.
  void Read(Record record);
  void Finish();

 private:
  void ReadColumns(Record& record);
  void ReadSelection(Record& record);
  void ReadMargin(Record& record);
  void AppendAreas(Record& record, std::vector<Area>& areas);

  Globals& globals_;
  model::Sheet& sheet_;
  // Each pane of a split window has an active cell of its own.
  std::array<CellAddress, kTopLeftPane + 1> active_cells_;
  uint8_t active_pane_ = kTopLeftPane;
  bool has_filter_ = false;
  std::vector<Record> column_filters_;
  std::optional<Record> footer_;
};

void SettingsReader::Read(Record record) {
  using enum RecordType;
  switch (record.type()) {
    case kWsBool:
      if (record.U8() & kDialogSheet) sheet_.kind = model::SheetKind::kDialog;
      return;
    case kDefColWidth:
      sheet_.base_column_width = record.U8();
      return;
    case kStandardWidth:
      sheet_.default_column_width = record.U16();
      return;
    case kColInfo:
      return ReadColumns(record);
    case kMergedCells:
      return AppendAreas(record, sheet_.merges);
    case kPhoneticInfo:
      record.Skip(4);  // The font and the alignment of new guides.
      return AppendAreas(record, sheet_.visible_phonetics);
    case kAutoFilterInfo:
      has_filter_ = true;
      return;
    case kAutoFilter:
      if (column_filters_.size() < kColumnCount) column_filters_.push_back(record);
      return;
    case kPane:
      record.Skip(8);  // Where the window is split, and how far it is scrolled.
      active_pane_ = std::min(record.U8(), kTopLeftPane);
      return;
    case kSelection:
      return ReadSelection(record);
    case kFooter:
      footer_ = record;
      return;
    default:
      return ReadMargin(record);
  }
}

void SettingsReader::Finish() {
  sheet_.active_cell = active_cells_[active_pane_];
  if (const auto area = has_filter_ ? FindFilterArea(globals_.book, sheet_.id) : std::nullopt) {
    sheet_.auto_filter = {*area};
    for (const Record& record : column_filters_) ReadColumnFilter(record, *sheet_.auto_filter);
  }
  try {
    if (footer_ && footer_->Remaining() > 0) sheet_.page.footer = footer_->String();
  } catch (const Error&) {
    // Some programs write a footer as older versions of the format had it. That is no reason to refuse their files.
  }
}

void SettingsReader::ReadColumns(Record& record) {
  const int first = record.U16();
  const int last = std::min<int>(record.U16(), kColumnCount - 1);
  model::Column column;
  column.width = record.U16();
  column.style = globals_.StyleOf(record.U16());
  column.hidden = record.U8() & kColumnHidden;
  for (int index = first; index <= last; ++index) {
    globals_.budget.Spend(sizeof(column) + MemoryBudget::kOverhead);
    sheet_.columns.insert_or_assign(sheet_.columns.end(), index, column);
  }
}

void SettingsReader::ReadSelection(Record& record) {
  const uint8_t pane = record.U8();
  const CellAddress cell = {record.U16(), record.U16()};
  if (pane < active_cells_.size() && cell.column < kColumnCount) active_cells_[pane] = cell;
}

void SettingsReader::ReadMargin(Record& record) {
  constexpr double kMaxMargin = 49;
  for (const auto& [type, margin] : kMargins) {
    if (type != record.type()) continue;
    if (const double inches = record.Double(); inches >= 0 && inches <= kMaxMargin) sheet_.page.*margin = inches;
  }
}

void SettingsReader::AppendAreas(Record& record, std::vector<Area>& areas) {
  std::ranges::copy(ReadAreas(record, globals_.budget), std::back_inserter(areas));
}

void ReadWorksheet(RecordReader& stream, Globals& globals, model::Sheet& sheet) {
  const ChartLookups lookups = LookupsIn(globals);
  CellReader cells(globals, sheet);
  SettingsReader settings(globals, sheet);
  ConditionalFormatReader conditional_formats(globals.formulas, globals.budget, sheet.conditional_formats);
  DrawingReader drawings(lookups, sheet);
  for (Record record = stream.Next(); record.type() != RecordType::kEof; record = stream.Next()) {
    if (cells.Read(record)) continue;
    if (record.type() == RecordType::kUserSViewBegin) SkipCustomView(stream);
    settings.Read(record);
    conditional_formats.Read(record);
    const size_t unread = stream.Remaining();
    drawings.Read(record, stream);
    const size_t chart_size = unread - stream.Remaining();
    // Of the other records, shapes and comments take the most: about twice their size.
    globals.budget.Spend(chart_size * kChartGrowth + record.Remaining() * 2 + MemoryBudget::kOverhead);
  }
  cells.Finish();
  settings.Finish();
}

}  // namespace

void ReadSheet(RecordReader& stream, Globals& globals, model::Sheet& sheet) {
  if (stream.Peek() != RecordType::kBof) ThrowDamaged("'" + sheet.name + "' 시트의 내용을 찾을 수 없습니다");
  Record bof = stream.Next();
  bof.Skip(2);  // The version, which counts only in the first BOF.
  const auto kind = static_cast<SubstreamKind>(bof.U16());
  if (kind == SubstreamKind::kChart) {
    sheet.kind = model::SheetKind::kChart;
    const size_t unread = stream.Remaining();
    sheet.chart = ReadChart(stream, LookupsIn(globals));
    globals.budget.Spend((unread - stream.Remaining()) * kChartGrowth);
    return stream.SkipSubstream();
  }
  if (kind == SubstreamKind::kMacroSheet) sheet.kind = model::SheetKind::kMacro;
  ReadWorksheet(stream, globals, sheet);
}

}  // namespace excel::xls
