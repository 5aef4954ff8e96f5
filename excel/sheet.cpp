/*
 * Carries out the operations on sheets against the model, which each call reaches through link_.
 * Positions from callers count from 1 and become zero-based here, and requests that cannot be met
 * throw before the model is altered. Select and Delete share Activate, so that the active sheet
 * and the active chart change together. The narrower views, Worksheet and Chart, are handed out
 * only after a check that the sheet is of that sort.
 */
#include "excel/sheet.h"

#include <algorithm>
#include <array>

#include "excel/entry.h"
#include "excel/formula/calculate.h"
#include "excel/formula/parse.h"
#include "excel/model/text.h"

namespace excel {
namespace {

constexpr int kChartType = -4109;
constexpr int kMacroSheetType = 3;
constexpr int kDialogSheetType = -4116;
constexpr size_t kLongestName = 31;

// In the order of the model's enumerations.
constexpr std::array kTypes = {kWorksheetType, kChartType, kMacroSheetType, kDialogSheetType};
constexpr std::array<std::string_view, 6> kFilterOperators = {"<", "=", "<=", ">", "<>", ">="};

bool IsVisible(const model::Sheet& sheet) { return sheet.visibility == model::Visibility::kVisible; }

bool IsValidName(std::string_view name) {
  // The length counts UTF-16 units, not bytes: a Hangul syllable takes one of the 31, a character
  // beyond the basic plane two.
  return !name.empty() && ToUtf16(name).size() <= kLongestName && name.find_first_of(":\\/?*[]") == name.npos &&
         !name.starts_with('\'') && !name.ends_with('\'');
}

void Activate(Document& document, const model::Sheet& sheet) {
  document.book.active_sheet = sheet.id;
  // The active chart belonged to the earlier selection and must not outlive it.
  document.active_chart.reset();
}

// The next visible sheet, or else the nearest one before.
const model::Sheet& Successor(const std::list<model::Sheet>& sheets, std::list<model::Sheet>::const_iterator sheet) {
  if (const auto next = std::find_if(std::next(sheet), sheets.end(), IsVisible); next != sheets.end()) return *next;
  // A reverse iterator made from `sheet` points at the element before it, so neither search meets
  // the sheet itself. With A visible, B given and C hidden, the result is A.
  const auto before = std::find_if(std::reverse_iterator(sheet), sheets.rend(), IsVisible);
  if (before == sheets.rend()) throw Error("통합 문서에는 보이는 시트가 하나 이상 있어야 합니다");
  return *before;
}

}  // namespace

std::string Sheet::Name() const { return link_.sheet().name; }

void Sheet::SetName(std::string name) const {
  model::Sheet& sheet = link_.sheet();
  if (!IsValidName(name)) throw Error("시트 이름이 올바르지 않습니다: " + name);
  const model::Sheet* namesake = link_.book().FindSheet(name);
  // Finding the sheet itself is no conflict, so a sheet may be given the name it already has.
  if (namesake && namesake != &sheet) throw Error("같은 이름의 시트가 이미 있습니다: " + name);
  sheet.name = std::move(name);
}

int Sheet::Index() const {
  auto& sheets = link_.book().sheets;
  return 1 + static_cast<int>(
                 std::distance(sheets.begin(), std::ranges::find(sheets, link_.sheet().id, &model::Sheet::id)));
}

// The enumeration value is the index into kTypes, so the two must keep the same order.
int Sheet::Type() const { return kTypes.at(static_cast<size_t>(link_.sheet().kind)); }

int Sheet::Visible() const {
  const model::Sheet& sheet = link_.sheet();
  if (IsVisible(sheet)) return kSheetVisible;
  return sheet.visibility == model::Visibility::kHidden ? kSheetHidden : kSheetVeryHidden;
}

void Sheet::Show() const { link_.sheet().visibility = model::Visibility::kVisible; }

void Sheet::Select() const {
  const model::Sheet& sheet = link_.sheet();
  if (!IsVisible(sheet)) throw Error("숨겨진 시트는 선택할 수 없습니다: " + sheet.name);
  Activate(link_.document(), sheet);
}

void Sheet::Delete() const {
  Document& document = link_.document();
  auto& sheets = document.book.sheets;
  const auto sheet = std::ranges::find(sheets, link_.sheet().id, &model::Sheet::id);
  // Asked for even when another sheet is active, because this call is what refuses to delete the
  // last visible sheet.
  const model::Sheet& successor = Successor(sheets, sheet);
  // Must come before the erase, while `sheet` can still be read. The successor lives in a list
  // node of its own, which the erase does not touch.
  if (document.book.active_sheet == sheet->id) Activate(document, successor);
  sheets.erase(sheet);
}

Worksheet Sheet::AsWorksheet() const {
  if (link_.sheet().kind != model::SheetKind::kWorksheet) throw Error("워크시트가 아닙니다: " + Name());
  return Worksheet(link_);
}

Chart Sheet::AsChart() const {
  if (!link_.sheet().chart) throw Error("차트 시트가 아닙니다: " + Name());
  return {link_, std::nullopt};
}

Range Worksheet::Range(const Area& area) const {
  if (!kWholeSheet.Contains(area.first) || !kWholeSheet.Contains(area.last)) throw Error("범위가 시트를 벗어납니다");
  // The corners may be given in any order: from C5 to A2 yields A2:C5.
  const auto [top, bottom] = std::minmax(area.first.row, area.last.row);
  const auto [left, right] = std::minmax(area.first.column, area.last.column);
  return {link_, {{top, left}, {bottom, right}}};
}

// Position 1 is row 0. Position 0 becomes row -1, which Range refuses, so no check is needed here.
Range Worksheet::Rows(int position) const { return Range(Area{{position - 1, 0}, {position - 1, kColumnCount - 1}}); }

Range Worksheet::Columns(int position) const { return Range(Area{{0, position - 1}, {kRowCount - 1, position - 1}}); }

ChartObject Worksheet::ChartObjects(int position) const {
  if (position < 1 || position > std::ssize(link_.sheet().chart_objects)) throw Error("시트에 그 차트가 없습니다");
  return {link_, static_cast<size_t>(position - 1)};
}

std::string Worksheet::FilterCriteria1(int field) const {
  const std::optional<model::AutoFilter>& filter = link_.sheet().auto_filter;
  // Fields count from 1, the keys of the filters from 0.
  if (!filter || !filter->filters.contains(field - 1)) throw Error("그 열에는 자동 필터의 조건이 없습니다");
  const model::FilterCondition& condition = filter->filters.at(field - 1).first;
  // Comparisons count from 1: 6 picks ">=" at index 5. A 0 would wrap round to a huge index, on
  // which at() throws.
  return std::string(kFilterOperators.at(static_cast<size_t>(condition.comparison) - 1)) + EntryOf(condition.operand);
}

model::Value Worksheet::Evaluate(std::string_view formula) const {
  const model::Sheet& sheet = link_.sheet();
  // The active cell is the place from which the formula is parsed and evaluated.
  const formula::Site site = {link_.book(), &sheet, sheet.active_cell};
  std::optional<model::Value> result = formula::Evaluate(*formula::Parse(formula, site), site, link_.document().now);
  if (!result) throw Error("수식을 계산할 수 없습니다: " + std::string(formula));
  return *std::move(result);
}

}  // namespace excel
