/*
 * Compares cell comments and phonetic guides between the two workbooks. Comment checks look at one
 * cell and answer yes or no, while the phonetic checks walk a range through ListDiffering and
 * return the cells that differ.
 */
#include "checks/charts_sheets/annotations.h"

#include <algorithm>

#include "excel/model/text.h"

namespace checks {
namespace {

// Lines are joined without a blank, so "a\nb" becomes "ab".
std::string OnOneLine(std::string_view text) { return excel::Trimmed(excel::ReplaceAll(text, "\n", "")); }

// Drops all up to the first colon and the character after it, normally a line feed.
std::string WithoutAuthor(std::string_view comment) {
  const size_t colon = excel::ToUtf32(comment).find(U':');
  const std::u32string text = excel::ToUtf32(excel::Trimmed(comment));
  // For "User:\nHi" the colon is at 4 and the text from 6 on is "Hi". The cap matters for a text
  // that ends in its colon, because substr throws past the end.
  return excel::ToUtf8(text.substr(colon == std::u32string::npos ? 0 : std::min(colon + 2, text.size())));
}

// The member pointer selects the property. A failed read on either side answers no.
bool CommentsAgree(const WorkbookPair& books, CellAddress cell, bool (excel::Comment::*property)() const) {
  const auto read = [&](const excel::Worksheet& sheet) { return (sheet.Range(cell).Comment().*property)(); };
  return HoldsWithoutFailure([&] { return read(books.KeySheet) == read(books.UserSheet); });
}

}  // namespace

bool CheckCommentText(WorkbookPair& books, CellAddress cell) {
  return HoldsWithoutFailure([&] {
    const std::string user = books.UserSheet.Range(cell).Comment().Text();
    const std::string key = OnOneLine(books.KeySheet.Range(cell).Comment().Text());
    // The uncut text is tried as well, since a comment such as "Note: x" without an author would
    // otherwise lose its own beginning.
    return key == OnOneLine(WithoutAuthor(user)) || key == OnOneLine(user);
  });
}

bool CheckCommentVisible(WorkbookPair& books, CellAddress cell) {
  return CommentsAgree(books, cell, &excel::Comment::Visible);
}

bool CheckCommentAutoSize(WorkbookPair& books, CellAddress cell) {
  return CommentsAgree(books, cell, &excel::Comment::AutoSize);
}

MismatchList ListPhoneticTextMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, [](const excel::Range& cell) { return cell.PhoneticText(1); });
}

MismatchList ListPhoneticVisibleMismatches(WorkbookPair& books, Area range) {
  return ListDiffering(books, range, &excel::Range::PhoneticVisible);
}

}  // namespace checks
