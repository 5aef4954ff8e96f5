/*
 * Tests how cell comments and phonetic guides in a key workbook are compared with those in a
 * user's workbook. A case holds its name, the edits to the key, the edits to the user's book and
 * the expected answer, and runs on a fresh pair of workbooks. A comment that neither book has
 * fails each of the comment checks.
 */
#include "checks/charts_sheets/annotations.h"

#include "tests/checks/cases.h"

namespace checks {
namespace {

Edit Says(std::string text) { return Note("A1", {.text = text}); }

// The text is the same in each guide, so the cases differ only in the reading.
Edit Guide(std::string reading) { return Put("A1", model::Value(model::RichText{"合計", {}, {{reading, 0, 2}}})); }

TEST(Comments, AgreeWithOrWithoutTheAuthorAndLineBreaks) {
  const Edit key = Says("최고 실적");
  // Without its line breaks and outer blanks, " 최고 \n실적\n" is the key's "최고 실적", whereas "최고실적"
  // lacks the inner blank and fails. A heading with the author's name is accepted in the user's
  // comment only, and only with a line break after the colon.
  ExpectAnswers({},
                {{"alike", {key}, {key}, true},
                 {"with the author", {key}, {Says("홍길동:\n최고 실적")}, true},
                 {"broken and padded", {key}, {Says(" 최고 \n실적\n")}, true},
                 {"a colon of its own", {Says("기준: 1월")}, {Says("기준: 1월")}, true},
                 {"nothing between colon and text", {key}, {Says("홍길동:최고 실적")}, false},
                 {"the author alone", {key}, {Says("홍길동:")}, false},
                 {"the author in the key only", {Says("홍길동:\n최고 실적")}, {key}, false},
                 {"an inner blank", {key}, {Says("최고실적")}, false},
                 {"missing", {key}, {}, false},
                 {"missing in both", {}, {}, false}},
                CheckCommentText, CellAddress{});
}

TEST(Comments, VisibilityAndAutoSizeAreComparedApart) {
  const Edit shown = Note("A1", {.visible = true});
  const Edit sized = Note("A1", {.auto_size = true});
  const Edit both = Note("A1", {.visible = true, .auto_size = true});
  // Each user's note has just one of the two properties, so a check that looked at the wrong one
  // would fail here.
  ExpectAnswers({}, {{"alike", {both}, {shown}, true}, {"hidden", {both}, {sized}, false}, {"missing", {}, {}, false}},
                CheckCommentVisible, CellAddress{});
  ExpectAnswers({}, {{"alike", {both}, {sized}, true}, {"fixed", {both}, {shown}, false}, {"missing", {}, {}, false}},
                CheckCommentAutoSize, CellAddress{});
}

TEST(PhoneticGuides, AreComparedInTextAndVisibility) {
  // The answer is the number of mismatches followed by their addresses: "1;A1;" is one mismatch in
  // A1, "0;" is none.
  ExpectLists({},
              {{"alike", {Guide("합계")}, {Guide("합계")}, "0;"},
               {"a trailing blank", {Guide("합계")}, {Guide("합계 ")}, "1;A1;"},
               {"missing in both", {Put("A1", "合計")}, {Put("A1", "合計")}, "1;A1;"}},
              ListPhoneticTextMismatches, "A1");
  // Only the sheet's visible area varies in these cases; the guide itself is shared by both books.
  const Edit shown = OnSheet([](auto& sheet) { sheet.visible_phonetics = {Area{}}; });
  ExpectLists({Guide("합계")}, {{"shown", {shown}, {shown}, "0;"}, {"hidden", {shown}, {}, "1;A1;"}},
              ListPhoneticVisibleMismatches, "A1");
}

}  // namespace
}  // namespace checks
