/*
 * Embedded charts and chart sheets in a key and an answer workbook are compared in presence, size,
 * position, source ranges and data labels. Both sides start from the same sample chart, and each
 * case alters one aspect of it. The presence check also copies the key's column widths and row
 * heights to the answer, and size and position depend on that grid, so it has to run before them
 * when the grids differ. Charts, series and points are counted from 1 in the checks but from 0 in
 * the model.
 */
#include "checks/charts_sheets/chart_data.h"
#include "checks/charts_sheets/chart_layout.h"
#include "tests/checks/cases.h"

namespace checks {
namespace {

using model::Chart;
using model::Series;

TEST(ChartPresence, LooksAtTheCandidatesSheetAlone) {
  // The chart in the key has no influence, and the number asked for is a minimum: with chart 2
  // requested, a single chart in the answer still counts as missing.
  ExpectAnswers({}, {{"none", {AddChart()}, {}, true}, {"one", {}, {AddChart()}, false}}, IsChartMissing, 1);
  ExpectAnswers({AddChart()}, {{"one", {AddChart()}, {}, true}, {"two", {}, {AddChart()}, false}}, IsChartMissing, 2);
}

TEST(ChartPresence, CopiesNineColumnsAndFiftyRowsEvenWithoutAChart) {
  // Indexes 49 and 50 are rows 50 and 51, on either side of the limit. The model's height of 600
  // is in twentieths of a point, so it reads back as 30.
  const Edit tall_rows = OnSheet([](auto& sheet) { sheet.rows[49].height = sheet.rows[50].height = 600; });
  WorkbookPair books = Pair({ColumnWidth("I1:J1", 20), tall_rows}, {});
  // The copying must happen even when the result is that no chart was found. I50 is the last cell
  // covered, and J51 lies one column and one row beyond.
  ASSERT_TRUE(IsChartMissing(books, 1));
  EXPECT_EQ(books.UserSheet.Range("I50").ColumnWidth(), 20);
  EXPECT_EQ(books.UserSheet.Range("I50").RowHeight(), 30);
  EXPECT_NE(books.UserSheet.Range("J51").ColumnWidth(), 20);
  EXPECT_NE(books.UserSheet.Range("J51").RowHeight(), 30);
}

TEST(ChartLayout, AChartOverTheKeysCellsPassesOnceTheGridIsCopied) {
  // The charts cover the same cells, but the answer's wider columns make its chart larger and
  // shift it. Once the widths are copied both measurements agree, so calling the checks in another
  // order changes their results.
  WorkbookPair books = Pair({AddChart()}, {AddChart(), ColumnWidth("A1:I1", 30)});
  EXPECT_FALSE(CheckChartSize(books, {}, 1));
  EXPECT_FALSE(CheckChartPosition(books, 1));
  ASSERT_FALSE(IsChartMissing(books, 1));
  EXPECT_TRUE(CheckChartSize(books, {}, 1));
  EXPECT_TRUE(CheckChartPosition(books, 1));
  // Neither book has a second chart, and that is a failure, not an agreement.
  EXPECT_FALSE(CheckChartSize(books, {}, 2));
  EXPECT_FALSE(CheckChartPosition(books, 2));
}

// Charts are measured in whole pixels of 0.75 points.
TEST(ChartLayout, HasItsTolerances) {
  // The cases sit on both sides of each limit, one pixel apart. Width may fall short by 30 points
  // but must exceed the key's by less than 30, so 29.25 passes and 30 does not. Height and left
  // may be off by 30 either way. Top passes at 9.75 and fails at 10.5.
  const struct {
    model::Box change;
    bool size;
    bool position;
  } cases[] = {
      {{.width = 29.25, .height = 30}, true, true},
      {{.width = -30, .height = -30}, true, true},
      {{.width = 30}, false, true},
      {{.width = -30.75}, false, true},
      {{.height = 30.75}, false, true},
      {{.height = -30.75}, false, true},
      {{.left = 30, .top = 9.75}, true, true},
      {{.left = -30, .top = -9.75}, true, true},
      {{.left = 30.75}, true, false},
      {{.left = -30.75}, true, false},
      {{.top = 10.5}, true, false},
      {{.top = -10.5}, true, false},
  };
  for (const auto& [by, size, position] : cases) {
    SCOPED_TRACE(testing::Message() << by.left << ", " << by.top << ", " << by.width << ", " << by.height);
    const model::Box& key = kChartBox;
    // The change is added to the key's box, and fields a case leaves out add zero. The grids are
    // alike here, so no copying is needed first.
    WorkbookPair books =
        Pair({AddChart(key)},
             {AddChart({key.left + by.left, key.top + by.top, key.width + by.width, key.height + by.height})});
    EXPECT_EQ(CheckChartSize(books, {}, 1), size);
    EXPECT_EQ(CheckChartPosition(books, 1), position);
  }
}

TEST(ChartDataRange, NeedsOneEndWhenEmbeddedAndTheWholeOnAChartSheet) {
  const auto values = [](std::string cells) { return SeriesSource(1, &Series::values, cells); };
  // The key's values are B2:B4. For an embedded chart B2:D2 passes by its first cell and B1:B4 by
  // its last, while a chart sheet needs the whole range. Of the other series the values are free,
  // but the names must agree, and on a chart sheet so must the number of points.
  const struct {
    std::string what;
    Edit change;
    bool embedded;
    bool chart_sheet;
  } cases[] = {
      {"the same cells", values("표!$B$2:$B$4"), true, true},
      {"the first end", values("표!$B$2:$D$2"), true, false},
      {"the last end", values("표!$B$1:$B$4"), true, false},
      {"neither end", values("표!$D$2:$D$4"), false, false},
      {"other categories", SeriesSource(1, &Series::categories, "표!$D$2:$D$4"), false, false},
      {"a typed name", OnChart([](Chart& c) {
         c.series[0].name = {nullptr, {model::Value("국어")}};
       }),
       false, false},
      {"other values in another series", SeriesSource(2, &Series::values, "표!$D$2:$D$4"), true, true},
      {"more points in another series", SeriesSource(2, &Series::categories, "표!$A$2:$A$5"), false, true},
      {"another name in another series", SeriesSource(2, &Series::name, "표!$A$2"), false, false},
      {"swapped series", OnChart([](Chart& c) { std::swap(c.series[0], c.series[1]); }), false, false},
      {"one series more", OnChart([](Chart& c) { c.series.push_back(c.series[1]); }), false, false},
  };
  for (const auto& [what, change, embedded, chart_sheet] : cases) {
    // The same change is tried twice, first with the chart embedded and then with it moved to a
    // sheet of its own, which the reference addresses as chart sheet 2.
    const Edit move = MoveChartTo("둘째");
    ExpectAnswers({AddChart()}, {{what, {}, {change}, embedded}}, CheckChartDataRange, ChartReference{}, 1);
    ExpectAnswers({AddChart()}, {{what + ", chart sheet", {move}, {change, move}, chart_sheet}}, CheckChartDataRange,
                  ChartReference{.chart_sheet_index = 2}, 1);
  }
  ExpectAnswers({AddChart()}, {{"no such series", {}, {}, false}}, CheckChartDataRange, ChartReference{}, 3);
}

TEST(ChartDataLabel, ShowsTheKeysTextOrIsMissingInBoth) {
  // Points are numbered from 1, as in the check, and shifted to the model's index. Index 1 is the
  // second series, the one the check is asked about.
  const auto at = [](int point, model::DataLabel label) {
    return OnChart([=](Chart& c) { c.series[1].point_labels[point - 1] = label; });
  };
  const Edit values = OnChart([](Chart& c) { c.series[1].labels.value = true; });
  // Point 3 of series 2 is compared. A label on point 2 goes unnoticed, and it makes no difference
  // whether a label is set for the series or the point. Typing "90" passes because that is the
  // value the key displays there.
  ExpectAnswers({AddChart()},
                {{"neither", {}, {at(2, {.value = true})}, true},
                 {"for the series and for the point", {values}, {at(3, {.value = true})}, true},
                 {"typed", {values}, {at(3, {.text = "90"})}, true},
                 {"another text", {values}, {at(3, {.category = true})}, false},
                 {"the key's only", {values}, {}, false},
                 {"the answer's only", {}, {values}, false}},
                CheckChartDataLabel, ChartReference{}, 2, 3);
  // The charts are identical, so the failure comes from asking for a fourth point.
  ExpectAnswers({AddChart()}, {{"no such point", {}, {}, false}}, CheckChartDataLabel, ChartReference{}, 2, 4);
}

}  // namespace
}  // namespace checks
