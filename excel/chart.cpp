/*
 * Answers questions about a chart by finding it anew on each call: ChartLink goes through the
 * sheet link to the sheet, then to an embedded chart or to the sheet's own. Series and points hold
 * that link and a place counted from 0, not pointers into the model. The plot functions work out
 * names, texts and values. Only ChartObject::Activate changes the document here.
 */
#include "excel/chart.h"

#include "excel/model/text.h"
#include "excel/plot/type_constant.h"

namespace excel {
namespace {

const model::ChartObject& ObjectAt(const model::Sheet& sheet, size_t object) {
  if (object >= sheet.chart_objects.size()) throw Error("차트가 없습니다");
  return sheet.chart_objects[object];
}

}  // namespace

const model::Chart& ChartLink::chart() const {
  const model::Sheet& sheet = sheet_.sheet();
  if (object_) return ObjectAt(sheet, *object_).chart;
  if (!sheet.chart) throw Error("차트 시트가 아닙니다");
  return *sheet.chart;
}

bool Point::HasDataLabel() const { return plot::LabelOf(link_.chart().series[series_], point_).IsShown(); }

std::string Point::DataLabelText() const {
  return plot::LabelText(link_.site(), link_.chart().series[series_], point_);
}

// The place comes from pointer subtraction, so a reference to a copy of the series would give a
// meaningless index. link_ is declared before index_ and is therefore ready for use here.
Series::Series(ChartLink link, const model::Series& series)
    : link_(std::move(link)), index_(&series - link_.chart().series.data()) {}

std::string Series::Name() const { return plot::SeriesName(link_.site(), series()); }

int Series::ChartType() const { return plot::TypeConstant(series()); }

std::string Series::FormulaR1C1() const { return plot::SeriesFormula(link_.site(), series()); }

std::vector<std::string> Series::XValues() const { return plot::CategoryTexts(link_.site(), series()); }

std::vector<std::optional<double>> Series::Values() const {
  std::vector<std::optional<double>> values;
  for (const plot::Datum& datum : plot::Data(link_.site(), series().values)) values.push_back(datum.Number());
  return values;
}

Point Series::Points(int position) const {
  if (position < 1 || position > PointCount()) throw Error(std::to_string(position) + "번째 데이터 요소가 없습니다");
  return {link_, index_, position - 1};
}

int Chart::SeriesCount() const { return static_cast<int>(plot::ShownSeries(link_.site()).size()); }

// The position counts among the shown series, but the result remembers the place in the model. If
// the model's first series is not shown, position 1 can stand for index 1.
Series Chart::SeriesCollection(int position) const {
  const std::vector<const model::Series*> shown = plot::ShownSeries(link_.site());
  if (position < 1 || position > std::ssize(shown)) throw Error(std::to_string(position) + "번째 계열이 없습니다");
  return {link_, *shown[position - 1]};
}

Series Chart::SeriesCollection(std::string_view name) const {
  const plot::ChartSite site = link_.site();
  for (const model::Series* series : plot::ShownSeries(site)) {
    // Where names repeat, the first shown series wins.
    if (EqualsIgnoringCase(plot::SeriesName(site, *series), name)) return {link_, *series};
  }
  throw Error("'" + std::string(name) + "' 계열이 없습니다");
}

Legend Chart::Legend() const {
  if (!HasLegend()) throw Error("범례가 없습니다");
  return {*link_.chart().legend, link_.palette()};
}

const model::Chart& Chart::WalledChart() const {
  const model::Chart& chart = link_.chart();
  // The first series decides for the whole chart.
  if (chart.series.empty() || !chart.series.front().type.HasWalls()) throw Error("옆면과 밑면이 없는 차트입니다");
  return chart;
}

void ChartObject::Activate() const {
  const model::Sheet& sheet = link_.sheet();
  if (sheet.visibility != model::Visibility::kVisible) throw Error("숨겨진 시트의 차트는 활성화할 수 없습니다");
  Document& document = link_.document();
  // Both fields change together because active_chart is a place on the active sheet. The
  // visibility check comes first, so a refusal leaves them as they were.
  document.book.active_sheet = sheet.id;
  document.active_chart = object_;
}

const model::ChartObject& ChartObject::object() const { return ObjectAt(link_.sheet(), object_); }

model::Box ChartObject::Box() const { return model::Grid(link_.book(), link_.sheet()).BoxOf(object().anchor); }

}  // namespace excel
