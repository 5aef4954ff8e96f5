/*
 * Judges the candidate's formulas by searching their text for the tokens of a list and by
 * comparing the displayed results. SplitTokens cuts the list at semicolons, and the two range
 * checks differ in whether all tokens or just one must be found.
 */
#include "checks/cells/functions.h"

#include <algorithm>

#include "excel/model/text.h"

namespace checks {
namespace {

using excel::Contains;
using excel::UpperCase;

// The parenthesis keeps a name from matching the start of a longer one: "RANK(" is not in
// "RANKX(".
std::string Call(std::string_view function) { return UpperCase(function) + "("; }

// Such tokens are searched for without a parenthesis, for example "&" or "0.5". A one-letter name
// falls under this too.
bool IsOperatorOrNumber(std::string_view token) {
  return excel::ToUtf32(token).size() == 1 || token.find_first_not_of("0123456789.+-") == std::string_view::npos;
}

bool ResultsDiffer(const CellPair& cells) {
  return cells.DifferIn([](const excel::Range& cell) { return excel::Trimmed(cell.Text()); });
}

}  // namespace

std::vector<std::string> SplitTokens(std::string_view text, char delimiter) {
  std::vector<std::string> tokens;
  for (size_t start = 0; (start = text.find_first_not_of(delimiter, start)) != std::string_view::npos;) {
    // For the last token find returns npos, and substr clips the huge length to the rest:
    // "RANK;;&" gives "RANK" and "&".
    tokens.emplace_back(text.substr(start, text.find(delimiter, start) - start));
    start += tokens.back().size();
  }
  return tokens;
}

MismatchList ListAllFunctionsMismatches(WorkbookPair& books, Area range, std::string_view functions) {
  const std::vector<std::string> tokens = SplitTokens(functions, ';');
  const auto wrong = [&](const CellPair& cells) {
    // A result where the key shows nothing is wrong whatever its formula.
    if (cells.key.Text().empty() && !cells.user.Text().empty()) return true;
    const std::string formula = UpperCase(cells.user.FormulaR1C1());
    const auto used = [&](const std::string& token) {
      return Contains(formula, IsOperatorOrNumber(token) ? UpperCase(token) : Call(token));
    };
    // With an empty list all_of holds, so just a formula with the right result is demanded.
    return !Contains(formula, "=") || !std::ranges::all_of(tokens, used) || ResultsDiffer(cells);
  };
  return ListCells(books, range, wrong, OnFailure::kThrow);
}

MismatchList ListAnyFunctionMismatches(WorkbookPair& books, Area range, std::string_view functions) {
  const std::vector<std::string> tokens = SplitTokens(functions, ';');
  return ListCells(books, range, [&](const CellPair& cells) {
    const std::string formula = cells.user.FormulaR1C1();
    const auto used = [&](const std::string& token) { return Contains(formula, Call(token)); };
    // With an empty list none_of holds, so every cell is listed.
    return !Contains(formula, "=") || std::ranges::none_of(tokens, used) || ResultsDiffer(cells);
  });
}

}  // namespace checks
