#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/formula/site.h"

namespace excel::formula {

// Takes the words of a formula in A1 notation off the front of its text. What does not come next is left alone and
// answered with nothing; what starts well and goes wrong throws. A copy reads on by itself.
class Scanner {
 public:
  Scanner(std::string_view text, const Site& site) : whole_(text), rest_(text), site_(&site) {}

  [[noreturn]] void Refuse() const;

  bool AtEnd() const { return rest_.empty(); }
  bool Sees(std::string_view symbol) const { return rest_.starts_with(symbol); }
  // Whether a reference, a name, a function or a parenthesis may start here.
  bool SeesReference() const;
  // The letter case does not count.
  bool Take(std::string_view symbol);
  void Expect(std::string_view symbol);

  std::vector<model::Spacing> TakeBlanks();
  // A number without a sign, a text, a truth value or an error.
  std::optional<model::Value> TakeConstant();
  // "Sheet1!", "'a b:c'!" or the "#REF!" of a lost sheet. An unknown sheet throws.
  std::shared_ptr<const model::SheetSpan> TakeSheets();
  // "B2", "$B$2:C3", "A:C" or "1:3".
  std::optional<model::Reference> TakeCells();
  // The name of a function or a defined name.
  std::string_view TakeWord();

 private:
  // One end of a reference, which lacks the row for whole columns and the column for whole rows.
  struct End {
    std::optional<model::Coordinate> row;
    std::optional<model::Coordinate> column;
  };

  std::optional<End> TakeEnd();
  std::optional<model::Coordinate> TakeCoordinate(bool is_row);
  std::optional<model::Value> TakeNumber();
  std::string TakeQuoted(char quote);
  std::string TakeSheetNames();
  std::string_view TakeWhile(bool (*belongs)(char));

  std::string_view whole_;
  std::string_view rest_;
  const Site* site_;
};

}  // namespace excel::formula
