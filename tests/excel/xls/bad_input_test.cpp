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

TEST(BadInputTest, EachKindOfFileHasItsReasonAndStaysAsItWas) {
  const std::string sound = Packed(MakeStream({}, {}));
  std::string other_document = sound;
  other_document[sound.find(Text(Fields().WideUnits(u"Workbook")))] = 'X';
  const std::pair<std::string, std::string> cases[] = {
      {"", "비어 있습니다"},
      {"PK\x03\x04 and so on", "(.xlsx)으로 저장된 파일입니다. Excel에서 \"Excel 97-2003 통합 문서\""},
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
  EXPECT_THAT(read, RefusedWith("찾을 수 없습니다"));
  EXPECT_THAT([&] { ReadWorkbook(folder.path(), ""); }, RefusedWith("읽을 수 없습니다"));
  for (const auto& [content, reason] : cases) {
    test::WriteFile(file, content);
    EXPECT_THAT(read, RefusedWith(reason));
    EXPECT_EQ(test::ReadFile(file), content);
  }
  test::WriteFile(file, sound);
  EXPECT_NO_THROW(read()) << "a password that is not needed does no harm";
  std::filesystem::resize_file(file, kMaxFileSize + 1);
  EXPECT_THAT(read, RefusedWith("너무 커서"));
}

TEST(BadInputTest, AStreamThatIsCutAnywhereIsRefusedRatherThanReadInPart) {
  const Bytes stream = MakeStream({}, {{kNumber, Fields().Zeros(14)}});
  for (auto end = stream.begin(); end != stream.end(); ++end) {
    EXPECT_THAT([&] { ReadWorkbookStream({stream.begin(), end}, ""); }, RefusedWith("손상"));
  }
}

TEST(BadInputTest, SmallFilesCannotStandForHugeWorkbooks) {
  Records blanks;
  for (int row = 0; row < 12000; ++row) blanks.emplace_back(kMulBlank, Fields().U16(row).Zeros(2 * kColumnCount + 4));
  EXPECT_THAT([&] { ReadRecords({}, blanks); }, RefusedWith("너무 커서"));
  const Records merges(200, {kMergedCells, Fields().U16(1000).Zeros(8000)});
  EXPECT_THAT([&] { ReadRecords({}, merges); }, RefusedWith("너무 커서"));
  EXPECT_THAT([&] { ReadWorkbookStream(MakeStream({}, {blanks.front()}, 3), ""); }, RefusedWith("겹칩니다"));
}

TEST(BadInputTest, AnEndlessDirectoryIsRefused) {
  std::string file = Packed(MakeStream({}, {}));
  const auto number_at = [&](size_t at) { return Record(Bytes(&file[at], &file[at + 4])).U32(); };
  const uint32_t directory = number_at(0x30);
  const uint32_t table = number_at(0x4C);
  file.replace((table + 1) * 512 + directory * 4, 4, Text(Fields().U32(directory)));
  const test::TemporaryFolder folder;
  test::WriteFile(folder / "loop.xls", file);
  EXPECT_THAT([&] { ReadWorkbook(folder / "loop.xls", ""); }, RefusedWith("내부 구조"));
}

TEST(BadInputTest, EveryDamagedFileOpensOrIsRefusedInKorean) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  for (const auto& file : std::filesystem::directory_iterator(REAL_WORKBOOKS "/damaged")) {
    SCOPED_TRACE(file.path());
    try {
      EXPECT_FALSE(ReadWorkbook(file, "").sheets.empty());
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("니다"));
    }
  }
}

}  // namespace
}  // namespace excel::xls
