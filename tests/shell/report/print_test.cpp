/*
 * Prints deduction reports through a CUPS server started for the test and checks the PDF files
 * that come out. A test fills state_ with rows, creates a PrintServer, prints, waits for the
 * printer's document and reads it back with pdftotext, pdfinfo and pdftoppm. The server object
 * must exist before Print, because its constructor points CUPS_SERVER at its own socket. The
 * fixture supplies three scores, a program folder and a Qt application without a screen.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include "shell/report/report.h"
#include "tests/shell/report/print_server.h"

namespace shell {
namespace {

using std::filesystem::path;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Waits without a time limit. A command that cannot be started makes waitForFinished false, so its
// exit code is not looked at. A failure is recorded but does not stop the test, and the caller
// gets whatever was printed.
QByteArray OutputOf(const QString& command, const QStringList& arguments) {
  QProcess process;
  process.start(command, arguments);
  EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0)
      << command.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

// Each page's text in the order in which it was drawn, without blanks and line ends.
std::vector<std::string> PageTexts(const path& pdf) {
  std::vector<std::string> pages;
  // pdftotext ends each page with a form feed, so two pages split into three pieces, the last of
  // them empty.
  for (const QString& page : QString(OutputOf("pdftotext", {"-raw", pdf.c_str(), "-"})).split('\f')) {
    // Nanum's blank is also its glyph for U+0001, and comes back as that.
    pages.push_back(page.simplified().remove(' ').remove('\x01').toStdString());
  }
  // Drops the empty piece after the last form feed. Splitting gives at least one piece even for
  // empty output, so there is always one to drop.
  pages.pop_back();
  return pages;
}

// At one pixel to the point.
int CountPixels(const path& pdf, QRgb color) {
  // Without anti-aliasing the colours stay exact and can be compared with ==. Only the first page
  // is drawn.
  const QImage page = QImage::fromData(OutputOf("pdftoppm", {"-r", "72", "-aa", "no", "-l", "1", pdf.c_str()}));
  int count = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) count += page.pixel(x, y) == color;
  }
  return count;
}

// The three scores add up to 35.71 + 24 + 12.5 = 72.21, the total that the tests look for.
class PrintTest : public testing::Test {
 protected:
  PrintTest() {
    state_.boxes.SetLabel1(grading::kBasicBox, "35.71");
    state_.boxes.SetLabel1(grading::kCalculationBox, "24");
    state_.boxes.SetLabel1(grading::kOtherBox, "12.5");
  }

  void Print() const { PrintDeductionReport(program_.path(), "기출문제 1회", state_); }
  void ExpectFailure(const std::string& reason) const {
    EXPECT_THAT([this] { Print(); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
  }
  // Their messages end in their numbers.
  void AddDeductions(const std::string& section, int count) {
    for (int added = 0; added < count; ++added) {
      // Counts all rows so far, not just those of this call: after one row, adding 9 and then 40
      // gives the numbers 2 to 10 and 11 to 50.
      const std::string number = std::to_string(state_.rows.size() + 1);
      state_.rows.push_back({section, "②셀서식", "-2.29", "[서식] 셀의 글꼴이 틀립니다 (" + number + ")"});
    }
  }

  test::TemporaryFolder program_;
  grading::GradingState state_;

 private:
  // The members from here on depend on their order: the variables must be set before the
  // QGuiApplication reads them, and program_ must exist before its path is used.
  test::ScopedVariable screen_{"QT_QPA_PLATFORM", "offscreen"};
  test::ScopedVariable runtime_folder_{"XDG_RUNTIME_DIR", program_.path()};
  // QGuiApplication keeps a reference to this count, so it has to be a member that outlives the
  // application.
  int argument_count_ = 0;
  QGuiApplication application_{argument_count_, nullptr};
};

TEST_F(PrintTest, ALongReportComesOutWholeOnTwoPagesOfTheDefaultPrinter) {
  std::string long_message = "[계산]";
  // The words are joined without blanks, and PageTexts removes line ends, so the message can be
  // found whole however the cell wraps it.
  for (int word = 0; word < 30; ++word) long_message += "긴문장" + std::to_string(word);
  state_.rows.push_back({"기본작업", "⑩조건부서식", "-5.00", long_message});
  AddDeductions("기본작업", 9);
  AddDeductions("기타작업", 40);
  const test::PrintServer server("Another Chosen");
  // The server starts with two printers. Naming the second one as default shows that the report
  // does not simply go to the first.
  OutputOf("/usr/sbin/lpadmin", {"-d", "Chosen"});
  Print();

  const path pdf = server.AwaitDocument("Chosen");
  EXPECT_THAT(OutputOf("pdfinfo", {pdf.c_str()}).toStdString(), HasSubstr("(A4)"));
  const std::vector<std::string> pages = PageTexts(pdf);
  ASSERT_EQ(pages.size(), 2);
  for (const char* text :
       {"기출문제1회", "문제1기본작업40점35.71점", "합격72.21점", "항목감점점수오류내용", "1페이지"}) {
    EXPECT_THAT(pages[0], HasSubstr(text));
  }
  // Text beyond the edge of the paper would be missing.
  EXPECT_THAT(pages[0], HasSubstr("기본작업⑩조건부서식-5.00" + long_message));
  // Row 1 is the long message, checked above. The closing bracket in the pattern keeps row 4 from
  // matching row 40.
  for (size_t number = 2; number <= state_.rows.size(); ++number) {
    const std::string row = "②셀서식-2.29[서식]셀의글꼴이틀립니다(" + std::to_string(number) + ")";
    // The two sides differ only if exactly one page has the row, so a lost row fails as well as a
    // repeated one.
    EXPECT_NE(pages[0].find(row) == std::string::npos, pages[1].find(row) == std::string::npos) << row;
  }
  // The group that the page break cuts has its name on both pages.
  EXPECT_THAT(pages[0], HasSubstr("기타작업②셀서식"));
  EXPECT_THAT(pages[1], AllOf(HasSubstr("기타작업②셀서식"), HasSubstr("2페이지"), Not(HasSubstr("기본작업"))));

  constexpr QRgb kColumns = 0xFF9999FF;
  constexpr QRgb kHeaders = 0xFFCCFFFF;
  constexpr QRgb kTotalRow = 0xFFFFFF99;
  // At 72 dots to the inch a pixel is one square point, so each fill must cover more than 2000
  // square points of the first page.
  for (const QRgb color : {kColumns, kHeaders, kTotalRow}) EXPECT_GT(CountPixels(pdf, color), 2000) << color;
  constexpr QRgb kPassText = 0xFF008000;
  EXPECT_GT(CountPixels(pdf, kPassText), 0);
}

TEST_F(PrintTest, TheEndOfTheFrameIsNeverAloneOnAPage) {
  // As many as the first page has room for, but for the two rows that close the table.
  AddDeductions("기본작업", 32);
  const test::PrintServer server("Only");
  Print();
  const std::vector<std::string> pages = PageTexts(server.AwaitDocument("Only"));
  ASSERT_EQ(pages.size(), 2);
  // Row 32 moves to the second page together with the closing rows, and brings its group's name
  // along. Only the page number follows it.
  EXPECT_EQ(pages[1], "기본작업②셀서식-2.29[서식]셀의글꼴이틀립니다(32)2페이지");
}

TEST_F(PrintTest, FailuresGiveTheirReasonAndDoNotBlockTheNextPrint) {
  {
    // No socket exists at this path. The user gets the same message as from a running server that
    // has no printers.
    const test::ScopedVariable no_server("CUPS_SERVER", program_ / "absent");
    ExpectFailure("설치된 프린터가 없습니다");
  }
  {
    const test::PrintServer server("");
    ExpectFailure("설치된 프린터가 없습니다");
  }
  const test::PrintServer server("Another Chosen");
  ExpectFailure("기본 프린터가 없습니다");
  OutputOf("/usr/sbin/lpadmin", {"-d", "Chosen"});
  OutputOf("/usr/sbin/cupsreject", {"Chosen"});
  ExpectFailure("프린터가 인쇄 작업을 받지 않습니다: Chosen");

  OutputOf("/usr/sbin/cupsaccept", {"Chosen"});
  Print();
  // The failures above share this program folder and application, so one complete page here shows
  // that they left nothing behind that stops a print.
  EXPECT_THAT(PageTexts(server.AwaitDocument("Chosen")), testing::ElementsAre(HasSubstr("72.21점")));
}

TEST_F(PrintTest, ThePrintFileIsWrittenAnewAndNeverSavedTo) {
  const test::PrintServer server("Only");
  const path file = program_ / "print.xls";
  // A folder in the place of the print file cannot be overwritten as a file, which forces the
  // write to fail.
  std::filesystem::create_directory(file);
  ExpectFailure("파일을 쓸 수 없습니다");

  std::filesystem::remove(file);
  test::WriteFile(program_ / "answer.xls", "somebody's work");
  // The relative target is resolved from the link's own folder. Writing through the link instead
  // of replacing it would destroy answer.xls.
  std::filesystem::create_symlink("answer.xls", file);
  Print();
  EXPECT_EQ(test::ReadFile(program_ / "answer.xls"), "somebody's work");
  // The file still equals the template, so the filled-in report was not saved to it. EXPECT_TRUE
  // keeps a mismatch from dumping two binary files into the output.
  EXPECT_TRUE(test::ReadFile(file) == test::ReadFile(TEMPLATE_FILE));
}

}  // namespace
}  // namespace shell
