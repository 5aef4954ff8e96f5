/*
 * Compares formulas with their binary form in xls files, in both directions. Texts are parsed and
 * encoded to exact bytes, whole workbooks are written and read back, and handmade records are fed
 * to the reader to see how it resolves links to other workbooks and what it does with broken
 * input. The fixture is the shared sample book, so sheet and name indexes in the bytes depend on
 * the order in which that book is filled.
 */
#include <sstream>

#include "excel/model/error.h"
#include "excel/xls/formula_reader.h"
#include "excel/xls/formula_writer.h"
#include "excel/xls/reader.h"
#include "excel/xls/writer.h"
#include "tests/excel/formula/sample_book.h"
#include "tests/support/files.h"

namespace excel::formula {
namespace {

using FormulaBytes = SampleBook;

// Spaces between the bytes are free, since the stream skips them, and reading ends at the first
// thing that is not hexadecimal. An empty text gives no bytes.
xls::Bytes FromHex(const std::string& text) {
  xls::Bytes bytes;
  std::istringstream in(text);
  for (int byte = 0; in >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
  return bytes;
}

// The record holds nothing but the formula, so its whole size is passed as the length of the
// tokens.
model::FormulaPtr Read(xls::FormulaReader& reader, const std::string& hex) {
  const xls::Bytes bytes = FromHex(hex);
  xls::Record record(bytes);
  return reader.Read(record, bytes.size());
}

// The same text can need different bytes for different uses: SUM(B2*2) starts with 44 in a plain
// cell but with 64 in an array formula, and the rest is equal.
TEST_F(FormulaBytes, CarryTheOperandClassesAndJumpsThatExcelNeeds) {
  const struct {
    Use use;
    std::string text, hex;
  } cases[] = {
      {Use::kCell, "RANK(B2,$B$1:$B$4)", "44 01 00 01 c0  25 00 00 03 00 01 00 01 00  42 02 d8 00"},
      {Use::kCell, "SUM(B2*2)", "44 01 00 01 c0  1e 02 00  05  19 10 00 00"},
      {Use::kArray, "SUM(B2*2)", "64 01 00 01 c0  1e 02 00  05  19 10 00 00"},
      {Use::kCell, "SUMPRODUCT(-B2)", "64 01 00 01 c0  13  42 01 e4 00"},
      {Use::kCell, "IF(B2,B2,3)",
       "44 01 00 01 c0  19 02 09 00  24 01 00 01 c0  19 08 0a 00  1e 03 00  19 08 03 00  42 03 01 00"},
      {Use::kCell, "CHOOSE(1,2,3)",
       "1e 01 00  19 04 02 00 06 00 0d 00 14 00  1e 02 00  19 08 0a 00  1e 03 00  19 08 03 00  42 03 64 00"},
      {Use::kCell, "YEAR( TODAY())", "19 01 00 00  19 40 00 01  41 dd 00  41 45 00"},
      {Use::kConditionalRule, "$A2>B1", "4c 00 00 00 80  4c ff ff 00 c0  0d"},
      {Use::kName, "(Data!$A$1,Last!$B$2)", "29 0f 00  3a 00 00 00 00 00 00  3a 03 00 01 00 01 00  10  15"},
  };
  const xls::FormulaWriter writer(book_);
  for (const auto& [use, text, hex] : cases) {
    // {1, 1} counts from zero and so is B2 again, the cell for which the text was parsed.
    EXPECT_EQ(writer.Encode(*Parse(text, SiteOf("B2")), use, {1, 1}).tokens.bytes(), FromHex(hex)) << text;
  }
  // These parse without trouble and fail in Encode, which throws instead of writing something
  // else.
  for (const char* text : {"Undefined", "IFERROR(1,2)"}) {
    EXPECT_THROW(writer.Encode(*Parse(text, SiteOf("B2")), Use::kCell), Error) << text;
  }
}

TEST_F(FormulaBytes, SurviveAFile) {
  const std::string text =
      R"(EDATE(SUM(Data:Last!A1,점수,성적!Rate,(A:A,2:2)), 1.5)&INDEX({1,"가";TRUE,#N/A},2,)&Last!#REF!)";
  Enter("E1", text);
  EnterArray("B1:B2*{1;2}", book_, sheet_, ParseArea("F1:F2"));
  EnterArray("TABLE(B1,)", book_, sheet_, ParseArea("H2:I2"));
  EnterArray("TABLE(B1,B2)", book_, sheet_, ParseArea("H5:I6"));
  const test::TemporaryFolder folder;
  xls::WriteWorkbook(book_, folder / "a.xls");
  const model::Book read = xls::ReadWorkbook(folder / "a.xls", "");
  const model::Sheet& sheet = read.sheets.front();
  // F2, I2 and I6 are not the first cells of their arrays, so this also checks that the later
  // cells get the formula and its area back.
  for (const char* name : {"E1", "F2", "I2", "I6"}) {
    const CellAddress cell = ParseCellAddress(name);
    const model::Formula& formula = *sheet.FindCell(cell)->formula;
    EXPECT_EQ(Print(formula, {read, &sheet, cell}, Notation::kA1), TextOf(name));
    EXPECT_EQ(formula.array_area, At(name).formula->array_area);
  }
}

TEST_F(FormulaBytes, LeadToOtherWorkbooks) {
  xls::MemoryBudget budget;
  xls::FormulaReader reader(budget);
  const auto add = [&](xls::RecordType type, const xls::Fields& fields) {
    xls::Record record(type, fields.bytes());
    reader.links().Read(record);
  };
  // The links must be known before the formula is read, as its bytes refer to them by index. The
  // expected text takes its path from the second kSupBook record.
  add(xls::RecordType::kSupBook, xls::Fields().U16(9).U16(50));
  add(xls::RecordType::kSupBook, xls::Fields().U16(1).String("\1\1C자료\3원본.xls").String("Sheet1"));
  add(xls::RecordType::kExternName, xls::Fields().Zeros(6).ShortString("합계"));
  add(xls::RecordType::kExternSheet, xls::Fields().U16(1).U16(1).U16(0).U16(0));
  EXPECT_EQ(Print(*Read(reader, "5a 00 00 01 00 01 00  59 00 00 01 00 00 00  03"), {book_}, Notation::kA1),
            R"('C:\자료\[원본.xls]Sheet1'!$B$2+'C:\자료\원본.xls'!합계)");
}

TEST(DamagedFormulaBytes, AreNotUnderstood) {
  xls::MemoryBudget budget;
  xls::FormulaReader reader(budget);
  for (const char* hex : {"", "03", "1e 01", "1e 01 00 1e 01 00", "19 40 00 01", "1e 01 00 42 05 04 00", "41 ff 7f",
                          "43 01 00 00 00", "5a 07 00 00 00 00 00", "1e 01 00 42 01 ff 00", "42 00 ff 00",
                          "40 00 00 00 00 00 00 00", "01 00 00 00 00", "ff"}) {
    // Damage shows as a formula without tokens, not as an exception or a null pointer. One reader
    // serves all the cases, so a broken formula must not spoil the next one.
    EXPECT_TRUE(Read(reader, hex)->tokens.empty()) << hex;
  }
}

}  // namespace
}  // namespace excel::formula
