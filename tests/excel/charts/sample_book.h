/*
 * Gives tests a small workbook with one chart to edit, save and open again. The references sheet,
 * object and chart reach into book, so an edit through them changes what Reopen writes, and a copy
 * of the class would still refer to the book of the original.
 */
#pragma once

#include <string>
#include <string_view>

#include "excel/application.h"
#include "excel/formula/parse.h"
#include "excel/xls/writer.h"
#include "tests/support/files.h"

namespace excel {

// A worksheet "자료" with three branches in A2:A4 and their 판매, 재고 and 비율 in columns B to D, and one chart.
class SampleBook {
 public:
  SampleBook() {
    Fill("A1:A4", {Value("지점"), Value("서울"), Value("부산"), Value("대전")});
    Fill("B1:B4", {Value("판매"), Value(1200.0), Value(600.0), Value(200.0)});
    Fill("C1:C4", {Value("재고"), Value(300.0), Value(900.0), Value(100.0)});
    Fill("D1:D4", {Value("비율"), Value(0.25), Value(0.5), Value(0.125)});
    book.Restyle(sheet, ParseArea("B2:C4"), [](model::CellStyle& style) { style.number_format = "#,##0"; });
    chart.series = {SeriesOf('B'), SeriesOf('C')};
  }

  model::DataSource Cells(std::string_view reference) const { return {formula::Parse(reference, {book, &sheet})}; }

  model::Series SeriesOf(char column) const {
    // For 'B' the three references become 자료!$B$1, 자료!$A$2:$A$4 and 자료!$B$2:$B$4.
    const std::string start = std::string("자료!$") + column;
    return {Cells(start + "$1"), Cells("자료!$A$2:$A$4"), Cells(start + "$2:$" + column + "$4")};
  }

  // Saves the workbook, and gives the worksheet of that file.
  Worksheet Reopen() {
    const std::filesystem::path file = folder_.path() / "sample.xls";
    xls::WriteWorkbook(book, file);
    application.Open(file);
    return application.Worksheets(1);
  }
  Chart ReopenChart() { return Reopen().ChartObjects(1).Chart(); }

  model::Book book;
  // Initialised from book, as object is from sheet and chart from object, so these four members
  // must keep their order.
  model::Sheet& sheet = book.AddSheet("자료");
  model::ChartObject& object = sheet.chart_objects.emplace_back(model::ChartObject{.anchor = {{{5, 1}}, {{22, 7}}}});
  model::Chart& chart = object.chart;
  Application application;

 private:
  using Value = model::Value;

  void Fill(std::string_view area, std::initializer_list<Value> values) {
    const Value* next = values.begin();
    // The pointer moves on once per cell, in the order ForEachCell visits them, so the list must
    // hold a value for each cell of the area.
    ForEachCell(ParseArea(area), [&](CellAddress cell) { sheet.CellAt(cell).value = *next++; });
  }

  test::TemporaryFolder folder_;
};

}  // namespace excel
