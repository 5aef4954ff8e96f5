/*
 * Tests how one grading is started, run and ended. Each test calls StartGrading with a file and a
 * row of the list; Dispatch then calls the driver of that row, and the recording view and the
 * shared state show what came of it. The list has one real set and one separator. A test that
 * needs another driver replaces driver_ before it starts the run.
 */
#include "grading/dispatch.h"

#include <gmock/gmock.h>

#include "tests/grading/recording_view.h"
#include "tests/support/files.h"
#include "tests/support/workbooks/edits.h"

namespace grading {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr int kSetRow = 0;
constexpr int kSeparatorRow = 1;
const std::string kError = "잘못된 문제유형선택 및 오류 등의 이유로 오류가 발생하였습니다";

// A driver that takes off two points and passes. It leaves the hourglass on and a workbook open,
// so the tests can tell what Dispatch puts right by itself.
void Score98(Run& run) {
  run.view.SetHourglass(true);
  run.state.books.KeyApp.Open(test::MakeBook({"표"}));
  run.state.section = GradingSection::kOther;
  run.state.CurrentItemLabel = "8차트작성";
  run.RecordDeduction(2, "틀림");
  run.state.boxes.SetLabel4("98");
  // Setting a box also gives the total two decimals, so "98" from the line before is shown as
  // "98.00".
  run.state.boxes.SetLabel1(kOtherBox, "18");
  run.ShowPassFailPicture("합격");
}

class DispatchTest : public testing::Test {
 protected:
  // The answer file has to exist, or each run would fail as in
  // AVanishedFileFailsBeforeAnythingIsReset.
  DispatchTest() { test::WriteFile(answer_, ""); }

  test::TemporaryFolder folder_;
  const fs::path answer_ = folder_ / "답안.xls";
  GradingState state_;
  RecordingView view_;
  std::function<void(grading::Run&)> driver_ = Score98;
  // Declared last because it is built from the members above. The lambda looks driver_ up at each
  // run, so a driver assigned later still takes effect. The second entry has no driver and is the
  // separator.
  Dispatch dispatch_{state_,
                     view_,
                     {{"기출문제 1회(2005년 1회 시행)", [this](grading::Run& run) { driver_(run); }}, {"----"}},
                     folder_.path()};
};

TEST_F(DispatchTest, AsksForTheFileBeforeTheSetAndResetsNothing) {
  dispatch_.StartGrading(answer_, kSetRow);
  // Both file and set are missing here, yet only the message about the file appears.
  dispatch_.StartGrading("", Dispatch::kNoRow);
  dispatch_.StartGrading(answer_, Dispatch::kNoRow);
  EXPECT_THAT(view_.messages, ElementsAre(Pair("답안파일을 선택하세요", MessageIcon::kInformation),
                                          Pair("문제유형을 선택하세요", MessageIcon::kInformation)));
  EXPECT_THAT(view_.rows, SizeIs(1));
}

TEST_F(DispatchTest, HandsTheDriverItsKeyAndPasswordAndShowsTheResult) {
  // The key drops the blank and the bracketed part of the set's name and puts 3급 in front. Another
  // entry stands first in the file, so taking the first password would fail the test.
  test::WriteFile(folder_ / "Update.ini", "[Password]\n3급기출문제2회=other\n3급기출문제1회=abc123\n");
  driver_ = [&](grading::Run& run) {
    EXPECT_EQ(run.key_file, folder_ / "정답/3급기출문제1회.xls");
    EXPECT_EQ(run.answer_file, answer_);
    EXPECT_EQ(run.password, "abc123");
    // Looked at from inside the driver, since buttons and status change only for the length of a
    // run.
    EXPECT_FALSE(view_.buttons_enabled);
    EXPECT_TRUE(view_.status_visible);
    Score98(run);
  };
  dispatch_.StartGrading(answer_, kSetRow);
  EXPECT_THAT(view_.results,
              ElementsAre(Pair(ResultText("기출문제 1회(2005년 1회 시행)", state_.boxes), Stamp::kPass)));
  EXPECT_EQ(view_.boxes, (Texts{"", "", "18.00", "", "98.00"}));
  EXPECT_TRUE(view_.buttons_enabled);
  EXPECT_FALSE(view_.hourglass);
}

TEST_F(DispatchTest, NothingOfTheRunBeforeShowsInTheNext) {
  dispatch_.StartGrading(answer_, kSetRow);
  driver_ = [&](grading::Run& run) {
    // The view already shows the cleared state when the driver starts. The expected row has no
    // item either, so the label set by the first run is gone too.
    EXPECT_EQ(view_.progress, 0);
    run.state.section = GradingSection::kBasic;
    run.RecordDeduction(1, "틀림", "표");
  };
  dispatch_.StartGrading(answer_, kSetRow);
  EXPECT_EQ(view_.rows, (Rows{{"기본작업", "", "-1.00", "[표] 틀림"}}));
  EXPECT_THAT(view_.results.back(), Pair(HasSubstr("총  점수 : 0 점"), Stamp::kNone));
}

TEST_F(DispatchTest, ASeparatorOnlyResetsAndAnUnknownRowSaysSo) {
  dispatch_.StartGrading(answer_, kSetRow);
  dispatch_.StartGrading(answer_, kSeparatorRow);
  EXPECT_THAT(view_.rows, IsEmpty());
  EXPECT_EQ(view_.boxes, (Texts{"", "", "", "", "0"}));
  // The one result is from the first run; a separator adds none.
  EXPECT_THAT(view_.results, SizeIs(1));
  EXPECT_TRUE(view_.buttons_enabled);

  dispatch_.StartGrading(answer_, kSeparatorRow + 1);
  EXPECT_THAT(view_.messages, ElementsAre(Pair("해당하는 문제가 없습니다", MessageIcon::kNone)));
  // Unlike a separator, an unknown row still shows a result after its message.
  EXPECT_THAT(view_.results, SizeIs(2));
}

TEST_F(DispatchTest, AFailureClosesTheWorkbooksKeepsTheRowsAndGivesItsReason) {
  driver_ = [](grading::Run& run) {
    Score98(run);
    throw excel::Error("까닭");
  };
  dispatch_.StartGrading(answer_, kSetRow);
  EXPECT_THAT(view_.messages, ElementsAre(Pair(kError + "\n\n까닭", MessageIcon::kCritical)));
  EXPECT_THAT(view_.results, IsEmpty());
  EXPECT_THAT(view_.rows, SizeIs(1));
  // A closed workbook throws when asked for its sheets, which shows that KeyApp was closed though
  // the driver never did so.
  EXPECT_THROW(state_.books.KeyApp.SheetCount(), excel::Error);
  EXPECT_FALSE(view_.hourglass);
  EXPECT_TRUE(view_.buttons_enabled);
  EXPECT_FALSE(dispatch_.running());
}

TEST_F(DispatchTest, AVanishedFileFailsBeforeAnythingIsReset) {
  dispatch_.StartGrading(answer_, kSetRow);
  fs::remove(answer_);
  dispatch_.StartGrading(answer_, kSetRow);
  EXPECT_THAT(view_.messages,
              ElementsAre(Pair(testing::StartsWith(kError + "\n\n파일을 찾을 수 없습니다"), MessageIcon::kCritical)));
  EXPECT_THAT(view_.rows, SizeIs(1));
  EXPECT_EQ(view_.boxes.back(), "98.00");
}

// The view runs the queued command each time events are processed, twice in a run. An accepted
// request for the separator would empty the rows, so the one row left proves that both were
// ignored.
TEST_F(DispatchTest, IgnoresARequestDuringARun) {
  int requests = 0;
  view_.queued_command = [&] {
    ++requests;
    dispatch_.StartGrading(answer_, kSeparatorRow);
  };
  dispatch_.StartGrading(answer_, kSetRow);
  EXPECT_EQ(requests, 2);
  EXPECT_THAT(view_.rows, SizeIs(1));
}

TEST_F(DispatchTest, MakesTheFileWritableForItsOwnerAlone) {
  // Starts without write permission for the owner. The run must add just that and leave the
  // group's rights alone.
  fs::permissions(answer_, fs::perms::owner_read | fs::perms::group_read);
  dispatch_.StartGrading(answer_, kSetRow);
  EXPECT_EQ(fs::status(answer_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DispatchTest, RemovesTempOnlyWhenItIsAnEmptyFolder) {
  const fs::path temp = folder_ / "temp";
  // In the first round temp is a folder with a file in it, in the second a plain file. Either must
  // survive a run, so removing it here succeeds. After that the first round leaves an empty
  // folder, which the next run deletes.
  for (const fs::path& file : {temp / "kept", temp}) {
    test::WriteFile(file, "");
    dispatch_.StartGrading(answer_, kSetRow);
    EXPECT_TRUE(fs::remove(file)) << file;
    dispatch_.StartGrading(answer_, kSetRow);
    EXPECT_FALSE(fs::exists(temp));
  }
}

}  // namespace
}  // namespace grading
