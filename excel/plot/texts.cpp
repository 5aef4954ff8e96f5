/*
 * Works out the wording of chart titles, axis titles and data labels, and the angle of titles.
 * Settings made by hand win throughout, and defaults fill in the rest. A label is built by
 * choosing its settings, collecting a text for each thing it shows from the series' data, and
 * joining these with the separator.
 */
#include "excel/plot/texts.h"

#include <cmath>

#include "excel/format/number_format.h"
#include "excel/model/error.h"
#include "excel/model/text.h"

namespace excel::plot {
namespace {

// Gives an empty item past the end, since a series may have fewer categories or bubble sizes than
// values. A negative index turns into a huge one and ends up there too.
template <typename Item>
Item ItemOrNothing(const std::vector<Item>& items, size_t index) {
  return index < items.size() ? items[index] : Item{};
}

// The label's own format goes before that of the cell.
std::string NumberText(const ChartSite& site, const model::DataLabel& label, const Datum& datum) {
  const std::string_view code = label.number_format ? *label.number_format : datum.number_format;
  // A text among the values is plotted as 0.
  return format::DisplayText(datum.value.IsText() ? model::Value(0.0) : datum.value, code, site.book.date_system);
}

std::string PercentText(const ChartSite& site, const model::DataLabel& label, const std::vector<Datum>& values,
                        size_t point) {
  double sum = 0;
  // Negative values add their size to the whole, while texts and blanks add nothing. Values of 1
  // and 3 give the first point 1 / 4, shown as 25%. If the sum is 0 the share is 0, which avoids a
  // division by zero.
  for (const Datum& datum : values) sum += std::abs(datum.Number().value_or(0));
  const double share = sum > 0 ? ItemOrNothing(values, point).Number().value_or(0) / sum : 0;
  // A label has one format for both value and percentage. With the value shown, "0.00" is left to
  // the value and the share stays at "0%"; "0.0%" is used for the share as well. "General" counts
  // as no format.
  const bool own_format = label.number_format && (!label.value || Contains(*label.number_format, "%")) &&
                          *label.number_format != Datum().number_format;
  return format::DisplayText(model::Value(share), own_format ? *label.number_format : "0%", site.book.date_system);
}

}  // namespace

std::string TitleText(const ChartSite& site, const model::Title& title, TitlePlace place) {
  // A link that yields data wins even if its text is empty; only one without data falls through to
  // the typed text.
  if (std::optional<std::string> linked = JoinedText(site, {.cells = title.link})) return *linked;
  if (!title.text.empty()) return title.text;
  if (place != TitlePlace::kChart) return "축 제목";
  const std::vector<const model::Series*> shown = ShownSeries(site);
  // The name is read with JoinedText and not SeriesName, so a nameless series leads to the general
  // title instead of a numbered series name.
  const bool named_after_series =
      shown.size() == 1 || (!shown.empty() && shown.front()->type.kind == model::ChartKind::kPie);
  return (named_after_series ? JoinedText(site, shown.front()->name) : std::nullopt).value_or("차트 제목");
}

// The title of the axis that runs upwards is turned by default. In a bar chart, judged by the
// first series, that is the category axis. A rotation set by hand wins, 0 included.
int TitleRotation(const model::Chart& chart, const model::Title& title, TitlePlace place) {
  const bool lying = !chart.series.empty() && chart.series.front().type.kind == model::ChartKind::kBar;
  const TitlePlace upright_axis = lying ? TitlePlace::kCategoryAxis : TitlePlace::kValueAxis;
  return title.rotation.value_or(place == upright_axis ? model::kRightAngle : 0);
}

// A point's own label replaces the series' label as a whole; the two are not mixed. The reference
// points into `series` and lasts no longer.
const model::DataLabel& LabelOf(const model::Series& series, int point) {
  const auto own = series.point_labels.find(point);
  return own == series.point_labels.end() ? series.labels : own->second;
}

std::string Separator(const model::DataLabel& label) {
  // Only a category with its percentage is split over two lines by default. Adding the value or
  // the series name brings back the comma.
  const bool name_and_share = label.category && label.percent && !label.value && !label.series_name;
  return label.separator.value_or(name_and_share ? "\n" : ", ");
}

std::string LabelText(const ChartSite& site, const model::Series& series, int point) {
  const model::DataLabel& label = LabelOf(series, point);
  if (!label.IsShown()) throw Error("데이터 레이블이 없습니다");
  // A typed text replaces all the parts, so the data need not be read.
  if (label.text) return *label.text;

  const std::vector<Datum> values = Data(site, series.values);
  std::vector<std::string> parts;
  if (label.series_name) parts.push_back(SeriesName(site, series));
  if (label.category) parts.push_back(ItemOrNothing(CategoryTexts(site, series), point));
  if (label.value) parts.push_back(NumberText(site, label, ItemOrNothing(values, point)));
  if (label.percent) parts.push_back(PercentText(site, label, values, point));
  if (label.bubble_size)
    parts.push_back(NumberText(site, label, ItemOrNothing(Data(site, series.bubble_sizes), point)));

  // Needs at least one part, so IsShown must not hold for a label that has no text and shows
  // nothing.
  std::string text = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) text += Separator(label) + parts[i];
  return text;
}

}  // namespace excel::plot
