/*
 * Reads charts from workbooks on disk and compares their types, legends, labels, fonts and colours
 * with fixed expectations. A case names a file, a sheet and an object, and Open turns the three
 * into a Chart. The Application belongs to the fixture, so it outlives the charts a test holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "excel/application.h"
#include "tests/support/files.h"

namespace excel {
namespace {

// Charts that Excel saved. What is expected of them was read off their records and off LibreOffice's view of them.
class RealChartTest : public testing::Test {
 protected:
  // A skip in SetUp keeps gtest from running the test body, which would otherwise try to open
  // workbooks that are not there.
  void SetUp() override { SKIP_WITHOUT_REAL_WORKBOOKS(); }

  // Object 0 is the chart of a chart sheet.
  Chart Open(const std::string& name, int sheet, int object) {
    application_.Open(std::filesystem::path(REAL_WORKBOOKS) / "sound" / (name + ".xls"));
    // Sheets counts chart sheets along with worksheets, so the number is the position among both.
    const Sheet found = application_.Sheets(sheet);
    return object == 0 ? found.AsChart() : found.AsWorksheet().ChartObjects(object).Chart();
  }

  static constexpr char kGallery[] = "chart-tests-excel";

 private:
  Application application_;
};

TEST_F(RealChartTest, Types) {
  const std::tuple<std::string, int, int, int> kCases[] = {
      {kGallery, 1, 2, 75}, {kGallery, 2, 2, 87}, {kGallery, 3, 2, 52}, {kGallery, 4, 3, 59},    {kGallery, 5, 1, 1},
      {kGallery, 6, 2, 66}, {kGallery, 7, 2, 69}, {kGallery, 7, 3, 71}, {kGallery, 8, 2, 82},    {kGallery, 11, 1, 4},
      {"44861", 1, 1, 70},  {"44861", 1, 2, 54},  {"49581", 1, 5, 85},  {"Chart2", 2, 0, -4102},
  };
  // The failure text puts the sheet right behind the name: object 2 on sheet 1 of "44861" reads as
  // 448611.2.
  for (const auto& [name, sheet, object, type] : kCases) {
    EXPECT_EQ(Open(name, sheet, object).SeriesCollection(1).ChartType(), type) << name << sheet << '.' << object;
  }
  // One chart may mix types, so the type is asked of each series and not of the chart.
  const Chart combined = Open("external_name", 2, 1);
  EXPECT_EQ(combined.SeriesCollection(1).ChartType(), 74);
  EXPECT_EQ(combined.SeriesCollection(2).ChartType(), 52);
}

TEST_F(RealChartTest, ACurrentExcelTellsTheLegendsSideInANewerRecord) {
  EXPECT_EQ(Open("any_sheets", 4, 0).Legend().Position(), -4107);
  EXPECT_EQ(Open("49581", 1, 1).Legend().Position(), -4152);
  EXPECT_EQ(Open("49581", 2, 1).Legend().Position(), -4161);
}

TEST_F(RealChartTest, LabelsComeFromTheGroupOrTheSeries) {
  const auto first_label = [](const Chart& chart, int series) {
    const Point point = chart.SeriesCollection(series).Points(1);
    // DataLabelText throws for a point without a label, so HasDataLabel has to be asked first.
    return point.HasDataLabel() ? point.DataLabelText() : "none";
  };
  EXPECT_EQ(first_label(Open("45538_classic_Header", 3, 1), 1), "Finance - Investment Banking\n21.7%");
  EXPECT_EQ(first_label(Open("44861", 1, 1), 1), "1.46%");
  EXPECT_EQ(first_label(Open(kGallery, 14, 2), 1), "13%");
  // An area group remembers what its labels would show even while it has none.
  EXPECT_EQ(first_label(Open(kGallery, 14, 3), 1), "none");
  EXPECT_EQ(first_label(Open(kGallery, 14, 3), 2), "3");
}

TEST_F(RealChartTest, DefaultsOfAnOldAndOfACurrentExcel) {
  // Gathers four defaults into one tuple, so that an old and a current file can each be checked in
  // one comparison: font scaling, plot area fill, legend border and legend font.
  const auto look = [](const Chart& chart) {
    return std::tuple(chart.ChartArea().AutoScaleFont(), chart.PlotArea().InteriorColorIndex(),
                      chart.Legend().BorderLineStyle(), chart.Legend().Font().Name());
  };
  EXPECT_EQ(look(Open("SimpleChart", 1, 1)), std::tuple(true, 15, 1, "Arial"));
  EXPECT_EQ(look(Open("WithChart", 2, 1)), std::tuple(false, 2, kNone, "Calibri"));
  EXPECT_EQ(Open("44010-TwoCharts", 2, 0).ChartTitle().Text(), "taux");
  EXPECT_THROW(Open("44861", 1, 1).ChartTitle(), Error);
  EXPECT_EQ(Open("50939", 2, 1).Axes(AxisType::kValue).AxisTitle().Orientation(), -4171);
}

}  // namespace
}  // namespace excel
