/*
 * Checks what the reader makes of .xls record streams: where sheets begin, how shared strings,
 * numbers, fonts, rows and selections are decoded, and how encrypted files open. For sheet
 * offsets, a sample book is written to a file and loaded back as a stream, SheetOffsets bends the
 * offsets in it, and the outcome is compared as text with the description of the sound book. For
 * single records, hand-made bytes go through ReadRecords and the model is inspected. Files made by
 * real programs cover the rest, and those tests are skipped where the files are absent.
 */
#include "excel/xls/reader.h"

#include <cmath>

#include "excel/formula/parse.h"
#include "excel/formula/print.h"
#include "excel/model/text.h"
#include "excel/xls/container.h"
#include "excel/xls/memory_budget.h"
#include "excel/xls/writer.h"
#include "tests/excel/xls/sample_book.h"
#include "tests/excel/xls/streams.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace excel::xls {
namespace {

using enum RecordType;
using model::Value;
using testing::ElementsAre;
using testing::FieldsAre;

const std::filesystem::path kRealFolder = REAL_WORKBOOKS;

// The default colour, 0x7FFF, stands for the automatic one and is read as 0 in the model.
Fields FontRecord(std::string_view name, int color = 0x7FFF) {
  return Fields().U16(200).U16(0).U16(color).U16(400).Zeros(6).ShortString(name);
}

Fields XfRecord(int font, int format) { return Fields().U16(font).U16(format).Zeros(16); }

// Row, column and format number, 6 bytes in all, open the single-cell records; the caller appends
// the value.
Fields CellRecord(std::string_view address, int xf = 0) {
  const CellAddress cell = ParseCellAddress(address);
  return Fields().U16(cell.row).U16(cell.column).U16(xf);
}

// A workbook's stream, and the places of the offsets that its sheet entries give.
class SheetOffsets {
 public:
  explicit SheetOffsets(Bytes stream) : stream_(std::move(stream)) {
    // Walks the globals record by record and stops at their EOF, so nothing inside a sheet is
    // looked at. What it keeps is the position of each sheet entry's data, whose first 4 bytes are
    // the offset of the sheet's BOF.
    for (size_t at = 0; Type(at) != kEof; at += kRecordHeaderSize + Size(at)) {
      if (Type(at) == kBoundSheet) fields_.push_back(at + kRecordHeaderSize);
    }
  }

  const Bytes& stream() const { return stream_; }
  size_t operator[](size_t sheet) const { return Record(ByteView(stream_).subspan(fields_.at(sheet), 4)).U32(); }
  // Takes any offset without checking it, since the tests need wrong ones. Only the 4 bytes in the
  // sheet entry change; the substreams stay where they are.
  void Set(size_t sheet, size_t offset) {
    const Bytes bytes = Fields().U32(static_cast<uint32_t>(offset)).bytes();
    std::ranges::copy(bytes, stream_.begin() + static_cast<ptrdiff_t>(fields_.at(sheet)));
  }
  // Record types and sizes are stored low byte first. Reading past the end throws, because at()
  // checks the index.
  RecordType Type(size_t at) const { return static_cast<RecordType>(stream_.at(at) | stream_.at(at + 1) << 8); }
  // Where the record that follows the one at `at` begins.
  size_t After(size_t at) const { return at + kRecordHeaderSize + Size(at); }
  // Puts a record before the EOF of the globals, and moves the sheets' offsets with their BOFs.
  void InsertAtEndOfGlobals(RecordType type, const Fields& data) {
    // Starts from the last sheet entry, so the stream must have at least one. The record goes in
    // behind the entries, which keeps the positions in `fields_` valid, while the sheets move back
    // by its full size, header included.
    size_t at = fields_.back() - kRecordHeaderSize;
    while (Type(at) != kEof) at += kRecordHeaderSize + Size(at);
    RecordWriter record;
    record.Write(type, data);
    stream_.insert(stream_.begin() + static_cast<ptrdiff_t>(at), record.stream().begin(), record.stream().end());
    for (size_t sheet = 0; sheet < fields_.size(); ++sheet) Set(sheet, (*this)[sheet] + record.stream().size());
  }

 private:
  size_t Size(size_t at) const { return stream_.at(at + 2) | stream_.at(at + 3) << 8; }

  Bytes stream_;
  std::vector<size_t> fields_;
};

SheetOffsets SampleStream() {
  const test::TemporaryFolder folder;
  WriteWorkbook(MakeSampleBook(), folder / "sample.xls");
  return SheetOffsets(LoadWorkbookStream(folder / "sample.xls"));
}

// The sample book with a chart on its sheet of scores, so that a substream lies within that sheet's.
model::Book SampleBookWithChart() {
  model::Book book = MakeSampleBook();
  model::Sheet& scores = *std::next(book.sheets.begin());
  model::ChartObject& object = scores.chart_objects.emplace_back(model::ChartObject{.anchor = {{{5, 3}}, {{20, 9}}}});
  // The chart is written as a BOF to EOF block of its own inside the sheet. A reader that counted
  // every BOF would take it for another sheet.
  object.chart.series.push_back({.values = {formula::Parse("점수!$B$2:$B$41", {book, &scores})}});
  return book;
}

// What `Describe` tells, and where each sheet's charts take their values.
std::string DescribeWithCharts(const model::Book& book) {
  std::string text = Describe(book);
  for (const model::Sheet& sheet : book.sheets) {
    for (const model::ChartObject& object : sheet.chart_objects) {
      for (const model::Series& series : object.chart.series) {
        text += sheet.name + " chart " + formula::Print(*series.values.cells, {book, &sheet}, formula::Notation::kA1);
      }
    }
  }
  return text;
}

SheetOffsets StreamOf(const model::Book& book) {
  const test::TemporaryFolder folder;
  WriteWorkbook(book, folder / "book.xls");
  return SheetOffsets(LoadWorkbookStream(folder / "book.xls"));
}

TEST(ReaderTest, OffsetsThatAllMissTheirBofsTakeTheSubstreamsInTurn) {
  const SheetOffsets sound = StreamOf(SampleBookWithChart());
  const std::string book = DescribeWithCharts(ReadWorkbookStream(sound.stream(), ""));
  // Makes sure that the chart was written and read back; otherwise the comparisons below would
  // hold without any nested substream.
  ASSERT_THAT(book, testing::HasSubstr("점수 chart 점수!$B$2:$B$41"));
  // Each offset points at the record after its BOF, as a file that Excel 2007 saved does; then two of them trade.
  SheetOffsets past = sound;
  for (size_t sheet = 0; sheet < 3; ++sheet) past.Set(sheet, sound.After(sound[sheet]));
  SheetOffsets traded = past;
  // After the trade the offsets no longer rise from sheet to sheet. The result must still be the
  // same book, so the sheets have to be matched in the order of their entries and not by sorting
  // the offsets.
  traded.Set(0, past[2]);
  traded.Set(2, past[0]);
  for (const SheetOffsets* file : {&past, &traded}) {
    ASSERT_NE(file->Type((*file)[0]), kBof);
    EXPECT_EQ(DescribeWithCharts(ReadWorkbookStream(file->stream(), "")), book);
  }
}

TEST(ReaderTest, OffsetsThatMissTheirBofsWithoutShowingTheOrderAreRefused) {
  SheetOffsets extra = SampleStream();
  for (size_t sheet = 0; sheet < 3; ++sheet) extra.Set(sheet, extra.After(extra[sheet]));
  Bytes stream = extra.stream();
  // One more substream than there are sheets: any sheet could be the one left out.
  const Bytes empty_substream = Hex("0908 0000  0a00 0000").bytes();
  stream.insert(stream.end(), empty_substream.begin(), empty_substream.end());
  EXPECT_THAT([&] { ReadWorkbookStream(stream, ""); }, RefusedWith("'서식' 시트의 내용을 찾을 수 없습니다"));
}

TEST(ReaderTest, CountingTheSubstreamsTakesNoMoreMemoryThanTheSheets) {
  SheetOffsets file = SampleStream();
  for (size_t sheet = 0; sheet < 3; ++sheet) file.Set(sheet, file[sheet] + 1);
  Bytes stream = file.stream();
  const Bytes empty_substream = Hex("0908 0000  0a00 0000").bytes();
  // Fills the stream to the largest size allowed, 8 bytes at a time. Keeping an 8-byte position
  // for each of these substreams would take as much memory again as the stream itself.
  while (stream.size() + empty_substream.size() <= kMaxFileSize) {
    stream.insert(stream.end(), empty_substream.begin(), empty_substream.end());
  }
  const long growth = test::PeakGrowthKiB(
      [&] { EXPECT_THAT([&] { ReadWorkbookStream(std::move(stream), ""); }, RefusedWith("찾을 수 없습니다")); });
  EXPECT_LT(growth, 8 << 10) << "KiB more at the peak";
}

TEST(ReaderTest, OffsetsThatAllStopShortOfTheirBofsAlsoTakeTheSubstreamsInTurn) {
  constexpr size_t kShort = 20;
  constexpr auto kUnread = static_cast<RecordType>(0x0863);
  SheetOffsets file = SampleStream();
  // With the globals' EOF it fills the 20 bytes: the first offset lands on it, the others within the last records of
  // the sheet before.
  file.InsertAtEndOfGlobals(kUnread, Fields().Zeros(kShort - 2 * kRecordHeaderSize));
  // The sound text is taken after the insertion, and the last check compares it with the sample
  // book itself, so the added record is shown to change nothing.
  const std::string sound = Describe(ReadWorkbookStream(file.stream(), ""));
  for (size_t sheet = 0; sheet < 3; ++sheet) file.Set(sheet, file[sheet] - kShort);
  ASSERT_EQ(file.Type(file[0]), kUnread);
  EXPECT_EQ(Describe(ReadWorkbookStream(file.stream(), "")), sound);
  EXPECT_EQ(sound, Describe(MakeSampleBook()));
}

TEST(ReaderTest, ASheetThatCannotBeFoundIsStillRefused) {
  const SheetOffsets sound = SampleStream();
  // In each case a single offset is wrong and the others still point at their BOFs. The substreams
  // are then not handed out in turn, and the message names the sheet whose offset was changed.
  const std::pair<std::pair<size_t, size_t>, std::string> cases[] = {
      {{2, sound[2] + 1}, "'숨김' 시트의 내용을 찾을 수 없습니다"},
      {{2, sound.stream().size()}, "'숨김' 시트의 내용을 찾을 수 없습니다"},
      {{0, sound[0] + 1}, "'서식' 시트의 내용을 찾을 수 없습니다"},
      // The empty sheet's substream is too small to be found out by its size alone.
      {{0, sound[2] - 20}, "'서식' 시트의 내용을 찾을 수 없습니다"},
  };
  for (const auto& [change, reason] : cases) {
    SheetOffsets file = sound;
    file.Set(change.first, change.second);
    EXPECT_THAT([&] { ReadWorkbookStream(file.stream(), ""); }, RefusedWith(reason)) << change.first;
  }
}

TEST(ReaderTest, SharedStringsGoOnAcrossRecordsInEitherWidth) {
  // Narrow turning wide; a head that ends its record; font runs, which go on without a flag. Far fewer than claimed.
  const model::Book book = ReadRecords({{kSst, Hex("03000000 ffffff7f  0300 00 61e9")},
                                        {kContinue, Hex("01 00ac  0200 09 0100")},
                                        {kContinue, Hex("00 6364")},
                                        {kContinue, Hex("0100 0000  0100 00 65")}},
                                       {{kLabelSst, CellRecord("A1").U32(0)},
                                        {kLabelSst, CellRecord("B1").U32(1)},
                                        {kLabelSst, CellRecord("C1").U32(2)}});
  const model::Sheet& sheet = book.sheets.front();
  EXPECT_EQ(ValueAt(sheet, "A1").text(), "aé가");
  EXPECT_EQ(ValueAt(sheet, "B1").text(), "cd");
  EXPECT_THAT(ValueAt(sheet, "B1").rich_text().runs, ElementsAre(FieldsAre(1, testing::_)));
  EXPECT_EQ(ValueAt(sheet, "C1").text(), "e");
}

TEST(ReaderTest, PackedNumbersAndCellsOutOfOrder) {
  // The two lowest bits of a packed number are flags: 1 divides by 100, 2 marks an integer in the
  // upper 30 bits. 0x3FF00000 is therefore 1.0 and 0x3FF00001 is 0.01, while 0xFFFFFFEE is -18,
  // which shifted right by two gives -5. In A1, 12345 with both flags is 123.45. A1 also comes
  // after a cell of row 2, the unknown record between them is passed over, and a NaN turns into an
  // error value.
  const model::Book book = ReadRecords({}, {{kMulRk, Hex("0100 0200 0000 0000f03f 0000 0100f03f 0000 eeffffff 0400")},
                                            {kRk, CellRecord("A1").U32(12345 << 2 | 3)},
                                            {static_cast<RecordType>(0x7777), Hex("010203")},
                                            {kNumber, CellRecord("A2").Double(NAN)},
                                            {kNumber, Hex("0000 0001 0000").Double(1)}});
  const model::Sheet& sheet = book.sheets.front();
  EXPECT_EQ(ValueAt(sheet, "C2"), Value(1.0));
  EXPECT_EQ(ValueAt(sheet, "D2"), Value(0.01));
  EXPECT_EQ(ValueAt(sheet, "E2"), Value(-5.0));
  EXPECT_EQ(ValueAt(sheet, "A1"), Value(123.45));
  EXPECT_EQ(ValueAt(sheet, "A2"), Value(model::ErrorCode::kNumber));
  EXPECT_EQ(sheet.rows.at(0).cells.size(), 1) << "there is no column beyond IV";
}

TEST(ReaderTest, FontNumbersSkipFourAndColoursBecomePaletteIndexes) {
  // No font has number 4, so the fifth record is number 5. Colours 0 to 7 move up by one and 8 to
  // 63 down by seven: 2 and 10 both become 3, and 63 becomes 56, while 64 is automatic and becomes
  // 0. The format record follows the styles that use it, so format 9 can be resolved only after
  // both are read. Unknown numbers fall back: font 77 and style 0x99 give the first font, format
  // 500 gives General.
  const model::Book book = ReadRecords({{kFont, FontRecord("zero")},
                                        {kFont, FontRecord("one", 2)},
                                        {kFont, FontRecord("two", 10)},
                                        {kFont, FontRecord("three", 64)},
                                        {kFont, FontRecord("five", 63)},
                                        {kXf, XfRecord(0, 0)},
                                        {kXf, XfRecord(1, 14)},
                                        {kXf, XfRecord(2, 9)},
                                        {kXf, XfRecord(3, 500)},
                                        {kXf, XfRecord(5, 0)},
                                        {kXf, XfRecord(77, 0)},
                                        {kFormat, Fields().U16(9).String("0.0%")}},
                                       {{kMulBlank, Hex("0000 0000  0100 0200 0300 0400 0500 9900  0500")}});
  std::vector<std::tuple<std::string, int, std::string>> found;
  for (const model::Cell& cell : book.sheets.front().rows.at(0).cells) {
    const model::CellStyle& style = book.styles.at(cell.style);
    found.emplace_back(style.font.name, style.font.color, style.number_format);
  }
  EXPECT_THAT(found, ElementsAre(FieldsAre("one", 3, testing::StartsWith("yyyy")), FieldsAre("two", 3, "0.0%"),
                                 FieldsAre("three", 0, "General"), FieldsAre("five", 56, "General"),
                                 FieldsAre("zero", 0, "General"), FieldsAre("zero", 0, "General")));
}

TEST(ReaderTest, RowsWithoutARecordCanBeHiddenByDefault) {
  const model::Book book =
      ReadRecords({}, {{kDefaultRowHeight, Hex("0200 4a01")}, {kRow, Hex("0100 0000 0000 4a01 00000000 00010f00")}});
  const model::Sheet& sheet = book.sheets.front();
  EXPECT_EQ(sheet.default_row_height, 330);
  EXPECT_TRUE(sheet.rows.at(0).hidden);
  EXPECT_FALSE(sheet.rows.at(1).hidden);
  EXPECT_TRUE(sheet.rows.at(kRowCount - 1).hidden);
}

TEST(ReaderTest, ActiveCellIsThatOfTheActivePaneAndNotOfACustomView) {
  // The pane record ends with the active pane, 2, whose selection is row 6 and column 1 counted
  // from 0, hence B7. Pane 3 comes later with A1, so the last selection must not win. The one
  // inside the custom view is also for pane 2 and would give J10.
  const model::Book book = ReadRecords({}, {{kPane, Hex("0000 0300 0300 0000 0200")},
                                            {kSelection, Hex("02 0600 0100")},
                                            {kSelection, Hex("03 0000 0000")},
                                            {kUserSViewBegin, {}},
                                            {kSelection, Hex("02 0900 0900")},
                                            {kUserSViewEnd, {}}});
  EXPECT_EQ(ToA1(book.sheets.front().active_cell), "B7");
}

TEST(ReaderTest, ConditionalRulesOfExcel) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  // Returns the rules by value, because the book they come from is a temporary that ends with the
  // statement.
  const auto rules = [](const char* name, size_t format) {
    return ReadWorkbook(kRealFolder / "sound" / name, "").sheets.front().conditional_formats.at(format).rules;
  };
  const auto font = [](const model::ConditionalRule& rule) {
    return std::tuple(rule.bold, rule.italic, rule.font_color);
  };
  const auto styled = rules("WithConditionalFormatting.xls", 0);
  EXPECT_THAT(font(styled.at(0)), FieldsAre(true, false, 10));
  EXPECT_THAT(font(styled.at(1)), FieldsAre(true, true, 3));
  // An empty value means that the rule leaves that property of the cell's font alone, which is not
  // the same as switching it off.
  EXPECT_THAT(font(rules("53691.xls", 0).at(0)), FieldsAre(std::nullopt, std::nullopt, 15));
  // A data bar, which only the newer records hold.
  EXPECT_EQ(rules("NewStyleConditionalFormattings.xls", 2).at(0).type, model::RuleType::kDataBar);
}

TEST(ReaderTest, AutoFilterOfExcel) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  const model::Book book = ReadWorkbook(kRealFolder / "sound/46250.xls", "");
  const model::AutoFilter& filter = book.sheets.front().auto_filter.value();
  EXPECT_EQ(ToA1(filter.area), "A1:I174");
  // Filters are keyed by column, counted from 0 within the area, so 5 is column F.
  EXPECT_THAT(filter.filters.at(5).first, FieldsAre(model::FilterOperator::kEqual, Value("Enchilada")));
}

TEST(ReaderTest, EachEncryptionTakesItsOwnPasswordOnly) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  for (const std::string name : {"rc4", "cryptoapi", "xor"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = kRealFolder / "protected" / (name + ".xls");
    // The password file ends with a line break, which is not part of the password.
    const std::string password = ReplaceAll(test::ReadFile(kRealFolder / "protected" / (name + ".password")), "\n", "");
    EXPECT_FALSE(ReadWorkbook(file, password).sheets.front().rows.empty());
    // The upper-case variant is a wrong password only if the real one has a lower-case letter, so
    // a new sample must have one.
    for (const std::string& wrong : {std::string(), password + "x", UpperCase(password)}) {
      EXPECT_THAT([&] { ReadWorkbook(file, wrong); }, RefusedWith("암호가 맞지 않습니다"));
    }
  }
  // This file is encrypted too, yet it opens although the password given is not its own.
  EXPECT_NO_THROW(ReadWorkbook(kRealFolder / "protected/default-password.xls", "other"));
}

}  // namespace
}  // namespace excel::xls
