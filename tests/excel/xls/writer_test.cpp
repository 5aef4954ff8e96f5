/*
 * Tests the writer by writing the sample workbook to a temporary folder and looking at the result
 * in several ways: read back and described, searched as raw bytes, followed offset by offset, and
 * opened by two other programs. Each test has its own fixture and so its own book and folder. A
 * test changes book_ first and writes it afterwards; the file stays in place for further checks.
 */
#include "excel/xls/writer.h"

#include <cstdlib>

#include "excel/formula/calculate.h"
#include "excel/xls/container.h"
#include "tests/excel/xls/sample_book.h"
#include "tests/excel/xls/streams.h"
#include "tests/support/files.h"

namespace excel::xls {
namespace {

using model::Value;
using testing::ElementsAre;
using testing::FieldsAre;

std::string Repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

class WriterTest : public testing::Test {
 protected:
  // Leaves the file behind, so a test can load its raw stream after the comparison.
  model::Book WriteAndRead(std::string_view password = {}) {
    WriteWorkbook(book_, file_, password);
    return ReadWorkbook(file_, password);
  }

  // Each takes more than one record.
  void AddLongTexts() {
    // 3000 repeats are 9000 UTF-16 units or 18000 bytes, while a BIFF8 record holds at most 8224.
    // Adding i makes the five texts differ, so the shared string table cannot fold them into one.
    for (int i = 0; i < 5; ++i) book_.sheets.back().CellAt({i, 0}).value = Value(Repeated("가😀", 3000 + i));
  }

  model::Book book_ = MakeSampleBook();
  // Must be declared before file_, whose path is built from it.
  test::TemporaryFolder folder_;
  std::filesystem::path file_ = folder_ / "sample.xls";
};

TEST_F(WriterTest, WhatIsWrittenIsReadAgainWithOrWithoutAPassword) {
  AddLongTexts();
  EXPECT_EQ(Describe(WriteAndRead()), Describe(book_));
  // The title as the file stores it, in UTF-16. Finding it in the plain stream proves that the
  // search works; without that, its absence from the encrypted stream would show nothing.
  const Bytes title = Fields().WideUnits(u"판매 현황").bytes();
  const Bytes plain = LoadWorkbookStream(file_);
  EXPECT_FALSE(std::ranges::search(plain, title).empty());

  EXPECT_EQ(Describe(WriteAndRead("암호12")), Describe(book_));
  const Bytes encrypted = LoadWorkbookStream(file_);
  EXPECT_TRUE(std::ranges::search(encrypted, title).empty());
  EXPECT_THAT([&] { ReadWorkbook(file_, "암호13"); }, RefusedWith("암호가 맞지 않습니다"));
}

TEST_F(WriterTest, KeepsWhatOtherProgramsDrop) {
  model::Sheet& sheet = book_.sheets.front();
  // The emoji counts as one character here: the first reading covers it alone, the second starts
  // at 1 and covers the two characters after it.
  sheet.CellAt({9, 0}).value = Value(model::RichText{.text = "😀實績", .phonetics = {{"웃음", 0, 1}, {"실적", 1, 2}}});
  sheet.visible_phonetics = {ParseArea("A10")};
  // Sets italic alone. Bold and colour must come back as unset, which is not the same as false or
  // a default colour.
  sheet.conditional_formats = {{{ParseArea("A1")}, {{.italic = true}}}};
  const model::ColumnFilter two_conditions = {
      {model::FilterOperator::kEqual, Value("김*")}, {{model::FilterOperator::kNotEqual}}, true};
  sheet.auto_filter = {ParseArea("A3:D9"), {{2, two_conditions}, {3, {{model::FilterOperator::kGreater, Value(0.5)}}}}};
  sheet.page = {.left_margin = 0.3, .footer = "&C&P쪽"};
  book_.palette[2] = 0x123456;
  book_.date_system = DateSystem::k1904;

  const model::Book book = WriteAndRead();
  const model::Sheet& read = book.sheets.front();
  EXPECT_THAT(ValueAt(read, "A10").rich_text().phonetics,
              ElementsAre(FieldsAre("웃음", 0, 1), FieldsAre("실적", 1, 2)));
  EXPECT_EQ(read.visible_phonetics, sheet.visible_phonetics);
  const model::ConditionalRule& rule = read.conditional_formats.at(0).rules.at(0);
  EXPECT_THAT(std::tie(rule.bold, rule.italic, rule.font_color), FieldsAre(std::nullopt, true, std::nullopt));
  EXPECT_THAT(read.auto_filter.value().filters.at(2),
              FieldsAre(FieldsAre(model::FilterOperator::kEqual, Value("김*")),
                        testing::Optional(FieldsAre(model::FilterOperator::kNotEqual, Value())), true));
  EXPECT_THAT(read.auto_filter->filters.at(3).first, FieldsAre(model::FilterOperator::kGreater, Value(0.5)));
  // Only the first number and the footer were set; the three numbers between them come back as
  // 0.75, 1 and 1.
  EXPECT_THAT(read.page, FieldsAre(0.3, 0.75, 1, 1, "&C&P쪽"));
  EXPECT_EQ(book.palette, book_.palette);
  EXPECT_EQ(book.date_system, DateSystem::k1904);
}

// Only Excel follows these offsets, so no other reader would notice a wrong one.
TEST_F(WriterTest, IndexesPointAtWhatTheyName) {
  AddLongTexts();
  WriteWorkbook(book_, file_);
  const Bytes stream = LoadWorkbookStream(file_);
  // Opens a reader at an offset, so that peeking tells which record, if any sensible one, starts
  // there.
  const auto records_at = [&](size_t offset) { return RecordReader(ByteView(stream).subspan(offset)); };
  int blocks = 0;
  int marks = 0;
  for (RecordReader records(stream); records.Peek();) {
    Record record = records.Next();
    if (record.type() == RecordType::kIndex) {
      // Twelve bytes come before the offset of DefColWidth. The rest of the record is a list of
      // four-byte offsets, one for each DbCell.
      record.Skip(12);
      EXPECT_EQ(records_at(record.U32()).Peek(), RecordType::kDefColWidth);
      for (; record.Remaining() > 0; ++blocks) {
        const size_t end = record.U32();
        Record block = records_at(end).Next();
        ASSERT_EQ(block.type(), RecordType::kDbCell);
        // A DbCell gives the distance back from itself to the first Row of its block, so its own
        // offset is the starting point.
        const size_t start = end - block.U32();
        EXPECT_EQ(records_at(start).Peek(), RecordType::kRow);
        // The next distance counts from the end of the first Row record, which takes 20 bytes: a
        // header of 4 and 16 of data. Each block of this book starts with a text cell, hence
        // LabelSst.
        EXPECT_EQ(records_at(start + 20 + block.U16()).Peek(), RecordType::kLabelSst);
      }
    } else if (record.type() == RecordType::kExtSst) {
      // After two leading bytes come entries of eight: a stream offset, the distance from the
      // start of the record around it, and two bytes that are skipped.
      for (record.Skip(2); record.Remaining() > 0; record.Skip(2), ++marks) {
        const size_t offset = record.U32();
        EXPECT_THAT(records_at(offset - record.U16()).Peek(), testing::AnyOf(RecordType::kSst, RecordType::kContinue));
      }
    }
  }
  // A block holds up to 32 rows: one block for the formats, two for the 43 rows of scores and one
  // for the long texts.
  EXPECT_EQ(blocks, 4);
  // The book has 49 different texts: 2 on the first sheet, 42 on the second and 5 long ones. At up
  // to eight texts a mark that makes 7.
  EXPECT_EQ(marks, 7);
}

TEST_F(WriterTest, AFailureIsReported) {
  // On Linux this device can be opened, but each write to it fails as if the disk were full.
  EXPECT_THAT([&] { WriteWorkbook(book_, "/dev/full"); }, RefusedWith("저장할 수 없습니다"));
  // Excel allows 32767 characters in a cell. Nothing was written to file_ before, so a file found
  // there afterwards could only come from the refused attempt.
  book_.sheets.front().CellAt({}).value = Value(std::string(40000, 'a'));
  EXPECT_THAT([&] { WriteWorkbook(book_, file_); }, RefusedWith("너무 깁니다"));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(WriterTest, XlrdReadsTheSame) {
  AddLongTexts();
  WriteWorkbook(book_, file_);
  // The two macros are string literals that join with their neighbours. The script reports by its
  // exit status, and 0 means agreement.
  const std::string command =
      SYSTEM_PYTHON " '" SOURCE_FOLDER "/tests/excel/xls/check_with_xlrd.py' '" + file_.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(WriterTest, SavedAgainByLibreOfficeItReadsTheSame) {
  WriteWorkbook(book_, file_);
  // LibreOffice keeps a font for Korean text only if it, or its stand-in on this machine, has Korean letters.
  test::WriteFile(folder_ / "fonts.conf", "<fontconfig><dir>/usr/share/fonts/truetype/nanum</dir></fontconfig>");
  // Home, font settings and profile all lie in the temporary folder, so the user's own LibreOffice
  // settings play no part.
  const std::string command = "cd '" + folder_.path().string() +
                              "' && HOME=$PWD FONTCONFIG_FILE=$PWD/fonts.conf soffice --headless "
                              "-env:UserInstallation=file://$PWD/profile --convert-to xls --outdir saved sample.xls";
  // Without a converted file there is nothing to read, so the test stops here.
  ASSERT_EQ(std::system(command.c_str()), 0);
  model::Book saved = ReadWorkbook(folder_ / "saved/sample.xls", "");
  EXPECT_TRUE(saved.saved_by_libreoffice);
  EXPECT_FALSE(ReadWorkbook(file_, "").saved_by_libreoffice);
  formula::RecalculateZerosAndOnes(saved, {});
  EXPECT_EQ(Describe(saved), Describe(book_));
}

}  // namespace
}  // namespace excel::xls
