/*
 * Finds the same chart in the key's and the candidate's workbook. A chart sheet is read by its
 * position without being activated, while an embedded chart is activated on both sheets and then
 * read back as each instance's active chart.
 */
#include "checks/charts_sheets/chart_reference.h"

namespace checks {

KeyAndUser<excel::ChartObject> ActivateChartObjects(WorkbookPair& books, int chart_index) {
  const auto activate = [&](const excel::Worksheet& sheet) {
    const excel::ChartObject object = sheet.ChartObjects(chart_index);
    object.Activate();
    return object;
  };
  return {activate(books.KeySheet), activate(books.UserSheet)};
}

KeyAndUser<excel::Chart> ReachCharts(WorkbookPair& books, ChartReference chart) {
  if (!chart.IsEmbedded()) {
    const int position = chart.chart_sheet_index;
    return {books.KeyApp.Sheets(position).AsChart(), books.UserApp.Sheets(position).AsChart()};
  }
  // The returned chart objects are not needed; the call matters for the activation that
  // ActiveChart relies on.
  ActivateChartObjects(books, chart.chart_index);
  return {books.KeyApp.ActiveChart(), books.UserApp.ActiveChart()};
}

}  // namespace checks
