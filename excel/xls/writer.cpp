/*
 * Builds the workbook stream in memory, encrypts it if there is a password, and saves it.
 * EncodeWorkbook works in two passes: styles and sheets are encoded into writers of their own,
 * which fills the shared tables, and then the global records with those tables are written,
 * followed by the sheets. The sheet list comes before the sheets it points to, so its offsets
 * start as zeros and are patched once each sheet's position is known.
 */
#include "excel/xls/writer.h"

#include <algorithm>

#include "excel/model/error.h"
#include "excel/xls/container.h"
#include "excel/xls/drawing_writer.h"
#include "excel/xls/encryption.h"
#include "excel/xls/filter_record.h"
#include "excel/xls/name_record.h"
#include "excel/xls/sheet_layout.h"
#include "excel/xls/sheet_writer.h"
#include "excel/xls/style_record.h"

namespace excel::xls {
namespace {

using enum RecordType;

constexpr int kUnicodeCodePage = 1200;
constexpr int kKorea = 82;

void WriteOrigin(size_t sheet_count, RecordWriter& out) {
  constexpr size_t kAuthorSize = 112;
  constexpr int kBuiltInFunctionGroups = 14;
  out.WriteWords(kInterfaceHdr, {kUnicodeCodePage});
  out.WriteWords(kMms, {0});
  out.Write(kInterfaceEnd);
  Fields author;
  author.String("Sollimark");
  // Blanks fill the name up to the fixed size of 112 bytes.
  out.Write(kWriteAccess, author.Append(Bytes(kAuthorSize - author.size(), ' ')));
  out.WriteWords(kCodePage, {kUnicodeCodePage});
  out.WriteWords(kDsf, {false});
  out.Write(kExcel9File);
  Fields tabs;
  for (size_t id = 1; id <= sheet_count; ++id) tabs.U16(id);
  out.Write(kTabId, tabs);
  out.WriteWords(kFnGroupCount, {kBuiltInFunctionGroups});
}

void WriteWindow(const model::Book& book, RecordWriter& out) {
  constexpr int kMargin = 120;
  constexpr int kWidth = 18000;
  constexpr int kHeight = 12000;
  constexpr int kScrollBarsAndTabs = 0x0038;
  constexpr int kTabsPermille = 700;
  // The model names the active sheet by its id, the record by its place in the list. A book
  // without that sheet, and so also an empty one, cannot be saved.
  const auto sheet = std::ranges::find(book.sheets, book.active_sheet, &model::Sheet::id);
  if (sheet == book.sheets.end()) throw Error("활성 시트가 없어 저장할 수 없습니다");
  const auto active = static_cast<int>(std::distance(book.sheets.begin(), sheet));
  out.WriteWords(kWindow1, {kMargin, kMargin, kWidth, kHeight, kScrollBarsAndTabs, active, 0, 1, kTabsPermille});
}

// Nothing is protected, and all else is as in a new workbook.
void WriteOptions(const model::Book& book, RecordWriter& out) {
  for (const RecordType type : {kWindowProtect, kProtect, kPassword, kProt4Rev, kProt4RevPass}) {
    out.WriteWords(type, {0});
  }
  WriteWindow(book, out);
  out.WriteWords(kBackup, {false});
  out.WriteWords(kHideObj, {false});
  out.WriteWords(kDateMode, {book.date_system == DateSystem::k1904});
  out.WriteWords(kPrecision, {true});
  out.WriteWords(kRefreshAll, {false});
  out.WriteWords(kBookBool, {0});
}

// Gives the position of each sheet's offset, which is still to be filled in.
std::vector<size_t> WriteSheetList(const model::Book& book, RecordWriter& out) {
  std::vector<size_t> positions;
  for (const model::Sheet& sheet : book.sheets) {
    const BoundKind kind = sheet.kind == model::SheetKind::kChart ? BoundKind::kChart : BoundKind::kWorksheet;
    // The offset is the record's first field, so it lies right behind the header. The position
    // must be taken before the record is written.
    positions.push_back(out.position() + kRecordHeaderSize);
    Fields fields;
    fields.U32(0).U8(static_cast<uint8_t>(sheet.visibility)).U8(static_cast<uint8_t>(kind)).ShortString(sheet.name);
    out.Write(kBoundSheet, fields);
  }
  return positions;
}

Bytes EncodeWorkbook(const model::Book& book, std::string_view password) {
  // The string writer in it keeps a reference to the font table beside it, so the tables have to
  // stay where they are built.
  WorkbookTables tables = {book};
  // Must come before the sheets, because it needs an empty font table and gives the first fonts
  // fixed numbers.
  const RecordWriter styles = EncodeStyles(book.styles, tables.fonts, tables.formats);
  std::vector<RecordWriter> sheets;
  // All sheets are encoded before a table is written, as each may still add fonts, formats and
  // strings.
  for (const model::Sheet& sheet : book.sheets) sheets.push_back(EncodeSheet(sheet, tables));

  RecordWriter out;
  out.WriteBof(SubstreamKind::kGlobals);
  if (!password.empty()) out.Write(kFilePass, MakeFilePass(password));
  WriteOrigin(sheets.size(), out);
  WriteOptions(book, out);
  tables.fonts.Write(out);
  tables.formats.Write(out);
  out.Append(styles);
  WritePalette(book.palette, out);
  out.WriteWords(kUsesElfs, {false});
  const std::vector<size_t> offset_positions = WriteSheetList(book, out);
  out.WriteWords(kCountry, {kKorea, kKorea});
  tables.formulas.WriteLinks(out);
  WriteNames(book, tables.formulas, out);
  WriteDrawingGroup(book, out);
  // Goes straight into the final stream, because the string offsets that it records are positions
  // in `out`.
  tables.strings.Write(out);
  out.Write(kEof);
  for (size_t i = 0; i < sheets.size(); ++i) {
    // The position is that of the sheet about to be appended, so patching comes first. Both lists
    // are in the order of the book's sheets, which makes one index fit both.
    out.PatchOffset(offset_positions[i], out.position());
    out.Append(sheets[i]);
  }
  return out.stream();
}

}  // namespace

void WriteWorkbook(const model::Book& book, const std::filesystem::path& file, std::string_view password) {
  // Defining the filter names changes the book, so it is done on a copy and the caller's stays as
  // it was.
  model::Book completed = book;
  DefineFilterNames(completed);
  Bytes stream = EncodeWorkbook(completed, password);
  // Comes last before saving, when all offsets have been patched into the plain stream.
  if (!password.empty()) Encrypt(stream, password);
  SaveWorkbookStream(stream, file);
}

}  // namespace excel::xls
