#include "excel/xls/reader.h"

#include <algorithm>

#include "excel/xls/container.h"
#include "excel/xls/encryption.h"
#include "excel/xls/globals_reader.h"
#include "excel/xls/sheet_reader.h"

namespace excel::xls {
namespace {

void ReadFirstBof(RecordReader& stream) {
  if (stream.Peek() != RecordType::kBof) ThrowDamaged("통합 문서의 시작을 찾을 수 없습니다");
  Record bof = stream.Next();
  if (bof.U16() < kBiff8) ThrowTooOld();
  if (static_cast<SubstreamKind>(bof.U16()) != SubstreamKind::kGlobals) ThrowDamaged("시트 목록을 찾을 수 없습니다");
}

// Where the substreams that follow the globals begin, leaving out those nested within them, such as a chart's within
// its sheet. Only whether there are more than `most` matters beyond that, so the list stops there.
std::vector<size_t> SubstreamStarts(ByteView stream, size_t globals_end, size_t most) {
  std::vector<size_t> starts;
  size_t depth = 0;
  for (size_t at = globals_end; at + kRecordHeaderSize <= stream.size() && starts.size() <= most;) {
    const auto type = static_cast<RecordType>(stream[at] | stream[at + 1] << 8);
    if (type == RecordType::kBof && depth++ == 0) starts.push_back(at);
    if (type == RecordType::kEof && depth > 0) --depth;
    at += kRecordHeaderSize + (stream[at + 2] | stream[at + 3] << 8);
  }
  return starts;
}

// Where each sheet's BOF is. A sheet's offset points at its BOF, but a file that Excel 2007 saved was seen to point
// at the record after it. Other readers take the substreams in the order of the stream, and so does this where that is
// clear: a writer that gets the offsets wrong gets them all wrong, so when no offset points at a BOF and there are as
// many substreams after the globals as there are sheets, the sheets take them in turn. Otherwise a sheet whose offset
// points at no BOF, in a table that is right elsewhere, is damaged and not found.
std::vector<size_t> SheetStarts(ByteView stream, size_t globals_end, std::vector<size_t> offsets) {
  const auto at_bof = [&](size_t offset) {
    return RecordReader(stream.subspan(std::min(offset, stream.size()))).Peek() == RecordType::kBof;
  };
  if (std::ranges::none_of(offsets, at_bof)) {
    std::vector<size_t> substreams = SubstreamStarts(stream, globals_end, offsets.size());
    if (substreams.size() == offsets.size()) return substreams;
  }
  for (size_t& offset : offsets) {
    if (!at_bof(offset)) offset = stream.size();
  }
  return offsets;
}

void ReadSheets(ByteView stream, size_t globals_end, Globals& globals) {
  // Sheets that shared their records would let a small file take any amount of time.
  size_t unread = stream.size();
  const std::vector<size_t> starts = SheetStarts(stream, globals_end, std::move(globals.sheet_offsets));
  auto start = starts.begin();
  for (model::Sheet& sheet : globals.book.sheets) {
    const ByteView rest = stream.subspan(std::min(*start++, stream.size()));
    RecordReader records(rest);
    ReadSheet(records, globals, sheet);
    const size_t size = rest.size() - records.Remaining();
    if (size > unread) ThrowDamaged("시트의 내용이 서로 겹칩니다");
    unread -= size;
  }
}

}  // namespace

model::Book ReadWorkbook(const std::filesystem::path& file, std::string_view password) {
  return ReadWorkbookStream(LoadWorkbookStream(file), password);
}

model::Book ReadWorkbookStream(std::vector<uint8_t> stream, std::string_view password) {
  RecordReader records(stream);
  ReadFirstBof(records);
  Decrypt(stream, password);
  Globals globals;
  ReadGlobals(records, globals);
  ReadSheets(stream, stream.size() - records.Remaining(), globals);
  return std::move(globals.book);
}

}  // namespace excel::xls
