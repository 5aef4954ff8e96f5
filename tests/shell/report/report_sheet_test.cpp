/*
 * Fills the print template with scores and deductions and reads the sheet back as a user would see
 * it. Fill writes a new template to a temporary folder, opens it and runs FillReport; the tests
 * then compare cell texts, merged areas, colours and the chart's data. The sheet's own formulas
 * and formats take part, so the template is tested along with the code that fills it. Fill has to
 * come before any look at the sheet.
 */
#include "shell/report/report_sheet.h"

#include <gmock/gmock.h>

#include "excel/application.h"
#include "excel/plot/series_data.h"
#include "resources/report/print_template.h"
#include "tests/support/files.h"

namespace shell {
namespace {

using testing::ElementsAre;

constexpr int kRed = 3;
constexpr int kGreen = 10;
constexpr int kLeft = -4131;

class ReportSheetTest : public testing::Test {
 protected:
  void Fill(const std::vector<std::string>& scores, const std::vector<grading::DeductionRow>& rows = {}) {
    grading::GradingState state = {.rows = rows};
    // Scores go into consecutive boxes from kBasicBox on. Boxes beyond the end of the list keep
    // their initial label, which is how the tests get an empty fourth score.
    for (int box = grading::kBasicBox; const std::string& score : scores) state.boxes.SetLabel1(box++, score);
    resources::WritePrintTemplate(folder_ / "print.xls");
    instance_.Open(folder_ / "print.xls");
    FillReport(Sheet(), "기출문제 1회", state);
  }

  excel::Worksheet Sheet() const { return instance_.Worksheets("채점결과"); }
  // An unmerged cell is its own merge area, so getting "C24" back for "C24" means that it is not
  // merged.
  std::string MergeAt(std::string_view cell) const { return ToA1(Sheet().Range(cell).MergeArea().Address()); }

  // The texts of the cells, column by column, each followed by "|".
  std::string Texts(std::string_view area) const {
    std::string texts;
    ForEachCell(excel::ParseArea(area), [&](excel::CellAddress cell) { texts += Sheet().Range(cell).Text() + "|"; });
    return texts;
  }

 private:
  test::TemporaryFolder folder_;
  excel::Application instance_;
};

TEST_F(ReportSheetTest, TheTemplateSumsTheScoresAndGivesTheVerdictItsColour) {
  // The shown texts are the four scores and their total. The pass mark lies at 70: 40 + 30 + 0
  // just passes, 37.71 + 16 + 16.28 = 69.99 just fails. Without any scores the total is still
  // shown, as zero.
  const struct {
    std::vector<std::string> scores;
    std::string shown;
    std::string verdict;
    int color;
  } cases[] = {
      {{"40", "30", "0"}, "40.00점|30.00점|0.00점||70.00점|", " 합 격", kGreen},
      {{"37.71", "16", "16.28"}, "37.71점|16.00점|16.28점||69.99점|", "불합격", kRed},
      // As binary fractions these three add up to a little less than 70.
      {{"32.29", "32", "5.71"}, "32.29점|32.00점|5.71점||70.00점|", " 합 격", kGreen},
      {{"0", "0", "0", "0"}, "0.00점|0.00점|0.00점|0|0.00점|", "불합격", kRed},
      {{}, "||||0.00점|", "불합격", kRed},
  };
  for (const auto& [scores, shown, verdict, color] : cases) {
    SCOPED_TRACE(shown);
    Fill(scores);
    EXPECT_EQ(Texts("F10:F14"), shown);
    EXPECT_EQ(Sheet().Range("C14").Text(), verdict);
    EXPECT_EQ(Sheet().Range("C14").DisplayedFont().color, color);
    // The merged row below the table moves down with the deductions: row 22 for none, row 23 for
    // one and row 28 for six.
    EXPECT_EQ(MergeAt("B22"), "B22:H22");
  }
}

TEST_F(ReportSheetTest, TheChartFollowsTheScores) {
  Fill({"32.5", "24", "17"}, {{"기본작업", "②셀서식", "-2.00", "[서식] 틀립니다"}});
  const excel::model::Chart& chart = Sheet().Contents().chart_objects.at(0).chart;
  const excel::plot::ChartSite site = {Sheet().Workbook(), chart};
  std::vector<std::optional<double>> values;
  for (const excel::plot::Datum& datum : Data(site, chart.series.at(0).values)) values.push_back(datum.Number());
  // The fourth box was not filled, and must reach the chart as a missing value and not as zero.
  EXPECT_THAT(values, ElementsAre(32.5, 24, 17, std::nullopt));
  EXPECT_THAT(CategoryTexts(site, chart.series.at(0)), ElementsAre(" 기본작업", " 계산작업", " 기타작업", ""));
}

TEST_F(ReportSheetTest, DeductionsAreGroupedBySectionAndLoseTheLookOfTheHeader) {
  // Seven rows go in and six come out, in rows 21 to 26: the one without a section is dropped. The
  // one whose message has no bracketed part keeps its place in the group as row 22, but its item,
  // points and message stay empty.
  Fill({}, {{"기본작업", "②셀서식", "-2.29", "[서식] B1 셀의 글꼴이 틀립니다"},
            {"", "건너뜀", "-1.00", "[서식] 구역이 없습니다"},
            {"기본작업", "③셀서식", "-2.00", "괄호가 없습니다"},
            {"기본작업", "⑩정렬", "-10.00", "[정렬] 틀립니다"},
            {"계산작업", "①함수", "-8.00", "[계산] 틀립니다"},
            {"기타작업", "①차트작성", "-0.50", "[차트] 종류"},
            {"기타작업", "④차트작성", "-3.00", "[차트] 위치"}});

  EXPECT_EQ(Texts("G3"), "기출문제 1회|");
  EXPECT_EQ(Texts("C21:C27"), "기본작업|||계산작업|기타작업|||");
  EXPECT_EQ(Texts("D21:D26"), "②셀서식||⑩정렬|①함수|①차트작성|④차트작성|");
  EXPECT_EQ(Texts("E21:E26"), "-2.29 ||-10.00 |-8.00 |-0.50 |-3.00 |");
  EXPECT_EQ(Texts("F21:F23"), "[서식] B1 셀의 글꼴이 틀립니다||[정렬] 틀립니다|");
  // A section's name spans its group, so three rows give C21:C23 and a single one leaves C24
  // unmerged. Each message spans the columns F and G.
  for (const std::string merge : {"C21:C23", "C24", "C25:C26", "D21", "F21:G21", "F26:G26", "B28:H28"}) {
    EXPECT_EQ(MergeAt(merge), merge);
  }
  EXPECT_EQ(Sheet().Range("D26").HorizontalAlignment(), kLeft);
  EXPECT_EQ(Sheet().Range("F26").HorizontalAlignment(), kLeft);
  // The header must have a fill of its own, or the check that the rows below it have none would
  // prove nothing.
  EXPECT_NE(Sheet().Range("G20").Interior().ColorIndex(), excel::kNone);
  ForEachCell(excel::ParseArea("C21:G26"), [&](excel::CellAddress cell) {
    EXPECT_EQ(Sheet().Range(cell).Interior().ColorIndex(), excel::kNone) << ToA1(cell);
  });
  EXPECT_EQ(Sheet().Range("G26").Borders(excel::BorderIndex::kEdgeBottom).LineStyle(), excel::kContinuous);
}

// The row has no item, so its second column stays empty, while the section, points and message
// appear as in any other row.
TEST_F(ReportSheetTest, ADisqualificationIsOneRow) {
  Fill({"0", "0", "0", "0"}, {{"실격", "", "-100.00", "[실격] 시트의 이름, 개수, 순서가 틀림"}});
  EXPECT_EQ(Texts("C21:F21"), "실격||-100.00 |[실격] 시트의 이름, 개수, 순서가 틀림|");
  EXPECT_EQ(MergeAt("C21"), "C21");
  EXPECT_EQ(MergeAt("B23"), "B23:H23");
}

}  // namespace
}  // namespace shell
