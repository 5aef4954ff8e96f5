/*
 * Reads the records that describe the whole workbook and fills the tables that its sheets use
 * later. Fonts, formats, links and sheet entries are handled as they come, while XFs, names and
 * shared strings are kept until the end, when all they refer to is known. Finish then resolves
 * them in a fixed order: styles, strings, sheet numbers, names, active sheet. Records that can
 * grow the model are charged to the budget before they are processed.
 */
#include "excel/xls/globals_reader.h"

#include <algorithm>
#include <limits>

#include "excel/xls/name_record.h"
#include "excel/xls/sheet_layout.h"
#include "excel/xls/string_reader.h"
#include "excel/xls/style_record.h"

namespace excel::xls {
namespace {

// By its bytes, since many programs leave the author's name malformed.
bool NamesLibreOffice(Record author) {
  constexpr uint8_t kCalc[] = {4, 0, 0, 'C', 'a', 'l', 'c'};
  // The record is a copy, so the caller's position does not move; one with fewer than seven bytes
  // is no match.
  return author.Remaining() >= sizeof kCalc && std::ranges::equal(author.Take(sizeof kCalc), kCalc);
}

// Serves one pass: Read for each record, then Finish once.
class GlobalsReader {
 public:
  explicit GlobalsReader(Globals& globals) : globals_(globals), book_(globals.book) {}

  void Read(Record record);
  void Finish();

 private:
  void ReadSheet(Record& record);
  void MakeStyles();
  void ChooseActiveSheet();

  Globals& globals_;
  model::Book& book_;
  // One entry for each BOUNDSHEET, with kLostSheet for a module. Names, links and the active tab
  // count in this list and not in book_.sheets, which has no modules.
  std::vector<model::SheetId> sheets_;
  size_t active_tab_ = 0;
  // These refer to records that may come after them.
  std::vector<Record> xfs_;
  std::vector<Record> names_;
  std::optional<Record> strings_;
};

void GlobalsReader::Read(Record record) {
  using enum RecordType;
  // Has to run before anything is read, as it counts the bytes that remain: a record of 20 bytes
  // costs 1024 + 20.
  const auto charge = [&] { globals_.budget.Spend(MemoryBudget::kListEntry + record.Remaining()); };
  switch (record.type()) {
    case kFont:
      charge();
      return globals_.fonts.Read(record);
    case kFormat:
      charge();
      return globals_.formats.Read(record);
    case kXf:
      charge();
      return xfs_.push_back(record);
    case kName:
      charge();
      return names_.push_back(record);
    case kSupBook:
      // Each sheet's name may be as short as three bytes.
      globals_.budget.Spend(record.Remaining() * sizeof(std::string));
      // The book also counts as a list entry, and goes to the links like the other two.
      [[fallthrough]];
    case kExternName:
    case kExternSheet:
      charge();
      return globals_.formulas.links().Read(record);
    case kPalette:
      return ReadPalette(record, book_.palette);
    case kBoundSheet:
      return ReadSheet(record);
    case kSst:
      strings_ = record;
      return;
    case kWriteAccess:
      book_.saved_by_libreoffice = NamesLibreOffice(record);
      return;
    case kDateMode:
      book_.date_system = record.U16() ? DateSystem::k1904 : DateSystem::k1900;
      return;
    case kWindow1:
      record.Skip(10);  // The window's place, size and flags.
      active_tab_ = record.U16();
      return;
    default:
      return;
  }
}

void GlobalsReader::Finish() {
  // Modules do not count, so a file with nothing else stops here. ChooseActiveSheet relies on
  // there being a first sheet.
  if (book_.sheets.empty()) ThrowDamaged("시트가 하나도 없습니다");
  MakeStyles();
  if (strings_) globals_.strings = ReadSharedStrings(*strings_, globals_.fonts, globals_.budget);
  // Before the names, whose formulas may ask for links: a span made without these sheets would
  // stay empty.
  for (const model::SheetId id : sheets_) globals_.formulas.links().AddSheet(id);
  book_.names = ReadNames(std::move(names_), sheets_, globals_.formulas);
  ChooseActiveSheet();
}

void GlobalsReader::ReadSheet(Record& record) {
  globals_.budget.Spend(MemoryBudget::kSheet);
  const size_t offset = record.U32();
  const auto visibility = static_cast<model::Visibility>(Bits(record.U8(), 0, 2));
  // A module takes a number but gets neither a sheet nor an offset, which keeps sheet_offsets in
  // step with the book's sheets.
  if (static_cast<BoundKind>(record.U8()) == BoundKind::kModule) return sheets_.push_back(model::kLostSheet);
  model::Sheet& sheet = book_.AddSheet(record.ShortString());
  // A value above kVeryHidden is taken as kVeryHidden.
  sheet.visibility = std::min(visibility, model::Visibility::kVeryHidden);
  sheets_.push_back(sheet.id);
  globals_.sheet_offsets.push_back(offset);
}

// The default style comes first, and then those of all the XFs.
void GlobalsReader::MakeStyles() {
  // The default style has index 0, so the last of n XFs has index n, and n itself must still fit.
  if (xfs_.size() > std::numeric_limits<model::StyleIndex>::max()) ThrowTooLarge();
  book_.styles.reserve(xfs_.size() + 1);
  for (const Record& xf : xfs_) book_.styles.push_back(ReadXf(xf, globals_.fonts, globals_.formats));
  // StyleOf adds the 1 for the default style. In a file without XFs it returns 0, and the style
  // that was there stays.
  book_.styles.front() = book_.styles[globals_.StyleOf(xfs_.size() > kDefaultCellXf ? kDefaultCellXf : 0)];
}

void GlobalsReader::ChooseActiveSheet() {
  // An active tab that is out of range or is a module falls back to the first sheet.
  const bool known = active_tab_ < sheets_.size() && sheets_[active_tab_] != model::kLostSheet;
  book_.active_sheet = known ? sheets_[active_tab_] : book_.sheets.front().id;
}

}  // namespace

void ReadGlobals(RecordReader& stream, Globals& globals) {
  GlobalsReader reader(globals);
  for (Record record = stream.Next(); record.type() != RecordType::kEof; record = stream.Next()) reader.Read(record);
  reader.Finish();
}

}  // namespace excel::xls
