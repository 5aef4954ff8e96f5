#pragma once

#include <gtest/gtest.h>

#include "checks/mismatch_list.h"
#include "checks/workbook_pair.h"
#include "tests/support/workbooks/edits.h"

namespace checks {

using namespace test;

inline WorkbookPair OpenBooks(model::Book key, model::Book user) {
  WorkbookPair books;
  books.KeyApp.Open(std::move(key));
  books.UserApp.Open(std::move(user));
  return books;
}

// Two workbooks with the sheets 표 and 둘째, bound to the first.
inline WorkbookPair Pair(const Edits& key, const Edits& user) {
  WorkbookPair books = OpenBooks(MakeBook({"표", "둘째"}, key), MakeBook({"표", "둘째"}, user));
  books.BindWorksheet(1);
  return books;
}

template <typename Answer>
struct Case {
  std::string what;
  Edits key;
  Edits user;
  Answer answer;
};

// Runs the check on each case, whose edits follow those that both workbooks share.
template <typename Check, typename... Arguments>
void ExpectAnswers(const Edits& shared, const std::vector<Case<bool>>& cases, Check check, Arguments... arguments) {
  for (const auto& [what, key, user, answer] : cases) {
    WorkbookPair books = Pair(shared + key, shared + user);
    EXPECT_EQ(check(books, arguments...), answer) << what;
  }
}

template <typename Check, typename... Arguments>
void ExpectLists(const Edits& shared, const std::vector<Case<std::string>>& cases, Check check, std::string_view range,
                 Arguments... arguments) {
  for (const auto& [what, key, user, answer] : cases) {
    WorkbookPair books = Pair(shared + key, shared + user);
    EXPECT_EQ(check(books, excel::ParseArea(range), arguments...).Text(), answer) << what;
  }
}

// A text of two characters, the second of which has a font of its own.
inline model::Value PartlyIn(const model::Font& font) {
  return model::Value(model::RichText{"가나", {{1, std::make_shared<model::Font>(font)}}});
}

}  // namespace checks
