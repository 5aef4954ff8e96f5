/*
 * Turns stored column widths and row heights into the digits and points that callers see, and maps
 * between cells and distances on the sheet. A column goes from stored units to whole pixels in the
 * workbook's font, then to digits, then by a fixed scale to points; a row goes straight from twips
 * to points. A Grid copies the sizes when it is built, so the setters build one before and one
 * after a change to re-anchor charts.
 */
#include "excel/model/grid.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "excel/model/error.h"

namespace excel::model {
namespace {

constexpr double kUnitsPerDigit = 256;
constexpr double kWidestColumn = 255;
constexpr double kTallestRow = 409.5;

// How a default font turns digits into pixels.
struct DigitScale {
  double digit;

  // The margins on both sides and the grid line.
  double Padding() const { return 2 * std::ceil(digit / 4) + 1; }
  // Below one digit the padding shrinks along.
  double Pixels(double digits) const {
    // With a digit of 9 pixels the padding is 7, so 8 digits take 8 * 9 + 7 = 79 pixels and half a
    // digit takes 0.5 * 16 = 8. Both formulas give 16 at one digit, so the width does not jump
    // there.
    return std::round(digits < 1 ? digits * (digit + Padding()) : digits * digit + Padding());
  }
  double Digits(double pixels) const {
    const double digits = pixels < digit + Padding() ? pixels / (digit + Padding()) : (pixels - Padding()) / digit;
    return std::round(digits * 100) / 100;
  }
};

constexpr DigitScale kKoreanScale = {9};

// The width of a digit as a share of the font's height. The fonts need not be installed, so the usual ones are listed.
double DigitShare(std::string_view font) {
  for (const std::string_view wide : {"돋움", "굴림", "바탕", "나눔고딕", "Dotum", "Gulim", "Batang", "NanumGothic"}) {
    if (font == wide) return 0.58;
  }
  if (font == "Calibri" || font == "Times New Roman") return 0.49;
  return 0.55;
}

DigitScale ScaleOf(const Book& book) {
  const Font& font = book.styles.front().font;
  // 돋움 at 11 points is 15 pixels high, and 15 * 0.58 rounds to 9. The result is at least 1 because
  // other methods divide by it.
  return {std::max(1.0, std::round(std::round(font.size / kPointsPerPixel) * DigitShare(font.name)))};
}

double DigitsOf(const Book& book, int stored_width) {
  const DigitScale scale = ScaleOf(book);
  return scale.Digits(std::round(stored_width * scale.digit / kUnitsPerDigit));
}

double DefaultColumnWidth(const Book& book, const Sheet& sheet) {
  if (sheet.default_column_width) return DigitsOf(book, *sheet.default_column_width);
  constexpr double kPixelStep = 8;
  const DigitScale scale = ScaleOf(book);
  // With 9 pixels to the digit, a base of 8 digits makes 79 pixels, goes up to 80, and reads as
  // (80 - 7) / 9 = 8.11 digits.
  return scale.Digits(std::ceil(scale.Pixels(sheet.base_column_width) / kPixelStep) * kPixelStep);
}

double ColumnPoints(double digits) { return kKoreanScale.Pixels(digits) * kPointsPerPixel; }

double TwipsToPoints(int twips) { return static_cast<double>(twips) / kTwipsPerPoint; }

double HeightOf(const Sheet& sheet, const Row& row) {
  return row.hidden ? 0 : TwipsToPoints(row.height.value_or(sheet.default_row_height));
}

// Runs `resize`, and anchors anew the charts that do not simply follow their cells.
template <typename Resize>
void KeepPlacements(const Book& book, Sheet& sheet, Resize resize) {
  const auto follows_cells = [](const ChartObject& object) { return object.placement == Placement::kMoveAndSize; };
  if (std::ranges::all_of(sheet.chart_objects, follows_cells)) return resize();
  // The old boxes cannot be had from the sheet once it is resized, so this grid must come first.
  const Grid before(book, sheet);
  resize();
  const Grid after(book, sheet);
  for (ChartObject& object : sheet.chart_objects) KeepPlacement(object, before.BoxOf(object.anchor), after);
}

// Distances are sums of many fractions; callers compare them with exact bounds.
double Tidy(double points) { return std::round(points * 1e6) / 1e6; }

}  // namespace

double ColumnWidth(const Book& book, const Sheet& sheet, int column) {
  const auto found = sheet.columns.find(column);
  if (found == sheet.columns.end()) return DefaultColumnWidth(book, sheet);
  return found->second.hidden ? 0 : DigitsOf(book, found->second.width);
}

int StoredColumnWidth(const Book& book, double digits) {
  const DigitScale scale = ScaleOf(book);
  // At 9 pixels to the digit, 8 digits are stored as 79 * 256 / 9, cut to 2247. DigitsOf gets
  // 78.996 pixels back and rounds them to 79, so the cut does not show.
  return static_cast<int>(scale.Pixels(digits) * kUnitsPerDigit / scale.digit);
}

double RowHeight(const Sheet& sheet, int row) {
  const auto found = sheet.rows.find(row);
  return found == sheet.rows.end() ? TwipsToPoints(sheet.default_row_height) : HeightOf(sheet, found->second);
}

void SetColumnWidth(const Book& book, Sheet& sheet, const Area& area, double digits) {
  // Written as a negation so that NaN is refused too, and placed before any change to the sheet.
  if (!(digits >= 0 && digits <= kWidestColumn)) throw Error("열 너비는 0과 255 사이여야 합니다");
  KeepPlacements(book, sheet, [&] {
    for (int index = area.first.column; index <= area.last.column; ++index) {
      Column& column = sheet.columns[index];
      column.hidden = digits == 0;
      if (!column.hidden) column.width = StoredColumnWidth(book, digits);
    }
  });
}

void SetRowHeight(const Book& book, Sheet& sheet, const Area& area, double points) {
  if (!(points >= 0 && points <= kTallestRow)) throw Error("행 높이는 0과 409 사이여야 합니다");
  KeepPlacements(book, sheet, [&] {
    for (int index = area.first.row; index <= area.last.row; ++index) {
      Row& row = sheet.rows[index];
      row.hidden = points == 0;
      if (row.hidden) continue;
      row.height = static_cast<int>(std::lround(points * kTwipsPerPoint));
      row.custom_height = true;
    }
  });
}

void Grid::Ruler::SetSize(int index, double size) {
  if (size == usual_size_ || index < 0 || index >= count_) return;
  // The last run has the usual size and covers all that follows the last index set. With a usual
  // size of 10, setting index 2 to 30 gives runs that start at 0, 20 and 50; setting index 3 next
  // replaces the one at 50. The start is read before the pop, which empties the list at index 0.
  const double start = Distance({index, 0});
  if (runs_.back().first == index) runs_.pop_back();
  runs_.push_back({index, start, size});
  runs_.push_back({index + 1, start + size, usual_size_});
}

double Grid::Ruler::Distance(Place place) const {
  const int index = std::clamp(place.index, 0, count_);
  const Run& run =
      index >= runs_.back().first ? runs_.back() : *std::prev(std::ranges::upper_bound(runs_, index, {}, &Run::first));
  return Tidy(run.start + (index - run.first + std::clamp(place.fraction, 0.0, 1.0)) * run.size);
}

Grid::Ruler::Place Grid::Ruler::PlaceAt(double distance) const {
  distance = std::max(0.0, Tidy(distance));
  // A run of size 0 shares its start with the run after it, and the search takes the last of them,
  // so the edge at a hidden column belongs to the next one that shows. In the example of SetSize,
  // 35 lies (35 - 20) / 30 = 0.5 into index 2.
  const Run& run = *std::prev(std::ranges::upper_bound(runs_, distance, {}, &Run::start));
  const double steps = run.size > 0 ? (distance - run.start) / run.size : 0;
  if (run.first + steps >= count_) return {count_ - 1, 1};
  return {run.first + static_cast<int>(steps), steps - std::floor(steps)};
}

Grid::Grid(const Book& book, const Sheet& sheet)
    : columns_(kColumnCount, ColumnPoints(DefaultColumnWidth(book, sheet))),
      rows_(kRowCount, TwipsToPoints(sheet.default_row_height)) {
  // A std::map yields its keys in rising order, as SetSize requires.
  for (const auto& [index, column] : sheet.columns)
    columns_.SetSize(index, ColumnPoints(ColumnWidth(book, sheet, index)));
  for (const auto& [index, row] : sheet.rows) rows_.SetSize(index, HeightOf(sheet, row));
}

Box Grid::BoxOf(const Area& area) const { return BoxOf(Anchor{{area.first, 0, 0}, {area.last, 1, 1}}); }

Box Grid::BoxOf(const Anchor& anchor) const {
  const auto& [first, last] = anchor;
  const double left = columns_.Distance({first.cell.column, first.across});
  const double top = rows_.Distance({first.cell.row, first.down});
  return {left, top, std::max(0.0, Tidy(columns_.Distance({last.cell.column, last.across}) - left)),
          std::max(0.0, Tidy(rows_.Distance({last.cell.row, last.down}) - top))};
}

Anchor Grid::AnchorOf(const Box& box) const {
  return {PointAt(box.left, box.top), PointAt(box.left + box.width, box.top + box.height)};
}

GridPoint Grid::PointAt(double left, double top) const {
  const Ruler::Place column = columns_.PlaceAt(left);
  const Ruler::Place row = rows_.PlaceAt(top);
  return {{row.index, column.index}, column.fraction, row.fraction};
}

void KeepPlacement(ChartObject& object, const Box& old, const Grid& grid) {
  if (object.placement == Placement::kMoveAndSize) return;
  // With kMove the corner follows the cells, otherwise it stays, and the size is the old one in
  // both cases. If columns to the left grow by 30 points, a kMove chart at 100 goes to 130.
  const Box corner = object.placement == Placement::kMove ? grid.BoxOf(object.anchor) : old;
  object.anchor = grid.AnchorOf({corner.left, corner.top, old.width, old.height});
}

}  // namespace excel::model
