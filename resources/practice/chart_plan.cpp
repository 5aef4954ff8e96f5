/*
 * Sets up a chart that is wrong in type, data and place, and makes the three tasks that correct
 * it. Draft and corrections go through the same setters, SetType, SetData and SetPlace, and differ
 * only in the arguments, so each task undoes just its own mistake. DraftChart must run first, as
 * it creates the series and, where needed, the chart sheet that the corrections work on. The tasks
 * copy the plan, but its string views still point at the caller's text.
 */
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

// Grouping matters only for columns and bars, and depth is not named for a line. A kind without
// wording throws, so that no task is printed with a wrong name.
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

// The result always differs from the type given: a pie gains or loses its depth, a line becomes a
// column, and a stacked column or bar goes side by side. Any other grouping becomes stacked.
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
    // The last series is recognised by its address. The flag is written for every series, so one
    // that is no longer last loses the secondary axis, and the line replaces whatever type was
    // passed in.
    series.secondary = plan.line_on_secondary_axis && &series == &chart.series.back();
    series.type = series.secondary ? model::ChartType{ChartKind::kLine} : type;
  }
}

// The shape of the categories decides for the whole chart, so the series must run the same way. A
// single cell counts as running down.
bool RunsDown(const ChartPlan& plan) { return ParseArea(plan.categories).Columns() == 1; }

void SetData(const ChartPlan& plan, int extra_points, Canvas& canvas) {
  const auto points = [&](std::string_view range) {
    Area area = ParseArea(range);
    // A pointer to member picks the coordinate to move, so one piece of code serves both columns
    // and rows.
    const auto along = RunsDown(plan) ? &excel::CellAddress::row : &excel::CellAddress::column;
    // Skips the heading: A4:A10 gives A5:A10, and with one extra point A5:A11.
    ++(area.first.*along);
    area.last.*along += extra_points;
    return model::DataSource{canvas.ReferenceTo(area)};
  };
  // Resizing keeps the series that exist, so correcting the data leaves their types and labels
  // alone.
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
    // Relies on the chart sheet that DraftChart has added; the first sheet of that kind is the one
    // renamed.
    const auto sheet = std::ranges::find(canvas.book.sheets, model::SheetKind::kChart, &model::Sheet::kind);
    sheet->name = right ? plan.target : "Chart1";
    return;
  }
  constexpr int kRowsAmiss = 5;
  const Area area = ParseArea(plan.target);
  const int down = right ? 0 : kRowsAmiss;
  // The end is the cell past the last one, so that the last row and column are covered whole:
  // A15:H30 runs from A15 to I31, and the draft, five rows lower, from A20 to I36. Assigning the
  // whole list replaces the earlier object instead of adding a second one.
  canvas.sheet.chart_objects = {
      {.anchor = {{{area.first.row + down, area.first.column}}, {{area.last.row + down + 1, area.last.column + 1}}}}};
}

// LibreOffice's types and subtypes, as its chart type dialog names them, where the obvious choice is another type: its
// 막대 runs across, and its line has no markers as the line of 열과 선 or as 선만. Empty where the names agree.
std::string LibreOfficeTypeNote(const ChartPlan& plan) {
  const std::string note = "▶ LibreOffice에서는 ";
  if (plan.line_on_secondary_axis && plan.type.kind == ChartKind::kColumn) {
    return note + Quoted("열") + " 대신 " + Quoted("열과 선") + "(" + Quoted("줄 수") + " 1)을 고르고, 그 계열의 " +
           Quoted("선택 항목 서식...") + "에서 " + Quoted("옵션") + " 탭 " + AsObject(Quoted("2차 Y 축")) + ", " +
           Quoted("선") + " 탭 " + Quoted("아이콘") + " ▸ " + Quoted("선택...") + " ▸ " +
           AsObject(Quoted("자동 모드")) + " 지정할 것(표식이 없으면 차트 종류가 틀림)";
  }
  // Any grouping but stacked is called the normal subtype.
  const std::string subtype = Quoted(plan.type.grouping == Grouping::kStacked ? "누적" : "보통");
  switch (plan.type.kind) {
    case ChartKind::kColumn:
      return note + Quoted("열") + (plan.type.three_d ? "에서 " + AsObject(Quoted("3D 모양")) + " 켜고 " : "의 ") +
             AsObject(subtype) + " 고를 것(" + AsTopic(Quoted("막대")) + " 가로 막대형" +
             (plan.type.three_d ? ", " + AsTopic(Quoted("깊이")) + " 다른 종류" : "") + "임)";
    case ChartKind::kBar:
      return note + Quoted("막대") + "의 " + AsObject(subtype) + " 고를 것(" + AsTopic(Quoted("열")) +
             " 세로 막대형임)";
    case ChartKind::kLine:
      return note + Quoted("선") + "의 " + AsObject(Quoted("점과 선")) + " 고를 것(" + AsObject(Quoted("선")) +
             " 누르면 " + Quoted("점만") + "이 골라지고, " + AsTopic(Quoted("선만")) + " 표식이 없어 차트 종류가 틀림)";
    default:
      return "";
  }
}

}  // namespace

void DraftChart(const ChartPlan& plan, Canvas& canvas) {
  if (plan.own_sheet) {
    auto& sheets = canvas.book.sheets;
    canvas.book.AddSheet("").kind = model::SheetKind::kChart;
    // Moves the new sheet from the end to just before the worksheet. Splicing relinks the list
    // without copying, so canvas.sheet stays a valid reference.
    sheets.splice(std::ranges::find(sheets, canvas.sheet.id, &model::Sheet::id), sheets, std::prev(sheets.end()));
  }
  // The data come first because SetType only goes through series that already exist.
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
  // The note is empty for kinds whose names agree, and an empty line must not reach the page.
  if (const std::string note = LibreOfficeTypeNote(plan); !note.empty()) task.wording.push_back(note);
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
