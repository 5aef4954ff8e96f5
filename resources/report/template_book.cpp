/*
 * Builds the report's template workbook in code: one sheet with a title block, a score table with
 * verdict and chart, and a header for the list of deductions. ReportTemplate sets the measures and
 * the base font first, then lets each Add function place its block through Form, which takes
 * addresses in A1 notation. The blocks share fixed cells: the verdict, its colors and the total
 * depend on column F of the score table, and so does the chart. A last recalculation gives the
 * formulas their results.
 */
#include "resources/report/template_book.h"

#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "excel/formula/calculate.h"
#include "excel/formula/parse.h"

namespace resources {
namespace {

using namespace excel::model;
using excel::Area;
using excel::CellAddress;
using excel::ParseArea;
using excel::ParseCellAddress;

// Widths are stored in 1/256 of a digit: 1.55 becomes 396.8, rounded to 397.
constexpr double kUnitsPerDigit = 256;
constexpr double kCentimetresPerInch = 2.54;

// From column A and from row 1 on.
constexpr std::array kColumnWidths = {1.55, 1.55, 7.11, 8.33, 9.55, 8.66, 45.89, 1.66};
constexpr double kFurtherColumnWidth = 8.89;
// In points, for rows 1 to 22, which is where the last frame ends; the low rows are gaps between
// and inside the blocks.
constexpr std::array kRowHeights = {15.0, 15.0, 15.0, 15.0, 5.1, 9.95, 15.0, 4.5, 20.1, 20.1, 20.1,
                                    20.1, 20.1, 20.1, 9.95, 5.1, 9.95, 15.0, 5.1, 15.0, 15.0, 15.0};

constexpr ColorIndex kRed = 3;
constexpr ColorIndex kGreen = 10;
constexpr ColorIndex kGray = 16;
constexpr ColorIndex kLightTurquoise = 34;
constexpr ColorIndex kLightYellow = 36;

const Font kTextFont = {.name = "굴림", .size = 9};
const Font kScoreFont = {.name = "Tahoma", .size = 9};
const Font kChartTextFont = {.name = "굴림", .size = 8};

using Look = std::function<void(CellStyle&)>;

void Bold(CellStyle& style) { style.font.bold = true; }
void Centred(CellStyle& style) { style.horizontal = HorizontalAlignment::kCenter; }
void Wrapped(CellStyle& style) { style.wrap_text = true; }
// Draws all four sides of each cell, unlike Form::Frame, which draws only around the area.
void Ruled(CellStyle& style) { style.left = style.top = style.right = style.bottom = {LineStyle::kThin}; }
void InPoints(CellStyle& style) { style.number_format = R"(#,##0.00"점")"; }
Look InFont(const Font& font) {
  // Replaces the whole font, bold included, so it has to come before Bold. The font is captured by
  // value and may outlive the argument.
  return [font](CellStyle& style) { style.font = font; };
}
Look Shaded(ColorIndex color) {
  return [color](CellStyle& style) { style.fill = {Fill::kSolid, color}; };
}

// The sheet in the making, addressed in A1 notation.
struct Form {
  // Relative references count from `cell`; the default is A1, which makes no difference to
  // absolute ones.
  FormulaPtr Parse(std::string_view formula, CellAddress cell = {}) const {
    return excel::formula::Parse(formula, {book, &sheet, cell});
  }

  // Texts or formulas, from that cell on to the right. An empty one leaves its cell out.
  void Put(std::string_view first_cell, std::initializer_list<std::string_view> entries) const {
    CellAddress cell = ParseCellAddress(first_cell);
    for (const std::string_view entry : entries) {
      if (entry.starts_with('=')) {
        sheet.CellAt(cell).formula = Parse(entry, cell);
      } else if (!entry.empty()) {
        sheet.CellAt(cell).value = Value(std::string(entry));
      }
      // Moves on after an empty entry too, so {"항목", "", "배점"} from C9 fills C9 and E9.
      ++cell.column;
    }
  }

  void Style(std::string_view area, std::initializer_list<Look> looks) const {
    // The looks build on the style that each cell has already, in the order given, so a later one
    // wins where two set the same thing.
    book.Restyle(sheet, ParseArea(area), [&](CellStyle& style) {
      for (const Look& look : looks) look(style);
    });
  }

  void Merge(std::string_view area) const { sheet.merges.push_back(ParseArea(area)); }

  void Frame(std::string_view area) const {
    const auto draw = [this](const Area& edge, Line CellStyle::*side) {
      book.Restyle(sheet, edge, [side](CellStyle& style) { style.*side = {LineStyle::kThin, kGray}; });
    };
    const auto [first, last] = ParseArea(area);
    // For "B2:H4" the left edge is B2:B4 and the top edge B2:H2. Corner cells lie on two edges and
    // get a line from each.
    draw({first, {last.row, first.column}}, &CellStyle::left);
    draw({first, {first.row, last.column}}, &CellStyle::top);
    draw({{first.row, last.column}, last}, &CellStyle::right);
    draw({{last.row, first.column}, last}, &CellStyle::bottom);
  }

  Book& book;
  Sheet& sheet;
};

int Rounded(double number) { return static_cast<int>(std::lround(number)); }

void SetMeasures(Sheet& sheet) {
  for (int column = 0; const double width : kColumnWidths) sheet.columns[column++] = {Rounded(width * kUnitsPerDigit)};
  sheet.default_column_width = Rounded(kFurtherColumnWidth * kUnitsPerDigit);
  for (int row = 0; const double height : kRowHeights) {
    // Excel keeps heights in twips, 20 to the point, so 15 points become 300. The custom mark
    // keeps the height from being fitted to the text.
    sheet.rows[row++] = {.height = Rounded(height * kTwipsPerPoint), .custom_height = true};
  }
  // Page margins are held in inches: 0.7 cm is about 0.28.
  sheet.page = {.left_margin = 0.7 / kCentimetresPerInch,
                .right_margin = 0.7 / kCentimetresPerInch,
                .top_margin = 1.3 / kCentimetresPerInch,
                .bottom_margin = 1.3 / kCentimetresPerInch,
                .footer = "&P페이지"};
}

void AddTitleBlock(const Form& form) {
  form.Frame("B2:H4");
  form.Put("C3", {"■  등급  : ", "컴퓨터 활용능력 3급", "", "■ 문제유형 :", "기초다지기05회"});
  form.Style("C3:G3", {Bold});
}

void AddScoreTable(const Form& form) {
  form.Frame("B6:H15");
  form.Put("C7", {"▶ 항목별 채점 결과"});
  form.Put("C9", {"항목", "", "배점", "채점"});
  form.Put("C10", {"문제 1", " 기본작업", "40점"});
  form.Put("C11", {"문제 2", " 계산작업", "40점"});
  form.Put("C12", {"문제 3", " 기타작업", "20점"});
  // The verdict stands in C14 and the total in F14. The sum runs on to the empty row 13, as the
  // chart's ranges do. With no scores yet the total is 0, so the verdict reads "불합격".
  form.Put("C14", {R"(=IF(F14>=70," 합 격","불합격"))", "", "", "=SUM(F10:F13)"});
  form.Merge("C9:D9");
  form.Merge("C14:E14");

  form.Style("C7", {Bold});
  form.Style("C9:F14", {Ruled, Centred});
  form.Style("C9:F9", {Shaded(kLightTurquoise)});
  // Must come before the bold of F14 below, which a new font would undo.
  form.Style("F10:F14", {InFont(kScoreFont)});
  form.Style("F10:F12", {InPoints});
  form.Style("C14:F14", {Shaded(kLightYellow)});
  form.Style("F14", {InPoints, Bold});
}

void AddVerdictColors(const Form& form) {
  const auto rule = [&](std::string_view condition, ColorIndex color) {
    return ConditionalRule{
        .type = RuleType::kExpression, .formula1 = form.Parse(condition), .bold = true, .font_color = color};
  };
  // The two conditions exclude each other, and exactly 70 counts as a pass, as in the verdict's
  // own formula. The absolute references make every cell of the merged area look at F14.
  form.sheet.conditional_formats = {{{ParseArea("C14:E14")}, {rule("$F$14>=70", kGreen), rule("$F$14<70", kRed)}}};
}

void AddScoreChart(const Form& form) {
  // The formulas name the sheet, so they must change along with the name given in ReportTemplate.
  // The axis ends at 40, the most points that one row can have.
  const Chart chart = {
      .series = {{.categories = {form.Parse("채점결과!$D$10:$D$13")}, .values = {form.Parse("채점결과!$F$10:$F$13")}}},
      .legend = std::nullopt,
      .category_axis = {.tick_font = kChartTextFont},
      // Fixed, so that the columns of two reports can be compared at a glance.
      .value_axis = {.minimum = 0, .maximum = 40, .major_unit = 10, .gridlines = true, .tick_font = kChartTextFont}};
  form.sheet.chart_objects = {{chart, {{.cell = ParseCellAddress("G9"), .across = 0.03}, {ParseCellAddress("H15")}}}};
}

// The rows that are inserted below the header take its format, so it is not bold, and wraps what is long.
void AddDeductionTable(const Form& form) {
  form.Frame("B17:H22");
  form.Put("C18", {"▶ 항목별 채점 결과 감점 내역"});
  form.Put("C20", {"항목", "", "감점점수", "오류내용"});
  form.Merge("C20:D20");
  form.Merge("F20:G20");
  form.Merge("B22:H22");

  form.Style("C18", {Bold});
  // Only the header in row 20 gets lines and shading; no rows for deductions are laid out here.
  form.Style("C20:G20", {Ruled, Centred, Wrapped, Shaded(kLightTurquoise)});
}

}  // namespace

Book ReportTemplate() {
  Book book;
  // Form holds references, so its const methods still change the book and the sheet.
  const Form form = {book, book.AddSheet("채점결과")};
  book.active_sheet = form.sheet.id;
  SetMeasures(form.sheet);
  // Comes before the blocks: it replaces the font of the whole area, and would wipe out their bold
  // type and the scores' own font if it ran later.
  form.Style("B2:H22", {InFont(kTextFont)});
  AddTitleBlock(form);
  AddScoreTable(form);
  AddVerdictColors(form);
  AddScoreChart(form);
  AddDeductionTable(form);
  // Runs once all formulas are in place, so that the book carries their results.
  excel::formula::RecalculateAll(book, excel::CurrentLocalTime());
  return book;
}

}  // namespace resources
