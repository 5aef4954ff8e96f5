/*
 * Reads a formula's text from front to back and turns its pieces into model values and references.
 * rest_ is the part still unread, while whole_ stays complete for the error message. Where a piece
 * may turn out to be something else, the code reads ahead in a copy and assigns it back only on
 * success. Cell references go through TakeEnd and TakeCoordinate, which store relative positions
 * as distances from the site's cell.
 */
#include "excel/formula/scanner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "excel/formula/references.h"
#include "excel/formula/spelling.h"
#include "excel/model/error.h"
#include "excel/model/text.h"

namespace excel::formula {
namespace {

using model::Coordinate;
using model::ErrorCode;
using model::Reference;
using model::Value;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r'; }
// Bytes from 0x80 up count as letters, which keeps names in UTF-8 whole in any script. The cast
// matters because a plain char may be signed, and such bytes would then be negative.
bool StartsWord(char c) { return IsLetter(c) || c == '_' || c == '\\' || static_cast<unsigned char>(c) >= 0x80; }
bool IsInWord(char c) { return StartsWord(c) || IsDigit(c) || c == '.' || c == '?'; }

// As Excel does, turns "B3:A1" into "A1:B3".
void PutInOrder(Reference& area, CellAddress origin) {
  // Compares resolved positions, because a relative distance and an absolute index cannot be
  // compared as stored. Rows and columns are swapped separately and take their "$" along:
  // "$B1:A$3" becomes "A1:$B$3".
  const CellAddress first = Resolve(area.first, origin);
  const CellAddress last = Resolve(area.last, origin);
  if (first.row > last.row) std::swap(area.first.row, area.last.row);
  if (first.column > last.column) std::swap(area.first.column, area.last.column);
}

}  // namespace

void Scanner::Refuse() const { throw Error("수식이 올바르지 않습니다: " + std::string(whole_)); }

bool Scanner::SeesReference() const {
  return !AtEnd() && (IsInWord(rest_.front()) || Sees("$") || Sees("'") || Sees("(") || Sees("#REF!"));
}

bool Scanner::Take(std::string_view symbol) {
  if (!EqualsIgnoringCase(rest_.substr(0, symbol.size()), symbol)) return false;
  rest_.remove_prefix(symbol.size());
  return true;
}

void Scanner::Expect(std::string_view symbol) {
  if (!Take(symbol)) Refuse();
}

std::vector<model::Spacing> Scanner::TakeBlanks() {
  std::vector<model::Spacing> blanks;
  for (const char blank : TakeWhile(IsBlank)) {
    // Dropped, so that a carriage return with a line feed counts as one line break.
    if (blank == '\r') continue;
    const bool line_break = blank == '\n';
    // A new run starts when the kind of blank changes and also when the count is full: 300 spaces
    // become runs of 255 and 45.
    if (blanks.empty() || blanks.back().line_breaks != line_break ||
        blanks.back().count == std::numeric_limits<uint8_t>::max()) {
      blanks.push_back({.line_breaks = line_break, .count = 0});
    }
    ++blanks.back().count;
  }
  return blanks;
}

std::optional<Value> Scanner::TakeConstant() {
  if (Sees("\"")) return Value(TakeQuoted('"'));
  for (const ErrorCode error : kErrorCodes) {
    if (Take(ErrorText(error))) return Value(error);
  }
  Scanner ahead = *this;
  const std::string word = UpperCase(ahead.TakeWord());
  // "TRUE(" is left alone as a function call. TakeNumber still starts at the old position, since
  // only the copy has moved.
  if ((word != "TRUE" && word != "FALSE") || ahead.Sees("(")) return TakeNumber();
  *this = ahead;
  return Value(word == "TRUE");
}

std::shared_ptr<const model::SheetSpan> Scanner::TakeSheets() {
  Scanner ahead = *this;
  if (ahead.Take("#REF!")) {
    // "#REF!B2" has a lost sheet, but in "#REF!+1" the same text is an error value and must stay
    // unread here.
    if (!ahead.SeesReference()) return nullptr;
    *this = ahead;
    return std::make_shared<const model::SheetSpan>();
  }
  const std::string names = ahead.TakeSheetNames();
  // Without the "!" the word is no sheet, so nothing is taken and an unknown name does not throw.
  if (names.empty() || !ahead.Take("!")) return nullptr;
  const size_t colon = names.find(':');
  const model::Sheet* first = site_->book.FindSheet(names.substr(0, colon));
  const model::Sheet* last = colon == std::string::npos ? first : site_->book.FindSheet(names.substr(colon + 1));
  if (!first || !last) throw Error("수식이 없는 시트를 참조합니다: " + names);
  *this = ahead;
  return std::make_shared<const model::SheetSpan>(model::SheetSpan{first->id, last->id});
}

std::optional<Reference> Scanner::TakeCells() {
  Scanner ahead = *this;
  const std::optional<End> first = ahead.TakeEnd();
  if (!first) return std::nullopt;
  // The way back for text like "A1:C". Its ends differ in kind, as only one has a row, so A1 is
  // taken as a cell and ":C" stays unread.
  const Scanner after_first = ahead;
  const std::optional<End> last = ahead.Take(":") ? ahead.TakeEnd() : std::nullopt;
  if (last && !first->row == !last->row && !first->column == !last->column) {
    *this = ahead;
    Reference area{
        Reference::Shape::kArea,
        {first->row.value_or(Coordinate{0}), first->column.value_or(Coordinate{0})},
        {last->row.value_or(Coordinate{kRowCount - 1}), last->column.value_or(Coordinate{kColumnCount - 1})}};
    PutInOrder(area, site_->cell);
    return area;
  }
  // A lone "A" or "3" is no cell, but may be a name or a number.
  if (!first->row || !first->column) return std::nullopt;
  *this = after_first;
  const model::Corner cell{*first->row, *first->column};
  return Reference{Reference::Shape::kCell, cell, cell};
}

std::string_view Scanner::TakeWord() { return !AtEnd() && StartsWord(rest_.front()) ? TakeWhile(IsInWord) : ""; }

std::optional<Scanner::End> Scanner::TakeEnd() {
  End end;
  end.column = TakeCoordinate(false);
  end.row = TakeCoordinate(true);
  // Turns down what belongs to something longer, such as "A1(", "A1!" or "A1_x". By then rest_ has
  // moved, so this must run on a copy, as in TakeCells.
  const bool is_part_of_word = (!AtEnd() && IsInWord(rest_.front())) || Sees("(") || Sees("!");
  return is_part_of_word || (!end.row && !end.column) ? std::nullopt : std::optional(end);
}

std::optional<Coordinate> Scanner::TakeCoordinate(bool is_row) {
  Scanner ahead = *this;
  const bool relative = !ahead.Take("$");
  const std::optional<int> index =
      is_row ? RowOfDigits(ahead.TakeWhile(IsDigit)) : ColumnOfLetters(ahead.TakeWhile(IsLetter));
  if (!index) return std::nullopt;
  *this = ahead;
  const int origin = is_row ? site_->cell.row : site_->cell.column;
  // In a formula at row index 6, "5" means index 4 and is stored as -2, while "$5" is stored as 4.
  return Coordinate{*index - (relative ? origin : 0), relative};
}

std::optional<Value> Scanner::TakeNumber() {
  // std::from_chars would also accept a minus sign, "inf" and "nan"; this check keeps them out. A
  // lone "." passes it and is refused below.
  if (AtEnd() || !(IsDigit(rest_.front()) || Sees("."))) return std::nullopt;
  double number = 0;
  const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
  if (failure != std::errc()) Refuse();
  rest_.remove_prefix(end - rest_.data());
  return Value(number);
}

std::string Scanner::TakeQuoted(char quote) {
  std::string text;
  while (true) {
    // Searches behind the opening quote, which must be at the front. A doubled quote stands for
    // one: the second of the pair is added to the text and then serves as the opening quote of the
    // next round.
    const size_t end = rest_.find(quote, 1);
    if (end == std::string_view::npos) Refuse();
    text += rest_.substr(1, end - 1);
    rest_.remove_prefix(end + 1);
    if (!rest_.starts_with(quote)) return text;
    text += quote;
  }
}

// One name, or two with a colon between them.
std::string Scanner::TakeSheetNames() {
  if (Sees("'")) return TakeQuoted('\'');
  // May start with a digit, unlike TakeWord, so a sheet called 2024 is read without quotes.
  std::string names(TakeWhile(IsInWord));
  // In "A1:Sheet2!B2" the colon is an operator.
  if (Sees(":") && site_->book.FindSheet(names) && Take(":")) names.append(":").append(TakeWhile(IsInWord));
  return names;
}

std::string_view Scanner::TakeWhile(bool (*belongs)(char)) {
  const std::string_view taken = rest_.substr(0, std::ranges::find_if_not(rest_, belongs) - rest_.begin());
  rest_.remove_prefix(taken.size());
  return taken;
}

}  // namespace excel::formula
