#include "excel/xls/reader.h"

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

void ReadSheets(ByteView stream, Globals& globals) {
  // Sheets that shared their records would let a small file take any amount of time.
  size_t unread = stream.size();
  auto offset = globals.sheet_offsets.begin();
  for (model::Sheet& sheet : globals.book.sheets) {
    const ByteView rest = stream.subspan(std::min(*offset++, stream.size()));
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
  ReadSheets(stream, globals);
  return std::move(globals.book);
}

}  // namespace excel::xls
