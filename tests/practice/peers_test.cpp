// The practice workbooks in the hands of programs that others wrote.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "excel/formula/calculate.h"
#include "excel/model/error.h"
#include "excel/xls/reader.h"
#include "excel/xls/writer.h"
#include "resources/practice/sets.h"
#include "resources/practice/workbooks.h"
#include "tests/practice/each_set.h"

namespace test {
namespace {

using std::filesystem::path;

// As the two scripts print them.
std::string CellsOf(const excel::model::Book& book) {
  std::ostringstream out;
  out << std::setprecision(12);
  for (const excel::model::Sheet& sheet : book.sheets) {
    for (const auto& [row, content] : sheet.rows) {
      for (const excel::model::Cell& cell : content.cells) {
        if (cell.value.IsEmpty() || cell.value == excel::model::Value("")) continue;
        out << sheet.name << '\t' << row << '\t' << cell.column << '\t';
        (cell.value.IsText() ? out << cell.value.text() : out << cell.value.number()) << '\n';
      }
    }
  }
  return out.str();
}

std::string OutputOf(const std::string& script, const std::vector<path>& arguments) {
  const TemporaryFolder folder;
  std::string command = SYSTEM_PYTHON " '" SOURCE_FOLDER "/tests/practice/" + script + "'";
  for (const path& argument : arguments) command += " '" + argument.string() + "'";
  EXPECT_EQ(std::system((command + " > '" + (folder / "output").string() + "'").c_str()), 0) << command;
  return ReadFile(folder / "output");
}

// The deductions for what LibreOffice 7.4 was seen, in the records that it writes, to drop or change.
const std::vector<std::string> kLostByLibreOffice = {
    // It never sets a comment's "fit shape to text".
    "[기본작업-2] 셀 메모의 자동 크기 조절 설정이 틀립니다.",
    // It writes neither phonetic guides nor the record that shows them.
    "[기본작업-2] E3 셀의 윗주보기가 틀립니다",
    // It writes every frame of a chart without shadow, and the chart area with square corners.
    "[기타작업] 차트 범례 그림자가 틀립니다",
    "[기타작업] 차트 범례 그림자 표시여부가 틀립니다",
    "[기타작업] 차트의 제목의 그림자 설정이 틀립니다",
    "[기타작업] 차트의 그림자가 틀립니다",
    "[기타작업] 차트 그림자 지정이 틀립니다",
    "[기타작업] 차트 모서리 둥글게 상태가 틀립니다",
    "[기타작업] 차트의 그림자 설정이 틀립니다",
    "[기타작업] 차트의 모서리 모양이 틀립니다",
    // It swaps a gradient's colours and runs it backwards: the same picture, but another variant.
    "[기타작업] 차트의 그라데이션 기본색이 틀립니다",
};

// LibreOffice saves a chart sheet as a worksheet of that name with the chart embedded in it. This undoes just that.
excel::model::Book WithChartSheetRestored(excel::model::Book book, std::string_view name) {
  excel::model::Sheet* sheet = book.FindSheet(name);
  if (!sheet || sheet->chart_objects.size() != 1) throw std::runtime_error("no worksheet stands for the chart sheet");
  sheet->kind = excel::model::SheetKind::kChart;
  sheet->chart = sheet->chart_objects.front().chart;
  sheet->chart_objects.clear();
  return book;
}

TEST_P(EachSet, XlrdReadsBothSamples) {
  for (const excel::model::Book& book : {StartingWorkbook(set_, now_), SolvedWorkbook(set_, now_)}) {
    EXPECT_EQ(OutputOf("read_with_xlrd.py", {Save(book, "sample.xls")}), CellsOf(book));
  }
}

TEST_P(EachSet, LibreOfficeOpensTheKeyAgreesWithItsResultsAndSavesARightAnswer) {
  const path saved = folder_ / "saved.xls";
  EXPECT_EQ(OutputOf("read_with_libreoffice.py", {key_, kPassword, saved}), CellsOf(SolvedWorkbook(set_, now_)));

  grading::GradingState result = Grade(saved, now_);
  EXPECT_EQ(result.boxes.Label1(grading::kCalculationBox), "40.00");
  if (set_.chart.plan.own_sheet) {
    // Only the sheet's name earns points. Back on a chart sheet, the chart must be as right as any other.
    EXPECT_EQ(result.boxes.Label1(grading::kOtherBox), "3.00");
    auto restored = WithChartSheetRestored(excel::xls::ReadWorkbook(saved, kPassword), set_.chart.plan.target);
    // LibreOffice stores 0 for a text result; our writer would pass that off as calculated.
    excel::formula::RecalculateAll(restored, now_);
    result = Grade(Save(restored, "restored.xls"), now_);
  }
  for (const grading::DeductionRow& row : result.rows) {
    EXPECT_TRUE(std::ranges::count(kLostByLibreOffice, row.reason)) << row.reason;
  }
}

// A candidate who saved the answer in LibreOffice's default Excel format learns how to save it there as .xls.
TEST(LibreOfficeXlsxTest, AnAnswerThatItSavedAsXlsxIsRefusedWithItsWayBack) {
  const TemporaryFolder folder;
  const practice::PracticeSet set = practice::PracticeSets().front();
  excel::xls::WriteWorkbook(StartingWorkbook(set, excel::CurrentLocalTime()), folder / "답안.xls");
  const std::string command = "HOME='" + folder.path().string() + "' soffice -env:UserInstallation=file://" +
                              (folder / "profile").string() + " --headless --convert-to xlsx --outdir '" +
                              (folder / "out").string() + "' '" + (folder / "답안.xls").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // Saved under the old name, as a candidate who kept the name and changed only the format would have it.
  std::filesystem::rename(folder / "out" / "답안.xlsx", folder / "답안.xls");
  try {
    excel::xls::ReadWorkbook(folder / "답안.xls", "");
    ADD_FAILURE() << "an .xlsx file was read";
  } catch (const excel::Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("(.xlsx)으로 저장된 파일입니다. LibreOffice Calc에서 파일(F) ▸ 다른 "
                                                 "이름으로 저장(A)...을 고르고 \"Excel 97–2003 (.xls)\" 형식으로"));
  }
}

}  // namespace
}  // namespace test
