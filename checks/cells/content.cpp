/*
 * Compares what cells show and hold in the answer key and in the candidate's workbook. The range
 * checks hand ListCells a predicate that picks cells for the list, while the checks of one cell or
 * one name return a bool. Failures are settled in two directions: HoldsOrFails counts a failed
 * read as a difference, HoldsWithoutFailure as no agreement or no excuse.
 */
#include "checks/cells/content.h"

#include <algorithm>

#include "excel/model/text.h"

namespace checks {
namespace {

using excel::Trimmed;

// Excel's versions spell the label of a grand total with and without the blank.
std::string WithOneGrandTotalSpelling(std::string_view text) { return excel::ReplaceAll(text, "총 합계", "총합계"); }

// Number formats show a zero in many ways ("0", "-", nothing), and the exam accepts them all.
bool HasZeroExcuse(const CellPair& cells) {
  return HoldsWithoutFailure([&] {
    // A text that reads as a number is still text, and is never excused.
    const std::optional<double> key = cells.key.TypedNumber();
    const std::optional<double> user = cells.user.TypedNumber();
    // Both entries must be numbers, but a single zero is enough: 0 against 5 is excused, 0 against
    // a text is not.
    return key && user && (*key == 0 || *user == 0);
  });
}

bool IsBoldOrPartlyBold(const excel::Range& cell) {
  // A partly bold cell gives an empty optional, which is unequal to false and so counts as bold.
  return HoldsWithoutFailure([&] { return cell.Font().Bold() != false; });
}

bool IsEntryExamined(const WorkbookPair& books, const excel::Range& key) {
  return HoldsOrFails([&] {
    const std::string entry = key.FormulaR1C1();
    return !entry.starts_with('=') || books.KeySheet.Index() == 1 || excel::Contains(entry, "TABLE");
  });
}

// Whether `part` cuts the same out of the characters that the cell shows in the two workbooks.
template <typename Part>
bool TextPartsAgree(const WorkbookPair& books, CellAddress cell, Part part) {
  // In UTF-32 one element is one code point, so a Hangul syllable is never cut apart.
  const auto part_on = [&](const excel::Worksheet& sheet) { return part(excel::ToUtf32(sheet.Range(cell).Text())); };
  return HoldsWithoutFailure([&] { return part_on(books.KeySheet) == part_on(books.UserSheet); });
}

}  // namespace

MismatchList ListCellTextMismatches(WorkbookPair& books, Area range, TextOptions options) {
  const auto text = [&](const excel::Range& cell) {
    return options.ignoreSpaces ? excel::ReplaceAll(cell.Text(), " ", "") : WithOneGrandTotalSpelling(cell.Text());
  };
  return ListCells(books, range, [&](const CellPair& cells) {
    // The excuses stand after the comparison, so they are looked up only for a cell that differs
    // or could not be read.
    return HoldsOrFails([&] { return cells.DifferIn(text); }) && !(options.ignoreSpaces && HasZeroExcuse(cells)) &&
           !(options.skipKeyBold && IsBoldOrPartlyBold(cells.key));
  });
}

MismatchList ListCellEntryMismatches(WorkbookPair& books, Area range, bool skipKeyBold) {
  const auto entry = [](const excel::Range& cell) { return Trimmed(WithOneGrandTotalSpelling(cell.FormulaR1C1())); };
  return ListCells(books, range, [&](const CellPair& cells) {
    return IsEntryExamined(books, cells.key) && HoldsOrFails([&] { return cells.DifferIn(entry); }) &&
           !(skipKeyBold && IsBoldOrPartlyBold(cells.key));
  });
}

float CountFilledCells(WorkbookPair& books, Area range) {
  // This predicate picks filled cells instead of mismatches, which makes the length of the list
  // the count.
  const auto filled = [](const CellPair& cells) { return !Trimmed(cells.key.Text()).empty(); };
  return static_cast<float>(ListCells(books, range, filled).cells.size());
}

bool CheckTextEndChars(WorkbookPair& books, CellAddress cell) {
  return TextPartsAgree(books, cell, [](const std::u32string& text) {
    // front() and back() need at least one character, hence the test. A single "A" becomes "AA".
    return text.empty() ? text : std::u32string{text.front(), text.back()};
  });
}

bool CheckTextPart(WorkbookPair& books, CellAddress cell, int start, int length) {
  return start >= 1 && length >= 0 && TextPartsAgree(books, cell, [&](const std::u32string& text) {
           // substr throws when it starts past the end, so the start is capped: "AB" with start 5
           // gives an empty part.
           return text.substr(std::min<size_t>(start - 1, text.size()), length);
         });
}

bool CheckDefinedName(WorkbookPair& books, std::string_view name) {
  return HoldsWithoutFailure([&] {
    for (const excel::DefinedName& defined : books.UserApp.Names()) {
      if (Trimmed(defined.Name()) == name) {
        // The first name that matches decides; later ones are not looked at.
        return Trimmed(defined.RefersToR1C1()) == Trimmed(books.KeyApp.Names(name).RefersToR1C1());
      }
    }
    return false;
  });
}

}  // namespace checks
