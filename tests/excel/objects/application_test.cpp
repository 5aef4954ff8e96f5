/*
 * Drives the object layer the way a macro would, with sheets, ranges, charts and names reached
 * through one Application. Each test starts with a fresh workbook of four sheets, including a
 * chart sheet and a hidden one, which show how counting, selection and deletion treat the special
 * kinds. Misuse is expected to throw Error, also from objects that were obtained while their sheet
 * still existed.
 */
#include "excel/application.h"

#include <gmock/gmock.h>

#include "excel/formula/parse.h"

namespace excel {
namespace {

using testing::ElementsAre;

// "가", the chart sheet "차트", the hidden "숨김" and "나 다".
model::Book FourSheets() {
  model::Book book;
  book.AddSheet("가");
  model::Sheet& chart = book.AddSheet("차트");
  chart.kind = model::SheetKind::kChart;
  chart.chart.emplace();
  book.AddSheet("숨김").visibility = model::Visibility::kHidden;
  book.AddSheet("나 다").chart_objects.emplace_back();
  return book;
}

class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() { excel_.Open(FourSheets()); }

  std::vector<std::string> SheetNames() const {
    std::vector<std::string> names;
    // Positions count from 1 and include chart sheets and hidden sheets.
    for (int position = 1; position <= excel_.SheetCount(); ++position) names.push_back(excel_.Sheets(position).Name());
    return names;
  }

  Application excel_;
};

TEST_F(ApplicationTest, WorksheetsLeaveOutChartSheets) {
  // Worksheets are counted without the chart sheet but with the hidden one, so the third worksheet
  // is the fourth sheet.
  EXPECT_EQ(excel_.Worksheets(3).Index(), 4);
  EXPECT_NE(excel_.Sheets(2).Type(), kWorksheetType);
  EXPECT_THROW(excel_.Worksheets("차트"), Error);
  EXPECT_THROW(excel_.Worksheets(4), Error);
  EXPECT_THROW(excel_.Sheets(0), Error);
  EXPECT_THROW(excel_.Sheets(1).AsChart(), Error);
}

TEST_F(ApplicationTest, EachSheetKeepsItsActiveCell) {
  excel_.Worksheets(1).Range("B2:C3").Merge();
  excel_.Worksheets(1).Range("C3").Select();
  // A range can be selected just on the active sheet, and a hidden sheet cannot be selected at
  // all.
  EXPECT_THROW(excel_.Worksheets("나 다").Range("D4").Select(), Error);
  EXPECT_THROW(excel_.Sheets("숨김").Select(), Error);
  excel_.Sheets("차트").Select();
  EXPECT_THROW(excel_.ActiveCell(), Error);
  excel_.Sheets("가").Select();
  // The selection outlasts the visit to the chart sheet, and C3 stays the active cell although it
  // lies inside the merged B2:C3.
  EXPECT_EQ(ToA1(excel_.ActiveCell().Address()), "C3");
}

TEST_F(ApplicationTest, AChartIsActiveUntilACellIsSelected) {
  EXPECT_THROW(excel_.ActiveChart(), Error);
  EXPECT_THROW(excel_.Worksheets("나 다").ChartObjects(2), Error);
  // Activating the chart also brings its sheet to the front, otherwise the Select below would
  // throw.
  excel_.Worksheets("나 다").ChartObjects(1).Activate();
  EXPECT_EQ(excel_.ActiveChart().SeriesCount(), 0);
  excel_.Worksheets("나 다").Range("A1").Select();
  EXPECT_THROW(excel_.ActiveChart(), Error);
}

TEST_F(ApplicationTest, AddsRenamesAndDeletesSheets) {
  excel_.Sheets(2).Select();
  // The new sheet goes before the active one and becomes active itself, so it takes the second
  // place.
  excel_.AddSheet();
  // A name may not be empty, in use, contain a slash or start with an apostrophe. The last one has
  // 32 characters, one over Excel's limit of 31.
  for (const char* refused : {"", "가", "a/b", "'a", "12345678901234567890123456789012"}) {
    EXPECT_THROW(excel_.ActiveSheet().SetName(refused), Error) << refused;
  }
  excel_.ActiveSheet().SetName("시나리오 요약");
  EXPECT_THAT(SheetNames(), ElementsAre("가", "시나리오 요약", "차트", "숨김", "나 다"));

  for (const char* name : {"차트", "시나리오 요약", "가"}) excel_.Sheets(name).Delete();
  // The hidden sheet comes first now but is passed over as the active one. "나 다" is then the last
  // visible sheet, which may not be deleted.
  EXPECT_EQ(excel_.ActiveSheet().Name(), "나 다");
  EXPECT_THROW(excel_.ActiveSheet().Delete(), Error);
  EXPECT_THAT(SheetNames(), ElementsAre("숨김", "나 다"));
}

TEST_F(ApplicationTest, ObjectsFailOnceTheirSheetOrWorkbookIsGone) {
  // A range holds on to its own sheet: losing another sheet does not disturb it, but closing the
  // workbook ends them all.
  const Range deleted = excel_.Worksheets("숨김").Range("A1");
  const Range kept = excel_.Worksheets("가").Range("A1");
  excel_.Sheets("숨김").Delete();
  EXPECT_THROW(deleted.Text(), Error);
  EXPECT_EQ(kept.Text(), "");
  excel_.Close();
  EXPECT_THROW(kept.Text(), Error);
  EXPECT_THROW(excel_.SheetCount(), Error);
}

TEST_F(ApplicationTest, ASheetsOwnNameCarriesItsSheetAndGoesWithIt) {
  model::Book book = FourSheets();
  book.names = {{.name = "점수", .scope = book.sheets.back().id, .formula = formula::Parse("'나 다'!$A$1", {book})},
                {.name = "점수", .formula = formula::Parse("가!$B$3:$C$9", {book})}};
  excel_.Open(std::move(book));
  // Both names are spelled alike, and the one without a scope is found although the sheet's own
  // name is listed first.
  EXPECT_EQ(excel_.Names("점수").RefersToR1C1(), "=가!R3C2:R9C3");
  EXPECT_EQ(excel_.Names().front().Name(), "'나 다'!점수");
  excel_.Sheets("나 다").Delete();
  // The sheet's own name went with its sheet; the one for the whole workbook remains.
  EXPECT_EQ(excel_.Names().size(), 1U);
  EXPECT_THROW(excel_.Names("없음"), Error);
}

}  // namespace
}  // namespace excel
