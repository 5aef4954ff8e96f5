/*
 * Drives the window as a user would, with synthetic mouse, key and menu events, and compares what
 * it shows, asks and opens with exact expectations. The tests that need the whole window call
 * Start() first, and the fixture collects dialogs and opened documents, which TakeDialogs() and
 * TakeOpened() hand over and forget, so each check sees only what came since the last. Work inside
 * an open file dialog goes into on_dialog_, which has to be set before the click that opens the
 * dialog.
 */
#include <QCompleter>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QSocketNotifier>
#include <QStyleOption>
#include <QTest>

#include "platform/file_attributes.h"
#include "shell/shortcuts.h"
#include "tests/shell/window_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using test::InkOnBorder;
using test::WindowTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// What the open dialog lists in the folder that it shows, once it lists that many entries or has waited in vain.
std::vector<std::string> Listing(const QFileDialog& dialog, int count) {
  // Qt's own widget dialog gives its file list this object name, so the lookup depends on that
  // dialog being in use and not the desktop's native one.
  const auto* view = dialog.findChild<QListView*>("listView");
  const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
  // The dialog's model fills in the background, and qWaitFor keeps the event loop running so that
  // the entries can arrive. The check isn't fatal, so after a timeout the caller still gets the
  // names that are there and its own comparison shows them.
  EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == count; })) << rows();
  std::vector<std::string> names;
  for (int row = 0; row < rows(); ++row) {
    names.push_back(view->model()->index(row, 0, view->rootIndex()).data().toString().toStdString());
  }
  return names;
}

TEST_F(WindowTest, KeyColouredPixelsOfTheTopRowsAreCutWithTheirRightNeighbours) {
  ShapedWindow shaped([](QPainter& painter, const QRect& box) {
    painter.fillRect(box, Qt::blue);
    for (const QRect& keyed : {QRect(0, 0, 3, 1), QRect(10, 6, 1, 2)}) painter.fillRect(keyed, Qt::magenta);
  });
  shaped.resize(20, 10);
  // The key is read back from the painted surface, so it is the pixel value that the cutting code
  // will meet.
  const QRgb key = shaped.Surface().pixel(0, 0);
  shaped.ApplyColorKeyRegion(key, 6);
  // The second argument is the last row looked at, itself included: with 6, the keyed pixel at
  // (10,6) is cut and the one at (10,7) stays. Each cut reaches one pixel further right than the
  // key colour, so the run of 3 becomes 4 wide and the single pixel 2 wide.
  EXPECT_EQ(QRegion(shaped.rect()) - shaped.mask(), QRegion(0, 0, 4, 1) + QRegion(10, 6, 2, 1));
  shaped.ApplyColorKeyRegion(key, 0);
  // A limit of 0 means the full height, so row 7 is now cut as well.
  EXPECT_EQ(QRegion(shaped.rect()) - shaped.mask(), QRegion(0, 0, 4, 1) + QRegion(10, 6, 2, 2));

  Start();
  const QRegion cut = QRegion(window_->rect()) - window_->mask();
  EXPECT_TRUE(cut.contains(QPoint(0, 0)) && cut.contains(QPoint(799, 0)));
  // Columns 7 to 792 have to stay whole in these rows, which leaves only the outermost 7 columns
  // on either side of an 800 pixel wide window for the rounded corners.
  EXPECT_FALSE(cut.intersects(QRect(7, 0, 786, 604)));
}

TEST_F(WindowTest, OnlyTheLeftButtonOnTheTitleBandDragsIt) {
  Start();
  const auto displacement = [this](Qt::MouseButton button, QPoint grip) {
    const QPoint before = window_->pos();
    QTest::mousePress(window_->windowHandle(), button, {}, grip);
    // Mouse events take window coordinates, but the window moves under the pointer, so the aim is
    // worked out anew from its present position. From a window at (100,100) gripped at (400,20),
    // the first aim is (410,60); once the window has followed to (110,140), the second aim is
    // (420,30).
    const auto pointer_at = [&](int right, int down) { return before + grip + QPoint(right, down) - window_->pos(); };
    QTest::mouseMove(window_->windowHandle(), pointer_at(10, 40));
    QTest::mouseMove(window_->windowHandle(), pointer_at(30, 50));
    QTest::mouseRelease(window_->windowHandle(), button, {}, pointer_at(30, 50));
    return window_->pos() - before;
  };
  EXPECT_EQ(displacement(Qt::LeftButton, {400, 20}), QPoint(30, 50));
  EXPECT_EQ(displacement(Qt::RightButton, {400, 20}), QPoint());
  EXPECT_EQ(displacement(Qt::LeftButton, {600, 55}), QPoint());
  EXPECT_EQ(displacement(Qt::LeftButton, {50, 85}), QPoint()) << "the disabled print picture";
  Press(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(displacement(Qt::LeftButton, controls().Cmd_업그레이드파일생성->geometry().center()), QPoint());
}

TEST_F(WindowTest, EveryExitAsksFirst) {
  Start();
  Click(controls().Btn_exit);
  Click(controls().Btn_종료);
  menus().mnu종료->trigger();
  // The fixture answers no until says_yes_ is set, so the window survives all three exits, and the
  // vector of three equal entries demands exactly one question from each of them.
  EXPECT_EQ(TakeDialogs(), std::vector<std::string>(3, "프로그램 종료|question|프로그램을 종료하시겠습니까?"));
  EXPECT_TRUE(window_->isVisible());
  says_yes_ = true;
  Click(controls().Btn_exit);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(WindowTest, AltAndALetterOpensAMenuUnderItsTitle) {
  Start();
  std::string opened;
  QTimer user;
  // A menu that runs its own event loop would hold up the test until it closes. The timer
  // therefore plays the user from inside that loop: it notes the title and the corner in window
  // coordinates, then closes the menu.
  user.callOnTimeout([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    const QPoint corner = window_->mapFromGlobal(menu->pos());
    opened = QString("%1 %2,%3").arg(menu->title()).arg(corner.x()).arg(corner.y()).toStdString();
    menu->close();
  });
  user.start(1);
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, std::string> cases[] = {
      {Qt::Key_F, Qt::AltModifier, "파일 19,63"},
      {Qt::Key_U, Qt::AltModifier, "업데이트 79,63"},
      {Qt::Key_O, Qt::AltModifier, "온라인서비스 161,63"},
      {Qt::Key_H, Qt::AltModifier, "도움말 259,63"},
      {Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, ""},
      {Qt::Key_F, Qt::AltModifier | Qt::ControlModifier, ""},
      {Qt::Key_M, Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier, ""},
  };
  for (const auto& [key, modifiers, menu] : cases) {
    Press(key, modifiers);
    // Emptying `opened` after each case keeps an earlier menu from passing for the present one.
    // The last three cases expect nothing, because a further modifier beside Alt must not open a
    // menu.
    EXPECT_EQ(std::exchange(opened, ""), menu);
  }
  EXPECT_TRUE(controls().Chk_test->isHidden());
  // The button at index 1 has to open the same menu at the same place as Alt+U.
  Click(controls().Cmd_menu[1]);
  EXPECT_EQ(opened, "업데이트 79,63");
}

TEST_F(WindowTest, ShortcutsHoldInHangulModeAndFollowOtherLatinLayouts) {
  // Both events carry this same scan code and differ only in the key, which shows when the place
  // on the keyboard counts.
  constexpr quint32 kPlaceOfH = 43;
  const auto menu = [](int key) {
    return MenuOfShortcut(QKeyEvent(QEvent::KeyPress, key, Qt::AltModifier, kPlaceOfH, 0, 0));
  };
  // A Hangul letter is no menu letter, so the place decides and gives index 3, the menu of Alt+H.
  // A Latin letter such as D counts as itself, even at the place of H, and D has no menu.
  EXPECT_EQ(menu(u'ㅗ'), 3);
  EXPECT_EQ(menu(Qt::Key_D), std::nullopt);
}

TEST_F(WindowTest, TheFocusThatTheKeyboardBringsIsMarked) {
  Start();
  // The style works out the edit field from the option's rectangle and state, so the option has to
  // be filled from the live control first.
  QStyleOptionComboBox list;
  list.initFrom(controls().Cob_문제유형);
  const std::pair<QWidget*, QRect> controls_and_marks[] = {
      {controls().Txt_답안파일, controls().Txt_답안파일->rect().adjusted(2, 2, -3, -3)},
      {controls().Cob_문제유형, controls().Cob_문제유형->style()->subControlRect(
                                    QStyle::CC_ComboBox, &list, QStyle::SC_ComboBoxEditField, controls().Cob_문제유형)},
      {controls().ListView1, controls().ListView1->viewport()->geometry().adjusted(1, 1, -2, -2)},
  };
  for (const auto& [control, mark] : controls_and_marks) {
    // Focus that comes from the mouse must leave the border without ink. It is cleared again so
    // that the Tab presses below have to bring it back.
    control->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(InkOnBorder(*control, mark), 0) << control->objectName().toStdString();
    control->clearFocus();
    for (int tabs = 0; tabs < 10 && !control->hasFocus(); ++tabs) Press(Qt::Key_Tab, {});
    // Fatal, because the ink on a control that never got the focus would say nothing about the
    // mark.
    ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
    // A quarter of the width is enough to tell a dotted line from stray pixels: a mark 200 wide
    // needs more than 50 inked ones.
    EXPECT_GT(InkOnBorder(*control, mark), mark.width() / 4) << control->objectName().toStdString();
  }
}

TEST_F(WindowTest, TheColumnTitlesKeepClearOfTheDividers) {
  Start();
  QHeaderView* header = controls().ListView1->horizontalHeader();
  const QImage look = header->grab().toImage();
  for (int column = 0; column < header->count(); ++column) {
    const int start = header->sectionViewportPosition(column);
    const int end = start + header->sectionSize(column);
    // The columns of the title's letters, which are much darker than the header and its dividers.
    std::vector<int> letters;
    for (int x = start; x < end; ++x) {
      for (int y = 0; y < look.height(); ++y) {
        // A column goes in once for every dark pixel in it; the repeats do no harm, since only the
        // smallest and largest are used.
        if (qGray(look.pixel(x, y)) < 150) letters.push_back(x);
      }
    }
    ASSERT_FALSE(letters.empty()) << column;
    EXPECT_GE(std::ranges::min(letters) - start, 4) << column;
    // `end` is the first column of the next section, hence the 1. For a section from 100 to 180,
    // letters may lie from 104 to 175: 104 - 100 and 179 - 175 both give 4.
    EXPECT_GE(end - 1 - std::ranges::max(letters), 4) << column;
  }
}

TEST_F(WindowTest, TheOpenDialogSetsTheAnswerFileAndCancellingClearsIt) {
  Start();
  // The file is never made: a typed path has to reach the text box even when nothing lies there.
  const fs::path typed = home_ / "없는 파일.xls";
  on_dialog_ = [&](QDialog& dialog) {
    const auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.directory().path().toStdString(), program_folder_);
    EXPECT_EQ(files.labelText(QFileDialog::Reject).toStdString(), "취소");
    test::TypePath(dialog, typed);
  };
  Click(controls().Btn_찾기);
  EXPECT_THAT(TakeDialogs(), ElementsAre("컴활 채점 대상 파일"));
  EXPECT_EQ(controls().Txt_답안파일->text().toStdString(), typed);

  // A hook that chooses nothing leaves the dialog cancelled, which has to empty the box and not
  // keep the earlier path.
  on_dialog_ = [](QDialog&) {};
  menus().mnu파일열기->trigger();
  EXPECT_TRUE(controls().Txt_답안파일->text().isEmpty());
}

TEST_F(WindowTest, TheOpenDialogLeavesOutWhatTheDesktopHides) {
  const fs::path desktop = home_ / "Desktop";
  const fs::path installed = desktop / "[2007컴활3급실기예제&정답파일]";
  fs::create_directories(installed / "예제");
  fs::create_directories(desktop / "2007컴활3급실기예제&정답파일");
  test::WriteFile(desktop / "보기.xls", "");
  test::WriteFile(desktop / "숨김.xls", "");
  // To a wildcard matcher the square brackets would be a set of characters. The twin folder
  // without them shows that only the exact name is hidden.
  test::WriteFile(desktop / ".hidden", "[2007컴활3급실기예제&정답파일]\n숨김.xls\n");
  Start();
  std::vector<std::string> listed, all, inside;
  // Starts at -1 so that the 0 expected below can only come from the hook having run.
  int completions = -1;
  on_dialog_ = [&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    files.setDirectory(desktop.c_str());
    listed = Listing(files, 2);
    QCompleter* completer = files.findChild<QLineEdit*>("fileNameEdit")->completer();
    // The completer could give a hidden name away too, so typing its first character must suggest
    // nothing.
    completer->setCompletionPrefix("[");
    completions = completer->completionCount();
    files.setFilter(files.filter() | QDir::Hidden);
    all = Listing(files, 4);
    // The ordinary filter comes back first, so that the next listing shows that a hidden folder's
    // own content is listed once the user is inside.
    files.setFilter(files.filter() & ~QDir::Hidden);
    files.setDirectory(installed.c_str());
    inside = Listing(files, 1);
    test::TypePath(dialog, installed / "예제/답안.xls");
  };
  Click(controls().Btn_찾기);
  EXPECT_THAT(listed, UnorderedElementsAre("2007컴활3급실기예제&정답파일", "보기.xls"));
  EXPECT_EQ(completions, 0);
  EXPECT_THAT(all, UnorderedElementsAre("[2007컴활3급실기예제&정답파일]", "2007컴활3급실기예제&정답파일", "보기.xls",
                                        "숨김.xls"));
  EXPECT_THAT(inside, ElementsAre("예제"));
  EXPECT_EQ(controls().Txt_답안파일->text().toStdString(), installed / "예제/답안.xls");
}

TEST_F(WindowTest, DocumentsGoToTheDesktopsOpenerUnlessHidden) {
  test::WriteFile(program_folder_ / "사용방법.htm", "");
  Start();
  ChooseInputs();
  Click(controls().Btn_문제열기);
  EXPECT_EQ(TakeOpened(), answer_file_);

  platform::Hide(answer_file_);
  Click(controls().Btn_문제열기);
  Click(controls().Btn_도움말);
  // The click on the hidden answer file leaves no trace: the next document opened is the help, and
  // no dialog has come up by the end.
  EXPECT_EQ(TakeOpened(), program_folder_ / "사용방법.htm");
  menus().mnu사용방법->trigger();
  EXPECT_EQ(TakeOpened(), program_folder_ / "사용방법.htm");
  EXPECT_THAT(TakeDialogs(), IsEmpty());
}

TEST_F(WindowTest, AWorkbookOrHelpThatCannotBeOpenedIsNamedWithItsPath) {
  const fs::path help = program_folder_ / "사용방법.htm";
  const fs::path opener = home_ / "bin/xdg-open";
  const std::string no_program =
      "Sollimark|warning|답안 파일을 열 수 없습니다. 이 파일을 열 프로그램이 없습니다.\n"
      "스프레드시트 프로그램을 실행하고 다음 파일을 여세요.\n" +
      answer_file_.string();
  const std::string no_help = "Sollimark|warning|도움말을 열 수 없습니다. 도움말 파일이 없습니다.\n" + help.string();
  Start();
  // What the user meets once the window has heard the end of each opener that it started.
  const auto answered = [this] {
    // The window holds a socket notifier for each opener still running. Once none is left, every
    // result has been dealt with, and any warning is already among the dialogs.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_->findChildren<QSocketNotifier*>().isEmpty(); }));
    return TakeDialogs();
  };

  ChooseInputs();
  Click(controls().Btn_문제열기);
  EXPECT_EQ(TakeOpened(), answer_file_);
  EXPECT_THAT(answered(), IsEmpty());
  Click(controls().Btn_도움말);
  EXPECT_THAT(answered(), ElementsAre(no_help));
  // TakeOpened() has used up the earlier record, so a file here would mean that the opener was
  // started for the missing help.
  EXPECT_FALSE(fs::exists(home_ / "opened"));

  // An opener that fails, and then none at all.
  test::WriteFile(opener, "#!/bin/sh\nexit 3\n");
  Click(controls().Btn_문제열기);
  EXPECT_THAT(answered(), ElementsAre(no_program));
  const fs::path hidden = home_ / "숨김.xls";
  test::WriteFile(hidden, "");
  platform::Hide(hidden);
  // No path, a deleted file, a hidden file and a folder. The opener fails at this point, so
  // starting it for one of these would bring up the warning; silence shows that it wasn't started.
  for (const fs::path& path : {fs::path(), home_ / "지운 답안.xls", hidden, home_.path()}) {
    controls().Txt_답안파일->setText(path.c_str());
    Click(controls().Btn_문제열기);
    EXPECT_THAT(answered(), IsEmpty()) << path;
  }
  fs::remove(opener);
  // The loop has overwritten the text box, so the answer file has to be chosen again.
  ChooseInputs();
  Click(controls().Btn_문제열기);
  EXPECT_THAT(answered(), ElementsAre(no_program));
}

TEST_F(WindowTest, TheWebPagesNeedAHostAndAboutTellsTheVersion) {
  Start();
  menus().mnu달모루홈->trigger();
  menus().mnu프로그램정보->trigger();
  EXPECT_THAT(TakeDialogs(), ElementsAre(HasSubstr("설정되어 있지 않습니다"), HasSubstr(" V1.0.70\n")));

  // Written after Start(), so the menu items have to read the host when they are used.
  settings().Write("Web", "Host", "www.example.org");
  const std::pair<QAction*, std::string> pages[] = {
      {menus().mnu달모루홈, ""},
      {menus().mnu자료실, "comuser/comp/comp_bbs.asp?qna_cd=comp1"},
      {menus().mnu정오표, "comuser/comp/comp_bbs.asp?qna_cd=comp2"},
      {menus().mnu질문답변, "comuser/comp/comp_bbs.asp?qna_cd=comp4"},
  };
  for (const auto& [item, page] : pages) {
    item->trigger();
    EXPECT_EQ(TakeOpened(), "http://www.example.org/license/" + page);
  }
}

}  // namespace
}  // namespace shell
