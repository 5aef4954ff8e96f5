#include <QScrollBar>
#include <QTest>

#include "tests/shell/window_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kOpenDialog[] = "컴활 채점 대상 파일";
constexpr char kResult[] = "채점결과";
constexpr char kPrinted[] = "printed";

// A keyboard user at the main window, with a set and an answer file chosen and every skinned button enabled.
class ButtonKeysTest : public test::WindowTest {
 protected:
  ButtonKeysTest() {
    print_ = [this](std::string_view) { ++prints_; };
    on_dialog_ = [this](QDialog& dialog) {
      if (dialog.windowTitle() == kOpenDialog) test::TypePath(dialog, answer_file_);
    };
    Start();
    ChooseInputs();
    controls().Btn_감점내역인쇄->setEnabled(true);
  }

  // Also after a dialog, which here does not give the window back its activation.
  void TabTo(QWidget* control) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.operator->()));
    for (int tabs = 0; tabs < 12 && !control->hasFocus(); ++tabs) Press(Qt::Key_Tab, {});
    ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
  }

  // A key as the window gets it from the desktop, which tells whether the key is held.
  void Send(QEvent::Type type, Qt::Key key, bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", repeat);
    QApplication::sendEvent(window_->windowHandle(), &event);
  }

  // What the commands did since the last call, once the events so far have been handled: the dialogs that they
  // showed, then a word for each print.
  std::vector<std::string> Done() {
    QApplication::processEvents();
    std::vector<std::string> done = TakeDialogs();
    done.insert(done.end(), std::exchange(prints_, 0), kPrinted);
    return done;
  }

 private:
  int prints_ = 0;
};

TEST_F(ButtonKeysTest, SpaceAndEnterOnAFocusedButtonDoWhatItsClickDoes) {
  const std::pair<platform::HostedControl*, std::string> buttons[] = {
      {controls().Btn_찾기, kOpenDialog},
      {controls().Btn_채점시작, kResult},
      {controls().Btn_감점내역인쇄, kPrinted},
  };
  EXPECT_FALSE(controls().Btn_인쇄하기->isEnabled());
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Space, Qt::NoModifier},
                                       {Qt::Key_Return, Qt::NoModifier},
                                       {Qt::Key_Enter, Qt::KeypadModifier}}) {
    for (const auto& [button, done] : buttons) {
      TabTo(button);
      Press(key, modifiers);
      EXPECT_THAT(Done(), ElementsAre(done)) << button->objectName().toStdString() << " " << key;
    }
  }
  // As after a click of the button.
  EXPECT_TRUE(controls().Btn_인쇄하기->isEnabled());
  TabTo(controls().Btn_문제열기);
  Press(Qt::Key_Return, {});
  EXPECT_EQ(TakeOpened(), answer_file_);
}

TEST_F(ButtonKeysTest, ChordsAndOtherKeysDoNothing) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Space, Qt::ShiftModifier},
      {Qt::Key_Space, Qt::ControlModifier},
      {Qt::Key_Return, Qt::AltModifier},
      {Qt::Key_Return, Qt::ShiftModifier},
      {Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier},
      {Qt::Key_Select, Qt::NoModifier},
      {Qt::Key_A, Qt::NoModifier},
  };
  TabTo(controls().Btn_감점내역인쇄);
  for (const auto& [key, modifiers] : keys) {
    Press(key, modifiers);
    EXPECT_THAT(Done(), IsEmpty()) << key << " " << modifiers;
  }
}

TEST_F(ButtonKeysTest, EnterActsAsItGoesDownSpaceAsItComesUpAndAHeldKeyOnce) {
  TabTo(controls().Btn_감점내역인쇄);
  Send(QEvent::KeyPress, Qt::Key_Return);
  EXPECT_THAT(Done(), ElementsAre(kPrinted));
  for (int repeats = 0; repeats < 3; ++repeats) Send(QEvent::KeyPress, Qt::Key_Return, /*repeat=*/true);
  Send(QEvent::KeyRelease, Qt::Key_Return);
  EXPECT_THAT(Done(), IsEmpty());

  Send(QEvent::KeyPress, Qt::Key_Space);
  for (int repeats = 0; repeats < 3; ++repeats) {
    Send(QEvent::KeyRelease, Qt::Key_Space, /*repeat=*/true);
    Send(QEvent::KeyPress, Qt::Key_Space, /*repeat=*/true);
  }
  EXPECT_THAT(Done(), IsEmpty());
  Send(QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_THAT(Done(), ElementsAre(kPrinted));
}

TEST_F(ButtonKeysTest, SpaceActsOnlyOnTheButtonWhereItWentDown) {
  for (QWidget* pressed : std::initializer_list<QWidget*>{controls().Btn_찾기, controls().Txt_답안파일}) {
    pressed->setFocus(Qt::TabFocusReason);
    Send(QEvent::KeyPress, Qt::Key_Space);
    controls().Btn_감점내역인쇄->setFocus(Qt::TabFocusReason);
    Send(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_THAT(Done(), IsEmpty()) << pressed->objectName().toStdString();
  }
}

TEST_F(ButtonKeysTest, AButtonThatCouldNotBeClickedWhenItsKeyIsCarriedOutDoesNothing) {
  TabTo(controls().Btn_찾기);
  // The second key comes before the first has opened the dialog, which then blocks the window.
  Send(QEvent::KeyPress, Qt::Key_Return);
  Send(QEvent::KeyPress, Qt::Key_Return);
  EXPECT_THAT(Done(), ElementsAre(kOpenDialog));

  TabTo(controls().Btn_감점내역인쇄);
  Send(QEvent::KeyPress, Qt::Key_Return);
  controls().Btn_감점내역인쇄->setEnabled(false);
  EXPECT_THAT(Done(), IsEmpty());
}

TEST_F(ButtonKeysTest, AfterARunTheFocusIsBackOnItsButtonWithTheLookThatItHad) {
  QWidget* face = controls().Btn_채점시작->focusProxy();
  const QRect mark = face->rect().adjusted(3, 3, -4, -4);
  for (const bool by_keys : {false, true}) {
    if (by_keys) {
      face->clearFocus();
      TabTo(controls().Btn_채점시작);
      Press(Qt::Key_Return, {});
    } else {
      Click(controls().Btn_채점시작);
    }
    EXPECT_THAT(Done(), ElementsAre(kResult));
    EXPECT_EQ(window_->focusWidget(), face) << by_keys;
    // Here a dialog does not give the window back its activation, without which no focus shows.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.operator->()));
    EXPECT_EQ(test::InkOnBorder(*face, mark, Qt::black) > 0, by_keys) << by_keys;
  }
}

TEST_F(ButtonKeysTest, TabMarksTheResultDialogsButtonWhoseKeysCloseTheDialogAsEscDoes) {
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, bool> cases[] = {
      {Qt::Key_Return, Qt::NoModifier, true},    {Qt::Key_Enter, Qt::KeypadModifier, true},
      {Qt::Key_Space, Qt::NoModifier, true},     {Qt::Key_Escape, Qt::NoModifier, true},
      {Qt::Key_Space, Qt::ShiftModifier, false}, {Qt::Key_A, Qt::NoModifier, false},
  };
  for (const auto& [key, modifiers, closes] : cases) {
    int marked_before = -1;
    int marked = -1;
    bool closed = false;
    on_dialog_ = [&](QDialog& dialog) {
      auto* button = dialog.findChild<QWidget*>("Command1");
      QWidget* face = button->focusProxy();
      const QRect mark = face->rect().adjusted(3, 3, -4, -4);
      ASSERT_TRUE(QTest::qWaitFor([face] { return face->hasFocus(); }));
      marked_before = test::InkOnBorder(*face, mark, Qt::black);
      for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(dialog.windowHandle(), tab, tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
      }
      EXPECT_TRUE(button->hasFocus());
      marked = test::InkOnBorder(*face, mark, Qt::black);
      QTest::keyClick(dialog.windowHandle(), key, modifiers);
      QApplication::processEvents();
      closed = !dialog.isVisible();
    };
    // Opened by the mouse, the dialog marks its button only once the keyboard moves the focus.
    Click(controls().Btn_채점시작);
    EXPECT_THAT(TakeDialogs(), ElementsAre(kResult));
    EXPECT_EQ(marked_before, 0) << key;
    EXPECT_GT(marked, 20) << key;
    EXPECT_EQ(closed, closes) << key << " " << modifiers;
  }
}

TEST_F(ButtonKeysTest, AResultDialogThatAKeyOpenedMarksItsButtonAtOnce) {
  for (const bool by_key : {true, false, true}) {
    int marked = -1;
    on_dialog_ = [&marked](QDialog& dialog) {
      QWidget* face = dialog.findChild<QWidget*>("Command1")->focusProxy();
      ASSERT_TRUE(QTest::qWaitFor([face] { return face->hasFocus(); }));
      marked = test::InkOnBorder(*face, face->rect().adjusted(3, 3, -4, -4), Qt::black);
    };
    if (by_key) {
      TabTo(controls().Btn_채점시작);
      Press(Qt::Key_Return, {});
    } else {
      Click(controls().Btn_채점시작);
    }
    EXPECT_THAT(Done(), ElementsAre(kResult)) << by_key;
    EXPECT_EQ(marked > 20, by_key) << marked;
  }
}

using KeysTest = test::WindowTest;

TEST_F(KeysTest, HomeAndEndGoToTheFirstAndTheLastRowWithOrWithoutCtrl) {
  Start();
  std::vector<grading::DeductionRow> rows(60, {.reason = "사유"});
  DeductionList& list = *controls().ListView1;
  list.ShowRows(rows);
  constexpr int kLastRow = 59;
  // Below the rows in sight at the start.
  constexpr int kMiddleRow = 30;
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, int> cases[] = {
      {Qt::Key_Home, Qt::NoModifier, 0},
      {Qt::Key_End, Qt::NoModifier, kLastRow},
      {Qt::Key_Home, Qt::ControlModifier, 0},
      {Qt::Key_End, Qt::ControlModifier, kLastRow},
  };
  for (const auto& [key, modifiers, row] : cases) {
    list.setCurrentCell(kMiddleRow, DeductionList::kItem);
    list.setFocus(Qt::TabFocusReason);
    Press(key, modifiers);
    EXPECT_EQ(list.currentRow(), row) << key << " " << modifiers;
    const QList<QTableWidgetSelectionRange> selected = list.selectedRanges();
    ASSERT_EQ(selected.size(), 1) << key << " " << modifiers;
    EXPECT_EQ(selected.front().topRow(), row) << key << " " << modifiers;
    EXPECT_EQ(selected.front().columnCount(), list.columnCount()) << key << " " << modifiers;
    // The row is in sight.
    EXPECT_EQ(list.verticalScrollBar()->value(),
              row == 0 ? list.verticalScrollBar()->minimum() : list.verticalScrollBar()->maximum())
        << key << " " << modifiers;
  }
}

// The style marks the focused button of a message box whichever way the focus came, so the question looks the same
// opened by keys or by the mouse: as once a key has moved the focus.
TEST_F(KeysTest, TheQuitQuestionShowsTheFocusOnItsYesButtonAtOnceByKeysAsByTheMouse) {
  Start();
  // 종료, the last item of 파일, chosen by keys.
  QTimer user;
  user.callOnTimeout([] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      QTest::keyClick(menu, Qt::Key_Up);
      QTest::keyClick(menu, Qt::Key_Return);
    }
  });
  user.start(1);
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"mouse", [this] { Click(controls().Btn_종료); }},
      {"keys", [this] { Press(Qt::Key_F, Qt::AltModifier); }},
  };
  for (const auto& [way, open] : ways) {
    bool on_yes = false;
    // The look of the focused button as the question comes, and once Tab and Shift+Tab have brought the focus back.
    QImage at_once, after_tabs;
    on_box_ = [&](QMessageBox& box) {
      ASSERT_TRUE(QTest::qWaitFor([&box] { return box.focusWidget() && box.focusWidget()->hasFocus(); }));
      QWidget* focused = box.focusWidget();
      on_yes = focused == box.button(QMessageBox::Yes);
      at_once = focused->grab().toImage();
      for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(box.windowHandle(), tab, tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      }
      ASSERT_TRUE(focused->hasFocus());
      after_tabs = focused->grab().toImage();
    };
    open();
    EXPECT_THAT(TakeDialogs(), ElementsAre(StartsWith("프로그램 종료|"))) << way;
    EXPECT_TRUE(on_yes) << way;
    EXPECT_FALSE(at_once.isNull()) << way;
    EXPECT_EQ(at_once, after_tabs) << way;
  }
  EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace shell
