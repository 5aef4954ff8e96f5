/*
 * Makes the tasks that dress the chart: titles, legend, fonts, directions, frames, scale, series
 * order and labels. Each joins its wording to a change of the chart, and PartsOf finds the font,
 * frame or rotation of an element at the moment the change runs. A missing title or legend is
 * passed over in silence, so EnterTitles and ShowLegend must come before the tasks that style
 * those elements. EnterTitles also builds its titles anew, which drops any styling they had
 * before.
 */
#include "resources/practice/chart_tasks.h"

#include <algorithm>
#include <array>

#include "resources/practice/wording.h"

namespace practice {
namespace {

using model::Chart;

// The names are picked by the enumerator's value, so they must stand in the order of Element. A
// value past the end makes at() throw.
std::string NameOf(Element element) {
  constexpr std::array kNames = {
      "차트 제목", "항목(X) 축 제목", "값(Y) 축 제목", "보조 값(Y) 축 제목",   "항목(X) 축", "값(Y) 축",
      "범례",      "차트 영역",       "그림 영역",     "벽(옆면과 뒷면 모두)", "바닥"};
  return kNames.at(static_cast<size_t>(element));
}

// Narrows a change of the chart to an edit of the canvas, for tasks that touch nothing else.
Task ChartTask(std::string wording, std::function<void(Chart&)> change) {
  return {{std::move(wording)}, {[change = std::move(change)](Canvas& canvas) { change(canvas.chart); }}};
}

// What an element has; nothing of an element that is missing.
struct Parts {
  // These point into the chart, as does what rotate captures, so a Parts is for use at once:
  // replacing a title or legend would leave it dangling.
  model::Font* font = nullptr;
  model::Frame* frame = nullptr;
  std::function<void(int)> rotate;
};

Parts PartsOf(std::optional<model::Title>& title) {
  // Null pointers and an empty function tell the callers that there is nothing to change.
  if (!title) return {};
  return {&title->font, &title->frame, [&title](int rotation) { title->rotation = rotation; }};
}

Parts PartsOf(model::Axis& axis) {
  // An axis offers the font and rotation of its tick labels but no frame, so Decorate does not
  // alter its border or fill.
  return {&axis.tick_font, nullptr, [&axis](int rotation) { axis.tick_rotation = rotation; }};
}

Parts PartsOf(Chart& chart, Element element) {
  switch (element) {
    case Element::kTitle:
      return PartsOf(chart.title);
    case Element::kCategoryTitle:
      return PartsOf(chart.category_axis.title);
    case Element::kValueTitle:
      return PartsOf(chart.value_axis.title);
    case Element::kSecondaryTitle:
      return PartsOf(chart.secondary_value_axis.title);
    case Element::kCategoryAxis:
      return PartsOf(chart.category_axis);
    case Element::kValueAxis:
      return PartsOf(chart.value_axis);
    case Element::kLegend:
      // A legend has no rotation here, so SetDirection leaves it as it is.
      return chart.legend ? Parts{&chart.legend->font, &chart.legend->frame} : Parts{};
    case Element::kChartArea:
      return {.frame = &chart.chart_area};
    case Element::kPlotArea:
      return {.frame = &chart.plot_area};
    case Element::kWalls:
      return {.frame = &chart.walls};
    // The floor is handled after the switch, which gives the function a return on every path.
    case Element::kFloor:
      break;
  }
  return {.frame = &chart.floor};
}

std::string_view NameOf(model::LegendPosition position) {
  // Any position other than the four sides is worded as the upper right corner.
  return position == kBottom  ? "아래쪽"
         : position == kTop   ? "위쪽"
         : position == kLeft  ? "왼쪽"
         : position == kRight ? "오른쪽"
                              : "오른쪽 위";
}

std::string_view NameOf(model::Outline border) {
  return border == model::Outline::kSolid ? "실선" : border == model::Outline::kDash ? "파선" : "점선";
}

}  // namespace

Task EnterTitles(const Titles& titles) {
  std::vector<std::string> parts;
  for (const auto& [element, text] : {std::pair(Element::kTitle, titles.chart),
                                      {Element::kCategoryTitle, titles.category},
                                      {Element::kValueTitle, titles.value},
                                      {Element::kSecondaryTitle, titles.secondary}}) {
    // A title left empty is not mentioned in the wording, and the edit below removes it from the
    // chart.
    if (!text.empty()) parts.push_back(AsTopic(NameOf(element)) + " " + Quoted(text));
  }
  return ChartTask(AsMeans(Join(parts)) + " 입력하시오.", [=](Chart& chart) {
    constexpr double kTitleSize = 14;
    constexpr int kUpward = 90;
    // Excel turns the title of an upright axis to run along it.
    const bool bars = chart.series.front().type.kind == model::ChartKind::kBar;
    const auto title = [](std::string_view text, bool upright_axis) -> std::optional<model::Title> {
      if (text.empty()) return std::nullopt;
      return model::Title{.text = std::string(text), .rotation = upright_axis ? kUpward : 0};
    };
    chart.title = title(titles.chart, false);
    // Only the chart's own title gets this size; axis titles keep the size they are created with.
    if (chart.title) chart.title->font.size = kTitleSize;
    chart.category_axis.title = title(titles.category, bars);
    chart.value_axis.title = title(titles.value, !bars);
    // The secondary value axis is treated as upright whatever the kind of chart.
    chart.secondary_value_axis.title = title(titles.secondary, true);
  });
}

Task ShowLegend() {
  // A legend that is already there is kept with its font, frame and position; a default one is
  // added only if there is none.
  return ChartTask("범례를 표시하시오.", [](Chart& chart) { chart.legend = chart.legend.value_or(model::Legend{}); });
}

Task PlaceLegend(model::LegendPosition position) {
  return ChartTask("범례는 " + Quoted(NameOf(position)) + "에 표시하시오.", [=](Chart& chart) {
    if (chart.legend) chart.legend->position = position;
  });
}

Task SetFont(Element element, const FontLook& look) {
  Task task = ChartTask(SetSentence(NameOf(element), look.Wording()), [=](Chart& chart) {
    // Looked up inside the change, since the title or legend may not exist yet when the task is
    // made.
    if (model::Font* font = PartsOf(chart, element).font) look.ApplyTo(*font);
  });
  if (const std::string note = look.LibreOfficeStyleNote(); !note.empty()) task.wording.push_back(note);
  return task;
}

Task SetDirection(Element element, int rotation) {
  // Stacked letters are a special value rather than an angle, so they are tested before anything
  // is counted in degrees. A rotation of 45 is worded as rising by 45 degrees, with a custom angle
  // of -45° for Excel.
  const std::string direction =
      rotation == model::kStackedLetters ? Quoted("세로") + "(글자를 바로 세워 한 자씩 쌓는 스택형)"
      : rotation == 0
          ? Quoted("가로") + "(0도)"
          // A current Excel counts clockwise.
          : "글이 오른쪽 위로 " + Number(rotation) + "도 올라가는 방향(사용자 지정 각도 " + Number(-rotation) + "°)";
  Task task = ChartTask(SetSentence(NameOf(element) + "의 텍스트 방향", {direction}), [=](Chart& chart) {
    if (const auto rotate = PartsOf(chart, element).rotate) rotate(rotation);
  });
  // LibreOffice has no direction of that name: its box named so offers left to right and right to left.
  if (rotation == model::kStackedLetters) {
    task.wording.push_back("▶ LibreOffice에서는 " + Quoted("맞춤") + " 탭의 " + AsObject(Quoted("수직 누적")) +
                           " 켤 것(" + Quoted("텍스트 방향") + " 상자에는 세로가 없음)");
  }
  // LibreOffice counts the other way round, as the file does, and turns a negative angle into 0°.
  if (rotation != model::kStackedLetters && rotation != 0) {
    task.wording.push_back("▶ LibreOffice에서는 " + Quoted("각도") + "에 " + AsObject(Number(rotation)) +
                           " 입력할 것(위로 올라가는 각도가 양수임" +
                           (rotation > 0 ? ". " + AsObject(Number(-rotation)) + " 입력하면 0°가 됨)" : ")"));
  }
  return task;
}

Task Decorate(Element element, const FrameLook& look) {
  std::vector<std::string> settings;
  if (look.border) settings.push_back("테두리 " + Quoted(NameOf(*look.border)));
  if (look.fill) settings.push_back("단색 채우기 " + look.fill->Wording());
  if (look.shadow) settings.push_back("그림자 " + Quoted("바깥쪽, 오프셋 오른쪽 아래"));
  if (look.rounded_corners) settings.push_back("테두리 스타일 " + Quoted("둥근 모서리"));
  Task task = ChartTask(SetSentence(NameOf(element), settings), [=](Chart& chart) {
    // Rounded corners belong to the whole chart, so they are set before the check for a frame.
    // Here and for the shadow, |= can only switch on: a look that leaves them out does not take
    // away what an earlier task gave.
    chart.rounded_corners |= look.rounded_corners;
    model::Frame* frame = PartsOf(chart, element).frame;
    // Axes have no frame, nor has a title or legend that is not shown.
    if (!frame) return;
    if (look.border) frame->border = *look.border;
    if (look.fill) frame->color = look.fill->index;
    frame->shadow |= look.shadow;
  });
  // LibreOffice has a chart area as well, and calls the plot area its chart wall.
  if (element == Element::kPlotArea) {
    task.wording.push_back("▶ LibreOffice에서는 " + Quoted("차트 영역") + "이 아니라 " + Quoted("차트 배경") +
                           "에 지정할 것");
  }
  return task;
}

Task ShadeDownwards(const Color& top, const Color& bottom) {
  // The stops are percentages from the top down. A horizontal style has its bands lying across, so
  // the colour changes downwards, which the wording describes as an angle of 90°.
  const model::Gradient gradient = {.preset = model::GradientPreset::kCustom,
                                    .style = model::GradientStyle::kHorizontal,
                                    .own_stops = {{0, top.Rgb()}, {100, bottom.Rgb()}}};
  // The LibreOffice line names the colours in the opposite order to the stops: the start colour is
  // the one at 100% and the end colour the one at 0%. The two hex values follow that order, so
  // they must be swapped together with it.
  return {{SetSentence(NameOf(Element::kChartArea), {Quoted("그라데이션 채우기")}),
           "▶ 종류 " + Quoted("선형") + ", 방향 " + Quoted("선형 아래쪽") + "(각도 90°)",
           "▶ 중지점은 두 개만 남기고, 위치 0%는 " + top.Wording() + ", 위치 100%는 " + bottom.Wording(),
           // Only this angle keeps the direction in the file; with the colours the other way round it also looks so.
           "▶ LibreOffice에서는 " + Quoted("선형") + ", " + Quoted("각도") + " 180°로 하고, " + Quoted("색상에서") +
               "에 위치 100%의 색을, " + Quoted("색상으로") + "에 위치 0%의 색을 넣을 것(" +
               // Typed in, since the palette that LibreOffice offers first has neither colour.
               Quoted("사용자 지정 색상...") + "의 " + Quoted("Hex #") + "에 각각 " + bottom.Hex() + ", " + top.Hex() +
               ")"},
          {[=](Canvas& canvas) { canvas.chart.chart_area.gradient = gradient; }}};
}

Task MoveSeriesUp(std::string_view name, int from, int to) {
  return ChartTask(Quoted(name) + " 계열이 " + std::to_string(to) +
                       "번째가 되도록 [데이터 선택]에서 계열 순서를 바꾸시오(다른 계열끼리의 순서는 그대로 둠).",
                   [=](Chart& chart) {
                     const auto first = chart.series.begin();
                     // Both positions count from 1, and `to` must not exceed `from`. Moving the
                     // fourth of A B C D to second place rotates B C D into D B C, which gives A D
                     // B C; the others keep their order. Equal positions change nothing.
                     std::rotate(first + to - 1, first + from - 1, first + from);
                   });
}

Task SetValueScale(const Scale& scale) {
  std::vector<std::string> settings;
  if (scale.minimum) settings.push_back("최소값 " + Quoted(Number(*scale.minimum)));
  if (scale.maximum) settings.push_back("최대값 " + Quoted(Number(*scale.maximum)));
  if (scale.major_unit) settings.push_back("기본(주) 단위 " + Quoted(Number(*scale.major_unit)));
  Task task = ChartTask(SetSentence(NameOf(Element::kValueAxis), settings), [=](Chart& chart) {
    // All three are assigned, even those left out, so a missing value clears what the axis had
    // instead of keeping it.
    chart.value_axis.minimum = scale.minimum;
    chart.value_axis.maximum = scale.maximum;
    chart.value_axis.major_unit = scale.major_unit;
  });
  // LibreOffice calls the major unit its largest interval, which is easily taken for the maximum; each box is off
  // while the 자동 beside it is ticked.
  std::vector<std::string> boxes;
  // Collected apart from the settings above because the boxes have other names; the order is the
  // same, so the two lines can be read side by side.
  if (scale.minimum) boxes.push_back(Quoted("최소") + "에 " + Number(*scale.minimum));
  if (scale.maximum) boxes.push_back(Quoted("최대") + "에 " + Number(*scale.maximum));
  if (scale.major_unit) boxes.push_back(Quoted("최대 간격") + "에 " + Number(*scale.major_unit));
  task.wording.push_back("▶ LibreOffice에서는 " + Quoted("배율") + " 탭에서 " + AsObject(Quoted("자동")) + " 끄고 " +
                         AsObject(Join(boxes)) + " 입력할 것" +
                         (scale.major_unit ? "(" + Quoted("최대 간격") + "이 기본 단위임)" : ""));
  return task;
}

// The series number counts from 1, both in the wording and in the loop below. Without one, the
// labels go on every series.
Task ShowLabels(Label content, std::optional<int> only_series) {
  const std::string where = only_series ? std::to_string(*only_series) + "번째 계열에만" : "모든 계열에";
  const std::string_view what = content == Label::kValue ? "값" : content == Label::kPercent ? "백분율" : "항목 이름";
  return ChartTask(where + " 데이터 레이블을 표시하되, 레이블 내용은 " + Quoted(what) + "만 지정하시오.",
                   [=](Chart& chart) {
                     for (int number = 1; model::Series & series : chart.series) {
                       // Without a chosen series, value_or returns the current number, so the test
                       // holds each time. With 2 chosen, series 1 compares 2 to 1 and is skipped,
                       // and its labels stay as they were.
                       if (only_series.value_or(number) == number) {
                         // The labels are replaced as a whole, so exactly the one content asked
                         // for is on and others from before are gone.
                         series.labels = {.value = content == Label::kValue,
                                          .percent = content == Label::kPercent,
                                          .category = content == Label::kCategory};
                       }
                       ++number;
                     }
                   });
}

}  // namespace practice
