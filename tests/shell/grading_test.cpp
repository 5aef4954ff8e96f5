/*
 * Tests what the main window does around a grading run: its list and boxes, the result dialog,
 * printing, and the commands it ignores meanwhile. A test may put a function in driver_; a run
 * then hands it a grading::Run, through which it records deductions or drives the view. on_dialog_
 * acts on a dialog while it is open, and TakeDialogs and printed_ tell afterwards what the user
 * met.
 */
#include <QScrollBar>
#include <QTest>
#include <stdexcept>
#include <utility>

#include "tests/shell/window_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class GradingWindowTest : public test::WindowTest {
 protected:
  GradingWindowTest() {
    // Both hooks are looked up when they are used, not at the start, so a test can still replace
    // them later.
    print_ = [this](std::string_view set_text) { printed_.emplace_back(set_text); };
    driver_ = DeductTwice;
    Start();
  }

  static void DeductTwice(grading::Run& run) {
    run.state.section = grading::GradingSection::kBasic;
    run.state.CurrentItemLabel = "2셀서식";
    run.RecordDeduction(2, "짧은 사유", "기본작업-1");
    // The length matters: this reason has to wrap where the first does not, for the comparison of
    // the row heights.
    run.RecordDeduction(2.29, "한 줄에 다 들어가지 않아서 다음 줄로 이어져야 읽을 수 있는 긴 사유", "기본작업-2");
    run.state.boxes.SetLabel4("35.71");
    run.state.boxes.SetLabel1(grading::kBasicBox, "35.71");
  }

  std::vector<std::string> printed_;
};

TEST_F(GradingWindowTest, ARunFillsTheListAndTheBoxesAndTheNextStartsAfresh) {
  EXPECT_FALSE(controls().Btn_감점내역인쇄->isEnabled());
  ChooseInputs();
  Click(controls().Btn_채점시작);

  const DeductionList& list = *controls().ListView1;
  ASSERT_EQ(list.rowCount(), 2);
  std::vector<std::string> first_row;
  for (int column = 0; column < list.columnCount(); ++column) {
    first_row.push_back(list.item(0, column)->text().toStdString());
  }
  EXPECT_THAT(first_row, ElementsAre("기본작업", "②셀서식", "-2.00", "[기본작업-1] 짧은 사유"));
  const QTableWidgetItem& points = *list.item(1, DeductionList::kPoints);
  EXPECT_TRUE(points.isSelected() && points.font().bold() && points.foreground() == Qt::red);
  EXPECT_GT(list.rowHeight(1), list.rowHeight(0));
  EXPECT_EQ(controls().Label1.at(grading::kBasicBox)->text(), "35.71");
  EXPECT_EQ(controls().Label4->text(), "35.71");
  EXPECT_EQ(controls().PBar->value(), 1);
  EXPECT_TRUE(controls().Btn_감점내역인쇄->isEnabled());
  EXPECT_THAT(TakeDialogs(), ElementsAre("채점결과"));

  // With this row chosen the click leads to no dialog at all, yet it clears what the first run
  // left.
  ChooseInputs(kSeparatorRow);
  Click(controls().Btn_채점시작);
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_EQ(controls().Label1.at(grading::kBasicBox)->text(), "");
  EXPECT_THAT(TakeDialogs(), IsEmpty());
}

TEST_F(GradingWindowTest, RowsGrowWhenTheScrollBarNarrowsThem) {
  std::vector<grading::DeductionRow> rows;
  // Each reason is one syllable longer than the last, from 1 to 40, so even a small loss of width
  // can push one of them onto another line.
  for (std::string reason = "가"; rows.size() < 40; reason += " 가") rows.push_back({.reason = reason});
  DeductionList& list = *controls().ListView1;
  list.ShowRows(rows);
  const auto all_fit = [&list] {
    // sizeHintForRow is protected in QTableView but public in this base.
    const QAbstractItemView& view = list;
    for (int row = 0; row < list.rowCount(); ++row) {
      if (list.rowHeight(row) < view.sizeHintForRow(row)) return false;
    }
    // Heights that fit before the scroll bar has come tell nothing, so the wait goes on until it
    // shows.
    return list.verticalScrollBar()->isVisible();
  };
  EXPECT_TRUE(QTest::qWaitFor(all_fit, /*timeout=*/60'000));
}

TEST_F(GradingWindowTest, TheResultDialogShowsOneStampAtMostAndClosesByItsButton) {
  ChooseInputs();
  for (const std::string result : {"합격", "불합격", ""}) {
    driver_ = [&](grading::Run& run) {
      if (!result.empty()) run.ShowPassFailPicture(result);
    };
    on_dialog_ = [&](QDialog& dialog) {
      EXPECT_THAT(dialog.findChild<QLabel*>("Lbl_메세지")->text().toStdString(),
                  StartsWith("\n\n[ 기초다지기 1회 채점결과 ]\n\n"));
      EXPECT_EQ(dialog.findChild<QWidget*>("Pic_합격")->isVisible(), result == "합격");
      EXPECT_EQ(dialog.findChild<QWidget*>("Pic_불합격")->isVisible(), result == "불합격");
      Click(dialog.findChild<QWidget*>("Command1"));
      EXPECT_FALSE(dialog.isVisible());
    };
    menus().mnu채점시작->trigger();
    EXPECT_THAT(TakeDialogs(), ElementsAre("채점결과"));
  }
}

TEST_F(GradingWindowTest, OnlyTheButtonEnablesThePrintPictureEvenWhenRefused) {
  // Neither start is carried out: the menu's lacks an answer file, the button's a set. So it is
  // the click itself, not a run, that enables the picture.
  menus().mnu채점시작->trigger();
  EXPECT_FALSE(controls().Btn_인쇄하기->isEnabled());
  controls().Txt_답안파일->setText(answer_file_.c_str());
  Click(controls().Btn_채점시작);
  EXPECT_TRUE(controls().Btn_인쇄하기->isEnabled());
  EXPECT_THAT(TakeDialogs(), ElementsAre("Sollimark|information|답안파일을 선택하세요",
                                         "Sollimark|information|문제유형을 선택하세요"));
}

TEST_F(GradingWindowTest, PrintingNeedsASetOrAScoreNamesTheGradedSetAndShowsItsFailure) {
  menus().mnu인쇄->trigger();
  EXPECT_THAT(printed_, IsEmpty());
  ChooseInputs();
  menus().mnu인쇄->trigger();
  EXPECT_THAT(std::exchange(printed_, {}), ElementsAre("기초다지기 1회"));

  // The page names the set whose scores it shows, whatever the list shows since; a failed run has emptied them.
  Click(controls().Btn_채점시작);
  for (const int row : {kOtherSetRow, kSeparatorRow, -1}) {
    controls().Cob_문제유형->setCurrentIndex(row);
    Click(controls().Btn_인쇄하기);
  }
  ChooseInputs(kOtherSetRow);
  driver_ = [](grading::Run&) { throw std::runtime_error("까닭"); };
  Click(controls().Btn_채점시작);
  // The failed run was of the other set, so the last page names that one, 기초다지기 2회, although this
  // row is chosen again by then.
  controls().Cob_문제유형->setCurrentIndex(kSetRow);
  Click(controls().Btn_감점내역인쇄);
  EXPECT_THAT(printed_, ElementsAre("기초다지기 1회", "기초다지기 1회", "기초다지기 1회", "기초다지기 2회"));
  EXPECT_THAT(TakeDialogs(), ElementsAre("채점결과", StartsWith("Sollimark|critical|")));

  print_ = [](std::string_view) { throw std::runtime_error("프린터가 없습니다"); };
  menus().mnu인쇄->trigger();
  EXPECT_THAT(TakeDialogs(), ElementsAre("Sollimark|information|프린터가 없습니다"));
}

TEST_F(GradingWindowTest, CommandsThatWouldDisturbARunAreIgnored) {
  ChooseInputs();
  driver_ = [this](grading::Run& run) {
    EXPECT_FALSE(controls().Btn_찾기->isEnabled() || controls().Btn_채점시작->isEnabled());
    // The driver is called from within the click, so these come in mid-run. Were 채점시작 obeyed, the
    // driver would be entered again.
    for (QAction* item : {menus().mnu파일열기, menus().mnu채점시작, menus().mnu인쇄, menus().mnu업그레이드}) {
      item->trigger();
    }
    controls().Cmd_업그레이드파일생성->click();
    DeductTwice(run);
  };
  Click(controls().Btn_채점시작);
  EXPECT_THAT(TakeDialogs(), ElementsAre("채점결과"));
  EXPECT_THAT(printed_, IsEmpty());
}

TEST_F(GradingWindowTest, TheHourglassIsForTheWholeProgramAndEndsWithTheRun) {
  ChooseInputs();
  driver_ = [this](grading::Run& run) {
    // Qt stacks override cursors, so a second one set here would outlast a single restore. The
    // driver never takes the hourglass back; the end of the run has to.
    run.view.SetHourglass(true);
    run.view.SetHourglass(true);
    on_dialog_ = [](QDialog&) { EXPECT_FALSE(QApplication::overrideCursor()); };
    // Returns once the dialog is over, so the next line sees whether the hourglass has come back.
    run.view.ShowResult("", grading::Stamp::kNone);
    EXPECT_TRUE(QApplication::overrideCursor());
  };
  Click(controls().Btn_채점시작);
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(GradingWindowTest, ExitingInMidRunEndsTheProgramWithoutAnotherDialog) {
  ChooseInputs();
  says_yes_ = true;
  driver_ = [this](grading::Run& run) {
    // Being queued, the exit waits until events are next handled, after the driver has gone on.
    QMetaObject::invokeMethod(menus().mnu종료, &QAction::trigger, Qt::QueuedConnection);
    DeductTwice(run);
  };
  // The click has to come from inside exec, since a quit before the loop runs would be lost and
  // exec would not return.
  QTimer::singleShot(0, [this] { Click(controls().Btn_채점시작); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_THAT(TakeDialogs(), ElementsAre(StartsWith("프로그램 종료|")));
}

}  // namespace
}  // namespace shell
