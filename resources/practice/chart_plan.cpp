#include "resources/practice/chart_plan.h"

#include <algorithm>
#include <stdexcept>

#include "resources/practice/wording.h"

namespace practice {
namespace {

using excel::Area;
using excel::ParseArea;
using model::ChartKind;
using model::Grouping;

std::string NameOf(const model::ChartType& type) {
  const std::string depth = type.three_d ? "3차원 " : "";
  const std::string grouping = type.grouping == Grouping::kStacked ? "누적 " : "묶은 ";
  switch (type.kind) {
    case ChartKind::kColumn:
      return depth + grouping + "세로 막대형";
    case ChartKind::kBar:
      return depth + grouping + "가로 막대형";
    case ChartKind::kLine:
      return "표식이 있는 꺾은선형";
    case ChartKind::kPie:
      return depth + "원형";
    default:
      throw std::invalid_argument("the task page has no name for this kind of chart");
  }
}

model::ChartType RelatedTo(model::ChartType type) {
  if (type.kind == ChartKind::kPie) {
    type.three_d = !type.three_d;
  } else if (type.kind == ChartKind::kLine) {
    type.kind = ChartKind::kColumn;
  } else {
    type.grouping = type.grouping == Grouping::kStacked ? Grouping::kSideBySide : Grouping::kStacked;
  }
  return type;
}

void SetType(const ChartPlan& plan, const model::ChartType& type, model::Chart& chart) {
  for (model::Series& series : chart.series) {
    series.secondary = plan.line_on_secondary_axis && &series == &chart.series.back();
    series.type = series.secondary ? model::ChartType{ChartKind::kLine} : type;
  }
}

bool RunsDown(const ChartPlan& plan) { return ParseArea(plan.categories).Columns() == 1; }

void SetData(const ChartPlan& plan, int extra_points, Canvas& canvas) {
  const auto points = [&](std::string_view range) {
    Area area = ParseArea(range);
    const auto along = RunsDown(plan) ? &excel::CellAddress::row : &excel::CellAddress::column;
    ++(area.first.*along);
    area.last.*along += extra_points;
    return model::DataSource{canvas.ReferenceTo(area)};
  };
  canvas.chart.series.resize(plan.series.size());
  for (size_t i = 0; i < plan.series.size(); ++i) {
    const excel::CellAddress heading = ParseArea(plan.series[i]).first;
    model::Series& series = canvas.chart.series[i];
    series.name = {canvas.ReferenceTo({heading, heading})};
    series.categories = points(plan.categories);
    series.values = points(plan.series[i]);
  }
}

// The chart itself is put in when all tasks are done.
void SetPlace(const ChartPlan& plan, bool right, Canvas& canvas) {
  if (plan.own_sheet) {
    const auto sheet = std::ranges::find(canvas.book.sheets, model::SheetKind::kChart, &model::Sheet::kind);
    sheet->name = right ? plan.target : "Chart1";
    return;
  }
  constexpr int kRowsAmiss = 5;
  const Area area = ParseArea(plan.target);
  const int down = right ? 0 : kRowsAmiss;
  canvas.sheet.chart_objects = {
      {.anchor = {{{area.first.row + down, area.first.column}}, {{area.last.row + down + 1, area.last.column + 1}}}}};
}

}  // namespace

void DraftChart(const ChartPlan& plan, Canvas& canvas) {
  if (plan.own_sheet) {
    auto& sheets = canvas.book.sheets;
    canvas.book.AddSheet("").kind = model::SheetKind::kChart;
    sheets.splice(std::ranges::find(sheets, canvas.sheet.id, &model::Sheet::id), sheets, std::prev(sheets.end()));
  }
  SetData(plan, 1, canvas);
  SetType(plan, RelatedTo(plan.type), canvas.chart);
  SetPlace(plan, false, canvas);
}

Task ChooseType(const ChartPlan& plan) {
  Task task = {{SetSentence("차트 종류", {Quoted(NameOf(plan.type))})},
               {[plan](Canvas& canvas) { SetType(plan, plan.type, canvas.chart); }}};
  if (plan.line_on_secondary_axis) {
    task.wording.push_back("▶ 마지막 계열인 " + AsTopic(Place(plan.series.back())) + " " +
                           AsMeans(Quoted(NameOf({ChartKind::kLine}))) + " 바꾸고 " + Quoted("보조 축") + "으로 지정");
  }
  if (plan.type.kind == ChartKind::kBar) {
    task.wording.push_back("▶ 가로 막대형에서는 항목(X) 축이 세로 축이고, 값(Y) 축이 가로 축임");
  }
  return task;
}

Task ChooseData(const ChartPlan& plan) {
  const std::string series = Join({plan.series.begin(), plan.series.end()});
  return {{SetSentence("데이터 범위", {Place(std::string(plan.categories) + "," + series)}),
           "▶ 첫 영역은 항목 이름, 나머지는 차례대로 데이터 계열(계열의 방향은 " +
               Quoted(RunsDown(plan) ? "열" : "행") + ")"},
          {[plan](Canvas& canvas) { SetData(plan, 0, canvas); }}};
}

Task ChoosePlace(const ChartPlan& plan) {
  return {
      {plan.own_sheet ? "차트는 새 시트 " + Quoted(plan.target) + "에 만들고, 그 시트를 마지막 시트 바로 앞에 두시오."
                      : "차트는 같은 시트의 " + Place(plan.target) + "에 꼭 맞게 놓으시오."},
      {[plan](Canvas& canvas) { SetPlace(plan, true, canvas); }}};
}

}  // namespace practice
