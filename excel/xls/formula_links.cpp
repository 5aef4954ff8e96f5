/*
 * Keeps the numbered tables that formula tokens point into, and resolves such numbers to sheets
 * and names. Read appends books and links in the order of their records; a lookup then goes from a
 * link to its book, and from there to sheets or names. Sheet and book numbers are checked at the
 * lookup and not while reading, so a link may be read before the sheets it refers to. The sheets
 * must be added before Sheets is asked for a link, since the span made then is kept.
 */
#include "excel/xls/formula_links.h"

#include <utility>

#include "excel/model/error.h"
#include "excel/model/text.h"
#include "excel/xls/formula_tokens.h"

namespace excel::xls {
namespace {

// The control characters of an encoded path.
enum PathMark : char32_t { kVolume = 1, kRoot, kFolderEnd, kParentFolder, kUrl, kLastMark = 8 };

constexpr size_t kLinkSize = 6;
constexpr size_t kExternNameHeaderSize = 6;
// Beyond what a token can point to.
constexpr size_t kMaxEntries = 0xFFFF;
constexpr size_t kMaxPathLength = 1024;

// A position that counts from 1 is passed as position - 1, so a position of 0 wraps round to the
// largest size_t and fails the same check.
template <typename Entries>
auto& EntryOf(Entries& entries, size_t index) {
  if (index >= entries.size()) ThrowDamaged("수식이 없는 항목을 가리킵니다");
  return entries[index];
}

// For example, the characters 1, 1, "C", "dir", 3, "a.xls" give "C:\dir\a.xls": the first 1 marks
// the path as encoded, the second makes a volume of the letter after it, and 3 ends a folder.
std::string DecodePath(std::u32string_view encoded) {
  // The application and the topic of a DDE link.
  if (!encoded.starts_with(kVolume)) return ReplaceAll(ToUtf8(encoded), "\x03", "|");
  std::u32string path;
  for (size_t i = 1; i < encoded.size(); ++i) {
    const char32_t mark = encoded[i];
    if (mark == kVolume && ++i < encoded.size()) {
      path += encoded[i] == '@' ? U"\\\\" : encoded[i] + std::u32string(U":\\");
    } else if (mark == kRoot || mark == kFolderEnd) {
      path += '\\';
    } else if (mark == kParentFolder) {
      path += U"..\\";
    } else if (mark == kUrl) {
      ++i;
    } else if (mark > kLastMark) {
      path += mark;
    }
  }
  return ToUtf8(path);
}

std::shared_ptr<const model::ExternalSheets> ReadFileName(Record& record, size_t length) {
  if (length > kMaxPathLength) ThrowDamaged("연결된 파일의 경로가 너무 깁니다");
  const std::string path = DecodePath(ToUtf32(record.Characters(length)));
  // Without a separator, npos + 1 is 0: the folder is empty and the whole path is the file.
  const size_t file = path.find_last_of("\\/") + 1;
  return std::make_shared<const model::ExternalSheets>(model::ExternalSheets{path.substr(0, file), path.substr(file)});
}

}  // namespace

void FormulaLinks::AddName(std::string name, std::optional<model::SheetId> scope) {
  names_.push_back(std::make_shared<const model::Name>(model::Name{std::move(name), scope}));
}

void FormulaLinks::Read(Record& record) {
  try {
    if (record.type() == RecordType::kSupBook) ReadBook(record);
    if (record.type() == RecordType::kExternName) ReadExternalName(record);
    if (record.type() == RecordType::kExternSheet) ReadLinks(record);
  } catch (const Error&) {
    // The entry is there, if incomplete, so those after it keep their numbers.
  }
}

std::shared_ptr<const model::SheetSpan> FormulaLinks::Sheets(size_t link) {
  Link& entry = EntryOf(links_, link);
  if (!entry.span) entry.span = std::make_shared<const model::SheetSpan>(MakeSpan(entry));
  return entry.span;
}

model::NamePtr FormulaLinks::Name(size_t position) const { return EntryOf(names_, position - 1); }

model::NamePtr FormulaLinks::ExternalName(size_t link, size_t position) const {
  const LinkedBook& book = EntryOf(books_, EntryOf(links_, link).book);
  if (book.is_own) return Name(position);
  const model::NamePtr& name = EntryOf(book.names, position - 1);
  // The slot stays null when its EXTERNNAME record failed to read.
  if (!name) ThrowDamaged("외부 이름을 읽을 수 없습니다");
  return name;
}

void FormulaLinks::ReadBook(Record& record) {
  if (books_.size() == kMaxEntries) return;
  // Added before its sheets or path are read, so that a throw still leaves the entry that later
  // numbers count on.
  LinkedBook& book = books_.emplace_back();
  const size_t sheet_count = record.U16();
  const size_t length = record.U16();
  // Both markers exceed kMaxPathLength (0x0401 is 1025, one above it), so neither can be mistaken
  // for the length of an acceptable path.
  book.is_own = length == kOwnBook;
  if (book.is_own || length == kAddIns) return;
  book.file = ReadFileName(record, length);
  while (book.sheets.size() < sheet_count) book.sheets.push_back(record.String());
}

void FormulaLinks::ReadExternalName(Record& record) {
  if (books_.empty()) return;
  // External names belong to the SUPBOOK read last, so the order of the records matters.
  LinkedBook& book = books_.back();
  model::NamePtr& name = book.names.emplace_back();
  record.Skip(kExternNameHeaderSize);
  name = std::make_shared<const model::Name>(model::Name{.text = record.ShortString(), .external = book.file});
}

void FormulaLinks::ReadLinks(Record& record) {
  // The record's own count is not relied on: if it says 5 but 13 bytes remain, two links are read.
  for (int count = record.U16(); count > 0 && record.Remaining() >= kLinkSize && links_.size() < kMaxEntries; --count) {
    links_.push_back({.book = record.U16(), .first_sheet = record.U16(), .last_sheet = record.U16()});
  }
}

model::SheetSpan FormulaLinks::MakeSpan(const Link& link) const {
  const LinkedBook& book = EntryOf(books_, link.book);
  const size_t sheet_count = book.is_own ? sheets_.size() : book.sheets.size();
  // Also the way out for a deleted sheet: in a book of three sheets, 0xFFFF gives an empty span.
  if (link.first_sheet >= sheet_count || link.last_sheet >= sheet_count) return {};
  if (book.is_own) return {sheets_[link.first_sheet], sheets_[link.last_sheet]};
  // The file is not null here: sheet names are read after it, so a book without a file has no
  // sheets and has returned above.
  model::ExternalSheets external = *book.file;
  external.first = book.sheets[link.first_sheet].substr(0, kMaxPathLength);
  if (link.last_sheet != link.first_sheet) external.last = book.sheets[link.last_sheet].substr(0, kMaxPathLength);
  return {.external = std::make_shared<const model::ExternalSheets>(std::move(external))};
}

}  // namespace excel::xls
