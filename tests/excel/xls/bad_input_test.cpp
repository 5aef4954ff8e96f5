/*
 * Feeds the reader files and streams that it must turn down, and checks that the Korean message
 * gives the right reason. Small builders make the bytes: Packed wraps a record stream in a real
 * .xls container, and Zip writes an archive that passes for a newer document. Depending on the
 * layer under test, the input goes in as a file, as a bare stream or as records. The last test
 * instead runs over a folder of damaged workbooks and accepts either a readable book or a refusal.
 */
#include "excel/xls/container.h"
#include "excel/xls/memory_budget.h"
#include "tests/excel/xls/streams.h"
#include "tests/support/files.h"

namespace excel::xls {
namespace {

using enum RecordType;
using namespace std::string_literals;

std::string Packed(const Bytes& stream) {
  const test::TemporaryFolder folder;
  SaveWorkbookStream(stream, folder / "packed.xls");
  return test::ReadFile(folder / "packed.xls");
}

std::string Text(const Fields& fields) { return {fields.bytes().begin(), fields.bytes().end()}; }

// The checksum that ZIP uses, computed bit by bit: it starts from all ones, shifts right and is
// inverted at the end, so empty content gives 0.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    // A plain char may be signed; without the cast a byte above 0x7F would be sign-extended and
    // disturb the upper 24 bits.
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

// A ZIP archive of these entries, stored uncompressed in this order.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const auto bytes = [](std::string_view text) {
    return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  };
  Fields local, directory;
  for (const auto& [name, content] : entries) {
    // These 26 bytes, from the version needed to the extra field's length, are the same in an
    // entry's local header and in its directory record. Method 0 means stored, so both sizes are
    // the content's.
    Fields common;
    common.U16(20).U16(0).U16(0).U16(0).U16(0).U32(Crc32(content)).U32(content.size()).U32(content.size());
    common.U16(name.size()).U16(0);
    // This must come before the entry is appended to `local`, whose size at this moment is the
    // offset of the entry's local header.
    directory.U32(0x02014B50).U16(20).Append(common).Zeros(10).U32(local.size()).Append(bytes(name));
    local.U32(0x04034B50).Append(common).Append(bytes(name)).Append(bytes(content));
  }
  Fields end;
  end.U32(0x06054B50).Zeros(4).U16(entries.size()).U16(entries.size()).U32(directory.size()).U32(local.size()).U16(0);
  return Text(local) + Text(directory) + Text(end);
}

TEST(BadInputTest, EachKindOfFileHasItsReasonAndStaysAsItWas) {
  const std::string sound = Packed(MakeStream({}, {}));
  std::string other_document = sound;
  // Only the stream's name in the container's directory changes. The container stays whole, but
  // nothing in it is called Workbook any more.
  other_document[sound.find(Text(Fields().WideUnits(u"Workbook")))] = 'X';
  const auto application = [](std::string_view name) {
    return "<?xml version=\"1.0\"?><Properties><Template></Template><TotalTime>0</TotalTime><Application>"s +
           std::string(name) + "</Application></Properties>";
  };
  const std::string libreoffice = "LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2";
  // Each content is paired with a part of the expected message. Archives are told apart by their
  // entry names, in any order or letter case, and docProps/app.xml decides whose menus the advice
  // describes; without it the advice is for Excel. The UTF-16 case needs the s suffix, since a
  // plain literal would end at its first zero byte. In the last case row, column and format take 6
  // of the 10 bytes, which leaves 4 of the 8 that the number needs.
  const std::pair<std::string, std::string> cases[] = {
      {"", "비어 있습니다"},
      {"PK\x03\x04 and so on", "통합 문서가 아닌"},
      {Zip({{"_rels/.rels", ""}, {"xl/workbook.xml", ""}, {"[Content_Types].xml", ""}}),
       "(.xlsx)으로 저장된 파일입니다. Excel에서 \"Excel 97-2003 통합 문서\""},
      {Zip({{"[content_types].xml", ""}, {"XL/Workbook.xml", ""}}), "(.xlsx)"},
      {Zip({{"[Content_Types].xml", ""},
            {"xl/workbook.xml", ""},
            {"docProps/app.xml", application("Microsoft Excel")}}),
       "(.xlsx)으로 저장된 파일입니다. Excel에서"},
      {Zip({{"[Content_Types].xml", ""}, {"xl/workbook.xml", ""}, {"docProps/app.xml", application(libreoffice)}}),
       "Excel 2007 이후의 형식(.xlsx)으로 저장된 파일입니다. LibreOffice Calc에서 "
       "파일(F) ▸ 다른 이름으로 저장(A)...을 고르고 \"Excel 97–2003 (.xls)\" 형식으로 다시 저장하십시오."},
      {Zip({{"[Content_Types].xml", ""}, {"word/document.xml", ""}, {"docProps/app.xml", application(libreoffice)}}),
       "통합 문서가 아닌"},
      {Zip({{"[Content_Types].xml", ""}, {"word/document.xml", ""}}), "통합 문서가 아닌"},
      {Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", ""}}),
       "OpenDocument 스프레드시트 형식(.ods)으로 저장된 파일입니다. LibreOffice Calc에서 "
       "파일(F) ▸ 다른 이름으로 저장(A)...을 고르고 \"Excel 97–2003 (.xls)\" 형식으로 다시 저장하십시오."},
      {Zip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", ""}}), "통합 문서가 아닌"},
      {"\xEF\xBB\xBF\r\n<html><table>", "HTML"},
      {"\xFF\xFE<\0h\0"s, "HTML"},
      {"이름,점수\n", "통합 문서가 아닌"},
      {Text(Hex("0904 0600 0000 1000 0000")), "Excel 95 이전"},
      {Packed(Hex("0908 0800 0005 0500 0000 0000").bytes()), "Excel 95 이전"},
      {other_document, "통합 문서가 들어 있지 않습니다"},
      {sound.substr(0, 20), "손상"},
      {sound.substr(0, sound.size() / 2), "손상"},
      {Packed(MakeStream({{kFilePass, Hex("0100 0400 0400")}}, {})), "지원하지 않는 방식"},
      {Packed(MakeStream({}, {}, 0)), "시트가 하나도 없습니다"},
      {Packed(MakeStream({}, {{kLabelSst, Fields().Zeros(10)}})), "문자열이 없습니다"},
      {Packed(MakeStream({}, {{kNumber, Fields().Zeros(10)}})), "8바이트가 더 있어야 하는데 4바이트뿐"},
  };
  const test::TemporaryFolder folder;
  const std::filesystem::path file = folder / "답안.xls";
  const auto read = [&] { ReadWorkbook(file, "secret"); };
  // Runs before anything is written to the path, while the file does not exist yet.
  EXPECT_THAT(read, RefusedWith("찾을 수 없습니다"));
  EXPECT_THAT([&] { ReadWorkbook(folder.path(), ""); }, RefusedWith("읽을 수 없습니다"));
  for (const auto& [content, reason] : cases) {
    test::WriteFile(file, content);
    EXPECT_THAT(read, RefusedWith(reason));
    EXPECT_EQ(test::ReadFile(file), content);
  }
  test::WriteFile(file, sound);
  EXPECT_NO_THROW(read()) << "a password that is not needed does no harm";
  // The file grows by zero bytes behind sound content, so its size is the only reason left to
  // refuse it.
  std::filesystem::resize_file(file, kMaxFileSize + 1);
  EXPECT_THAT(read, RefusedWith("너무 커서"));
}

TEST(BadInputTest, AStreamThatIsCutAnywhereIsRefusedRatherThanReadInPart) {
  const Bytes stream = MakeStream({}, {{kNumber, Fields().Zeros(14)}});
  // The loop tries every proper prefix, from no bytes to one byte short, including cuts that fall
  // exactly between two records.
  for (auto end = stream.begin(); end != stream.end(); ++end) {
    EXPECT_THAT([&] { ReadWorkbookStream({stream.begin(), end}, ""); }, RefusedWith("손상"));
  }
}

TEST(BadInputTest, SmallFilesCannotStandForHugeWorkbooks) {
  Records blanks;
  // Each record is a full row of blank cells: 2 bytes of format for each column, plus 4 for the
  // first and last column. About half a kilobyte thus makes a whole row of cells, and 12000 of
  // them come to some three million.
  for (int row = 0; row < 12000; ++row) blanks.emplace_back(kMulBlank, Fields().U16(row).Zeros(2 * kColumnCount + 4));
  EXPECT_THAT([&] { ReadRecords({}, blanks); }, RefusedWith("너무 커서"));
  // 200 records of 1000 areas, 8 bytes each, make 200,000 merges out of 1.6 MB.
  const Records merges(200, {kMergedCells, Fields().U16(1000).Zeros(8000)});
  EXPECT_THAT([&] { ReadRecords({}, merges); }, RefusedWith("너무 커서"));
  EXPECT_THAT([&] { ReadWorkbookStream(MakeStream({}, {blanks.front()}, 3), ""); }, RefusedWith("겹칩니다"));
}

TEST(BadInputTest, AnEndlessDirectoryIsRefused) {
  std::string file = Packed(MakeStream({}, {}));
  const auto number_at = [&](size_t at) { return Record(Bytes(&file[at], &file[at + 4])).U32(); };
  const uint32_t directory = number_at(0x30);
  const uint32_t table = number_at(0x4C);
  // The header names the first directory sector at 0x30 and the first sector of the allocation
  // table at 0x4C. Sector n starts at (n + 1) * 512 because the header fills the first 512 bytes,
  // and each table entry takes 4. With the table in sector 0 and the directory in sector 1, the
  // entry is at byte 516. Pointing it at its own sector makes a chain without an end.
  file.replace((table + 1) * 512 + directory * 4, 4, Text(Fields().U32(directory)));
  const test::TemporaryFolder folder;
  test::WriteFile(folder / "loop.xls", file);
  EXPECT_THAT([&] { ReadWorkbook(folder / "loop.xls", ""); }, RefusedWith("내부 구조"));
}

TEST(BadInputTest, EveryDamagedFileOpensOrIsRefusedInKorean) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  for (const auto& file : std::filesystem::directory_iterator(REAL_WORKBOOKS "/damaged")) {
    SCOPED_TRACE(file.path());
    // Just an Error counts as a refusal; an exception of another type leaves the block and fails
    // the test.
    try {
      EXPECT_FALSE(ReadWorkbook(file, "").sheets.empty());
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("니다"));
    }
  }
}

}  // namespace
}  // namespace excel::xls
