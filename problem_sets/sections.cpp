/*
 * Grades the three sections of an exam by running the set's items against the bound worksheets or
 * the chart. Each method works down from the section's maximum: Deduct lists a loss and lowers the
 * score together, and AddScoreToTotal comes last. A failure on the way therefore leaves the total
 * untouched, and Abandon then lists the rest as lost.
 */
#include "problem_sets/sections.h"

#include "checks/charts_sheets/chart_layout.h"
#include "grading/points.h"

namespace problem_sets {
namespace {

constexpr float kDataEntryPoints = 20;
constexpr float kThirdSheetPoints = 4;
constexpr float kCalculationItemPoints = 8;
// The whole section: four chart items at 3 points and four format items at 2 make 20.
constexpr float kChartGatePoints = 20;
constexpr float kChartItemPoints = 3;
constexpr float kChartFormatItemPoints = 2;

}  // namespace

void Section::GradeBasicTasks() {
  GradeDataEntry();
  books().BindWorksheet(2);
  GradeItems(set_.format_items, set_.variant.format_item_points);
  books().BindWorksheet(3);
  GradeItem(set_.third_sheet_item, kThirdSheetPoints);
  AddScoreToTotal();
}

void Section::GradeCalculationTasks() {
  GradeItems(set_.calculation_items, kCalculationItemPoints);
  AddScoreToTotal();
}

void Section::GradeOtherTasks() {
  // Both chart lists must hold at least one item, since front() on an empty vector is undefined.
  SetLabel(set_.chart_items.front().label);
  if (!chart().IsEmbedded() || PassesChartGate()) {
    GradeItems(set_.chart_items, kChartItemPoints);
    SetLabel(set_.chart_format_items.front().label);
    // Fonts that scale with the chart have no sizes to compare, so the looks are then not graded at all.
    if (CheckChartAutoScaleFont(books(), chart())) {
      GradeItems(set_.chart_format_items, kChartFormatItemPoints);
    } else {
      Deduct(set_.variant.auto_scale_points, "차트의 글꼴의 자동 크기 조정이 틀립니다");
    }
  }
  AddScoreToTotal();
}

// A section that has nothing left to lose, after data entry cost more than its share, gets no row.
void Section::Abandon() {
  if (score_ > 0) Deduct(score_, grading::kGradingError);
}

// Cells that are filled where the key is empty are listed too, so this can cost more than its 20 points.
void Section::GradeDataEntry() {
  SetLabel(set_.data_entry.label);
  const Area range = excel::ParseArea(set_.data_entry.range);
  const MismatchList wrong = ListCellTextMismatches(books(), range);
  const float filled = CountFilledCells(books(), range);
  // Also keeps the division below from dividing by zero.
  if (filled == 0) throw excel::Error("정답 파일의 입력 범위 " + excel::ToA1(range) + "에 내용이 없습니다");

  if (static_cast<float>(wrong.cells.size()) == filled) {
    return Deduct(kDataEntryPoints, "모든 입력작업의 내용이 틀립니다");
  }
  // A range with 100 filled key cells gives 20 / 100 = 0.2 points a cell, so three wrong cells
  // cost 0.6.
  const float cell_points = grading::RoundedPoints(kDataEntryPoints / filled);
  for (const CellAddress cell : wrong.cells) Deduct(cell_points, excel::ToA1(cell) + " 셀의 값이 틀립니다");
}

bool Section::PassesChartGate() {
  // "Not missing" for chart 2 means that there is more than one chart, which fails the gate just
  // as having none does.
  if (!IsChartMissing(books(), 2)) {
    Deduct(kChartGatePoints, "차트가 중첩되어 있거나 개수가 틀립니다");
    return false;
  }
  if (IsChartMissing(books(), 1)) {
    Deduct(kChartGatePoints, "차트가 존재하지 않습니다");
    return false;
  }
  return true;
}

void Section::GradeItem(const Item& item, float points) {
  SetLabel(item.label);
  for (const Step& step : item.steps) {
    // A step returns a message only when it fails. The first one ends the item, so later steps are
    // not run and the points go once.
    if (const std::optional<std::string> message = step(books(), chart())) return Deduct(points, *message);
  }
}

void Section::GradeItems(const std::vector<Item>& items, float points) {
  for (const Item& item : items) GradeItem(item, points);
}

void Section::SetLabel(Literal label) {
  // An item with an empty label keeps the label of the item before it.
  if (!label.empty()) run_.state.CurrentItemLabel = label;
}

void Section::Deduct(float points, std::string_view message) {
  run_.RecordDeduction(points, message);
  score_ -= points;
}

void Section::AddScoreToTotal() {
  using namespace grading;
  ScoreBoxes& boxes = run_.state.boxes;
  const double total = LeadingNumber(boxes.Label4());
  // Either the sum is rounded, or the score is rounded first and then added to the total as it
  // stands.
  boxes.SetLabel4(set_.variant.section_end == SectionEnd::kTotalFormatted
                      ? TwoDecimals(total + score_)
                      : PlainText(total + LeadingNumber(TwoDecimals(score_))));
}

}  // namespace problem_sets
