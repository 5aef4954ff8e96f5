/*
 * Answers a question about a workbook by walking a path such as Font.Size over tables that pair
 * the spelling of a step with a call on the object model. Answer picks the starting object from
 * the sheet number and the target. Ask then finds the first step in the table of that object's
 * type, makes the call and asks the result for the rest of the path. This ends at a value that
 * Spell can write out, with nothing of the path left. An unknown step, a path that stops at an
 * object and one that goes on after a plain value all end in an Error.
 */
#include "tools/workbook_probe/members.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "excel/format/number_format.h"
#include "excel/model/text.h"

namespace tools {
namespace {

using namespace excel;  // The tables below name little else.

// Removes the pattern, in which "#" stands for a number, from the front of the path, and gives the number.
std::optional<int> TakeStep(std::string_view& path, std::string_view pattern) {
  // Works on a copy, so that a pattern that fails halfway leaves the path whole for the next one
  // to try.
  std::string_view rest = path;
  int argument = 0;
  for (const char expected : pattern) {
    size_t size = rest.starts_with(expected) ? 1 : 0;
    // No number at this place leaves the size at 0, which is a mismatch. "Points(3).HasDataLabel"
    // against "Points(#)" gives 3 and leaves "HasDataLabel".
    if (expected == '#') size = std::from_chars(rest.data(), rest.data() + rest.size(), argument).ptr - rest.data();
    if (size == 0) return std::nullopt;
    rest.remove_prefix(size);
  }
  // A match has to end where a step ends. "Formula" also begins "FormulaR1C1", but the "R1C1" left
  // over turns it down, so the longer name need not stand first in its table.
  if (!rest.empty() && !rest.starts_with('.')) return std::nullopt;
  path = rest.substr(rest.empty() ? 0 : 1);
  // A pattern without "#" gives 0, which still counts as a match, unlike the empty optional.
  return argument;
}

// Ask takes a type that has a fitting Spell for a plain value and any other for an object with a
// table, so adding an overload here also makes its type an end of the path.
std::string Spell(const std::string& text) { return text; }
std::string Spell(bool truth) { return truth ? "True" : "False"; }
std::string Spell(int number) { return std::to_string(number); }
std::string Spell(double number) { return format::NumberText(number); }
template <typename Value>
std::string Spell(const std::optional<Value>& value) {
  return value ? Spell(*value) : "!mixed";
}

// Declared ahead because Member and Ask need each other: a step's call hands its result straight
// to Ask.
template <typename Object>
std::string Ask(const Object& object, std::string_view path);

// One step of a path: how it is spelt, and the call that makes it, which may take the step's number.
template <typename Object>
struct Member {
  // The calls return many different types. Passing each result on to Ask inside the lambda leaves
  // a string in every case, so that one table can hold them all.
  template <typename Call>
  Member(std::string_view pattern, Call call)
      : pattern(pattern), ask([call](const Object& object, [[maybe_unused]] int argument, std::string_view rest) {
          // Decided when compiling: a call that can be made on the object alone ignores the
          // number, and any other is given it. A pointer to a method does not carry default
          // arguments, so such a method needs a lambda in the table.
          if constexpr (std::is_invocable_v<Call, const Object&>) {
            return Ask(std::invoke(call, object), rest);
          } else {
            return Ask(std::invoke(call, object, argument), rest);
          }
        }) {}

  // Refers to text that it does not own. The tables pass string literals, which last as long as
  // the program; a pattern put together at run time would not.
  std::string_view pattern;
  std::function<std::string(const Object&, int, std::string_view)> ask;
};

// The first that fits the path counts.
template <typename Object>
const std::vector<Member<Object>> kMembers;

// For steps that lead to no object of their own, such as Characters of a title: the next step is
// asked of the same object, so "Characters.Font" and "Font" give the same answer.
constexpr auto kItself = [](const auto& object) { return object; };

// clang-format off
template <> const std::vector<Member<Font>> kMembers<Font> = {
    {"Name", &Font::Name}, {"Size", &Font::Size}, {"Bold", &Font::Bold}, {"Italic", &Font::Italic},
    {"Underline", &Font::Underline}, {"ColorIndex", &Font::ColorIndex}, {"Color", &Font::Color}};

template <> const std::vector<Member<Border>> kMembers<Border> = {
    {"LineStyle", &Border::LineStyle}, {"Weight", &Border::Weight}};

template <> const std::vector<Member<Comment>> kMembers<Comment> = {
    {"Text", &Comment::Text}, {"Visible", &Comment::Visible}, {"Shape.TextFrame.AutoSize", &Comment::AutoSize}};

template <> const std::vector<Member<FormatCondition>> kMembers<FormatCondition> = {
    {"Type", &FormatCondition::Type}, {"Operator", &FormatCondition::Operator}, {"Font", &FormatCondition::Font},
    {"Formula1", &FormatCondition::Formula1}, {"Formula2", &FormatCondition::Formula2}};

// A pattern may cover several steps at once, as "Interior.ColorIndex" does, which saves a table
// for the object in between; "Interior" alone is then no match. A row counts as hidden when its
// height is 0.
template <> const std::vector<Member<Range>> kMembers<Range> = {
    {"Text", &Range::Text}, {"Formula", &Range::Formula}, {"FormulaR1C1", &Range::FormulaR1C1},
    {"NumberFormatLocal", &Range::NumberFormatLocal}, {"Font", &Range::Font},
    {"Interior.ColorIndex", [](const Range& cell) { return cell.Interior().ColorIndex(); }},
    {"Borders(#)", [](const Range& cell, int index) { return cell.Borders(BorderIndex{index}); }},
    {"HorizontalAlignment", &Range::HorizontalAlignment}, {"VerticalAlignment", &Range::VerticalAlignment},
    {"MergeCells", &Range::MergeCells}, {"MergeArea", &Range::MergeArea}, {"Count", &Range::Count},
    {"ColumnWidth", &Range::ColumnWidth}, {"RowHeight", &Range::RowHeight}, {"EntireRow.Height", &Range::RowHeight},
    {"EntireRow.Hidden", [](const Range& cell) { return cell.RowHeight() == 0; }},
    {"Comment", &Range::Comment},
    {"FormatConditions.Count", &Range::FormatConditionCount}, {"FormatConditions(#)", &Range::FormatConditions},
    {"Phonetics(#).Text", &Range::PhoneticText}, {"Phonetic.Visible", &Range::PhoneticVisible}};

template <> const std::vector<Member<Title>> kMembers<Title> = {
    {"Text", &Title::Text}, {"Caption", &Title::Text}, {"Characters", kItself}, {"Font", &Title::Font},
    {"Orientation", &Title::Orientation}, {"Shadow", &Title::Shadow}};

template <> const std::vector<Member<TickLabels>> kMembers<TickLabels> = {
    {"Font", &TickLabels::Font}, {"Orientation", &TickLabels::Orientation}};

template <> const std::vector<Member<Axis>> kMembers<Axis> = {
    {"MaximumScale", &Axis::MaximumScale}, {"MinimumScale", &Axis::MinimumScale}, {"MajorUnit", &Axis::MajorUnit},
    {"AxisTitle", &Axis::AxisTitle}, {"TickLabels", &Axis::TickLabels}};

template <> const std::vector<Member<Legend>> kMembers<Legend> = {
    {"Position", &Legend::Position}, {"Font", &Legend::Font}, {"Border.LineStyle", &Legend::BorderLineStyle},
    {"Shadow", &Legend::Shadow}};

template <> const std::vector<Member<Surface>> kMembers<Surface> = {
    {"Interior.ColorIndex", &Surface::InteriorColorIndex}};

template <> const std::vector<Member<ChartArea>> kMembers<ChartArea> = {
    {"Fill.PresetGradientType", &ChartArea::PresetGradientType}, {"Fill.GradientVariant", &ChartArea::GradientVariant},
    {"Fill.GradientStyle", &ChartArea::GradientStyle}, {"Shadow", &ChartArea::Shadow},
    {"AutoScaleFont", &ChartArea::AutoScaleFont}};

template <> const std::vector<Member<Point>> kMembers<Point> = {
    {"HasDataLabel", &Point::HasDataLabel}, {"DataLabel.Text", &Point::DataLabelText}};

template <> const std::vector<Member<Series>> kMembers<Series> = {
    {"Name", &Series::Name}, {"ChartType", &Series::ChartType}, {"FormulaR1C1", &Series::FormulaR1C1},
    {"XValues.Count", &Series::CategoryCount}, {"Values.Count", &Series::PointCount},
    {"Points.Count", &Series::PointCount}, {"Points(#)", &Series::Points}};

// The bracket or comma after the number tells the three spellings of Axes apart: "Axes(2,2)" fits
// neither "Axes(#)" nor "Axes(#,1)" and gives the secondary axis of type 2. Without a group the
// answer is the same as for group 1.
template <> const std::vector<Member<Chart>> kMembers<Chart> = {
    {"SeriesCollection.Count", &Chart::SeriesCount},
    {"SeriesCollection(#)", [](const Chart& chart, int position) { return chart.SeriesCollection(position); }},
    {"Axes(#)", [](const Chart& chart, int type) { return chart.Axes(AxisType{type}); }},
    {"Axes(#,1)", [](const Chart& chart, int type) { return chart.Axes(AxisType{type}); }},
    {"Axes(#,2)", [](const Chart& chart, int type) { return chart.Axes(AxisType{type}, AxisGroup::kSecondary); }},
    {"ChartTitle", &Chart::ChartTitle}, {"HasLegend", &Chart::HasLegend}, {"Legend", &Chart::Legend},
    {"ChartArea", &Chart::ChartArea}, {"PlotArea", &Chart::PlotArea}, {"Walls", &Chart::Walls},
    {"Floor", &Chart::Floor}};

// What is not listed here is asked of the chart inside, so an entry added to this table hides the
// chart's member of the same name.
template <> const std::vector<Member<ChartObject>> kMembers<ChartObject> = {
    {"Left", &ChartObject::Left}, {"Top", &ChartObject::Top}, {"Width", &ChartObject::Width},
    {"Height", &ChartObject::Height}, {"Shadow", &ChartObject::Shadow},
    {"RoundedCorners", &ChartObject::RoundedCorners}, {"Parent", kItself}, {"Chart", &ChartObject::Chart}};

// Rows, embedded charts and filters belong to worksheets, so these entries go through AsWorksheet
// first.
template <> const std::vector<Member<Sheet>> kMembers<Sheet> = {
    {"Name", &Sheet::Name}, {"Index", &Sheet::Index}, {"Type", &Sheet::Type}, {"Visible", &Sheet::Visible},
    {"Rows(#).Height", [](const Sheet& sheet, int row) { return sheet.AsWorksheet().Rows(row).RowHeight(); }},
    {"ChartObjects(#)", [](const Sheet& sheet, int position) { return sheet.AsWorksheet().ChartObjects(position); }},
    {"AutoFilter.Filters(#).Criteria1",
     [](const Sheet& sheet, int field) { return sheet.AsWorksheet().FilterCriteria1(field); }}};

template <> const std::vector<Member<DefinedName>> kMembers<DefinedName> = {
    {"Name", &DefinedName::Name}, {"RefersToR1C1", &DefinedName::RefersToR1C1}};

// Names are counted from 1, so "Names(1)" reads index 0, and at() throws for a position outside
// the list. The count is cast to int because a size_t would fit several overloads of Spell equally
// well.
template <> const std::vector<Member<Application>> kMembers<Application> = {
    {"Sheets.Count", &Application::SheetCount}, {"ActiveSheet", &Application::ActiveSheet},
    {"Names.Count", [](const Application& book) { return static_cast<int>(book.Names().size()); }},
    {"Names(#)", [](const Application& book, int position) { return book.Names().at(position - 1); }}};
// clang-format on

template <typename Object>
std::string Ask(const Object& object, std::string_view path) {
  // Checked when compiling, so plain values need no table. If a path goes on after one, as in
  // "Name.Size", the function falls through to the error at its end.
  if constexpr (requires { Spell(object); }) {
    if (path.empty()) return Spell(object);
  } else {
    for (const Member<Object>& member : kMembers<Object>) {
      // A match has already moved the path past the step and its dot, so what is handed on is the
      // rest.
      if (const std::optional<int> argument = TakeStep(path, member.pattern))
        return member.ask(object, *argument, path);
    }
    // An embedded chart answers for its frame and for itself.
    if constexpr (std::is_same_v<Object, ChartObject>) return Ask(object.Chart(), path);
  }
  throw Error("알 수 없는 멤버입니다: " + std::string(path));
}

}  // namespace

std::string Answer(const Application& application, const Question& question) {
  // Spaces are dropped so that "Axes(1, 2)" fits its pattern. The target keeps its own, since
  // "chart #" is matched with the space in it.
  const std::string member = ReplaceAll(question.member, " ", "");
  std::string_view target = question.target;
  // Sheet 0 stands for the workbook itself, and a target then is the name of a defined name.
  if (question.sheet == 0) return target.empty() ? Ask(application, member) : Ask(application.Names(target), member);
  const Sheet sheet = application.Sheets(question.sheet);
  if (target.empty()) return Ask(sheet, member);
  const std::optional<int> chart = TakeStep(target, "chart #");
  // A target that is not "chart" and a number is left untouched by TakeStep and is read as a cell
  // address.
  if (!chart) return Ask(sheet.AsWorksheet().Range(target), member);
  // On a sheet that is itself a chart, "chart 1" means that chart. On a worksheet the number is
  // the position among the embedded charts.
  if (sheet.Type() != kWorksheetType && chart == 1) return Ask(sheet.AsChart(), member);
  return Ask(sheet.AsWorksheet().ChartObjects(*chart), member);
}

}  // namespace tools
