/*
 * Drives a button control through a shown window and checks both what it paints and what it
 * reports. A test places the control, moves and presses through the fixture, then compares pixels
 * taken from the screen or takes the logged events. The pointer position and the log carry over
 * from step to step within a test, so the order of moves, presses and TakeEvents calls matters.
 * MouseOut comes later than the move that causes it, so tests wait for it before they look at the
 * resting face.
 */
#include <QTest>

#include "tests/controls/form.h"

namespace test {
namespace {

using control_interface::As;
using control_interface::FontObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Each face by the colour of its last inner row.
constexpr QRgb kNormal = qRgb(214, 211, 198);
constexpr QRgb kPressed = qRgb(247, 243, 239);
constexpr QRgb kDisabled = qRgb(247, 247, 239);
constexpr QRgb kHover = qRgb(231, 150, 0);
constexpr QRgb kDefault = qRgb(107, 130, 239);

constexpr QRgb kFrame = qRgb(0, 60, 115);
constexpr QRgb kRed = qRgb(255, 0, 0);

class Button : public Form {
 protected:
  using Form::Form;

  // Reads row 38 of a control 40 high, just above the frame in row 39. The height is in control
  // units but the image is in screen dots, so this fits density 1 only.
  QRgb Face() { return Look().pixel(10, control_->height() - 2); }

  // Runs the event loop with timers, which MoveTo and Look leave out. The log has to end in
  // MouseOut: an event logged after it lets the wait run out and return false.
  bool AwaitMouseOut() {
    return QTest::qWaitFor([this] { return !events_.empty() && events_.back() == "MouseOut"; });
  }
};

TEST_F(Button, StretchesItsFaceAroundFixedCornersAndEdges) {
  Place(kButton, {{"Caption", ""}});
  // Puts the pointer on the button, so the samples below belong to the hover face. The control is
  // 120 by 40, which makes (119,39) its last pixel.
  MoveTo({5, 5});
  const QImage look = Look();
  const struct {
    int x, y;
    QRgb color;
  } pixels[] = {
      {1, 0, qRgb(99, 134, 156)},
      {119, 38, qRgb(99, 134, 156)},
      {2, 0, kFrame},
      {119, 20, kFrame},
      {60, 39, kFrame},
      {60, 1, qRgb(255, 243, 206)},
      {60, 2, qRgb(255, 219, 140)},
      {2, 20, qRgb(255, 203, 107)},
      {117, 3, qRgb(255, 203, 107)},
      {60, 37, qRgb(255, 178, 49)},
      {3, 17, qRgb(247, 247, 247)},
      {116, 17, qRgb(247, 247, 247)},
  };
  for (const auto& [x, y, color] : pixels) EXPECT_EQ(look.pixel(x, y), color) << x << ',' << y;
}

TEST_F(Button, PaintsAtAnySmallSize) {
  Place(kButton, {{"Caption", ""}});
  for (const QSize size : {QSize(1, 1), QSize(5, 30), QSize(30, 3), QSize(6, 6)}) {
    control_->resize(size);
    EXPECT_TRUE(Bounds(Look(), kBackdrop).isEmpty());
  }
  // The button still has the last size of the loop, 6 by 6, and its frame must reach all four
  // sides.
  EXPECT_EQ(Bounds(Look(), kFrame), QRect(0, 0, 6, 6));
}

TEST_F(Button, FollowsTheMouseAndClicksAfterEveryRelease) {
  Place(kButton, {});
  EXPECT_EQ(Face(), kNormal);
  MoveTo({5, 6});
  EXPECT_EQ(Face(), kHover);
  // Shift counts as 1 and Alt as 4, hence the 5 in the MouseDown below.
  Press(Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(Face(), kPressed);
  Release();
  // The pointer has not left, yet the hover face returns only with a further move.
  EXPECT_EQ(Face(), kNormal);
  EXPECT_THAT(TakeEvents(), ElementsAre("MouseMove(0,0,5,6)", "MouseDown(1,5,5,6)", "MouseUp(1,0,5,6)", "Click"));

  Press(Qt::RightButton);
  EXPECT_EQ(Face(), kPressed);
  // A move inside the button replaces the pressed face by the hover face even while a mouse button
  // is held.
  MoveTo({6, 6});
  EXPECT_EQ(Face(), kHover);
  Release(Qt::RightButton);
  EXPECT_THAT(TakeEvents(), ElementsAre("MouseDown(2,0,5,6)", "MouseMove(2,0,6,6)", "MouseUp(2,0,6,6)", "Click"));

  // A double click presses and releases twice, and both releases must give a Click.
  DoubleClick();
  EXPECT_EQ(std::ranges::count(TakeEvents(), "Click"), 2);
}

TEST_F(Button, ADragOutsideRestsTheFaceButStillClicks) {
  Place(kButton, {});
  MoveTo({5, 6});
  Press();
  TakeEvents();
  // One past the last pixel still counts as over the button. At (121,40) the button reports
  // MouseOut and no MouseMove.
  MoveTo({120, 40});
  // Lets timers run, so that a face that changes late is caught as well.
  QTest::qWait(50);
  EXPECT_EQ(Face(), kPressed);
  MoveTo({121, 40});
  ASSERT_TRUE(AwaitMouseOut());
  QTest::qWait(50);
  EXPECT_EQ(Face(), kNormal);
  Release();
  EXPECT_THAT(TakeEvents(), ElementsAre("MouseMove(1,0,120,40)", "MouseOut", "MouseUp(1,0,121,40)", "Click"));
}

TEST_F(Button, IsDisabledAndEnabledThroughItsContainer) {
  auto& button = Place(kButton, {{"Enabled", false}, {"Font", CrispFont()}, {"FontColor", 0x0000FF}});
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(Face(), kDisabled);
  // The caption is found by its exact disabled colour, which works because CrispFont draws without
  // blended edges.
  const QRect caption = Bounds(Look(), qRgb(161, 161, 146));
  EXPECT_LE((caption.center() - button.rect().center()).manhattanLength(), 3);
  ClickAt({5, 5});
  EXPECT_THAT(TakeEvents(), IsEmpty());

  button.setEnabled(true);
  EXPECT_TRUE(As<bool>(button.Get("Enabled")));
  EXPECT_EQ(Face(), kNormal);
  // Red is the lowest byte of a colour value, so 0x0000FF appears as kRed. The caption must not
  // shift when the button is enabled.
  EXPECT_EQ(Bounds(Look(), kRed), caption);

  // The handler disables the button in the middle of its own click. The release must not repaint
  // it as enabled, and MouseOut must still arrive.
  button.On("Click", [&] { button.Set("Enabled", false); });
  ClickAt({6, 6});
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(Face(), kDisabled);
  MoveTo({-9, -9});
  EXPECT_TRUE(AwaitMouseOut());
  EXPECT_EQ(Face(), kDisabled);
}

TEST_F(Button, ComesBackWithItsWindowUnlessItWasDisabledItself) {
  auto& off = Place(kButton, {{"Enabled", false}});
  auto& on = Place(kButton, {});
  window_.setEnabled(false);
  // Qt enables the children again with their parent, except those that were disabled on their own.
  window_.setEnabled(true);
  EXPECT_TRUE(As<bool>(on.Get("Enabled")));
  EXPECT_FALSE(As<bool>(off.Get("Enabled")));
}

TEST_F(Button, RestsOnTheFaceThatItsPropertiesChoose) {
  auto& button = Place(kButton, {});
  // The steps build on one another. Clearing 도움말버튼 keeps the default face because State is still
  // 2, and the face turns normal once State is 0. Enabled stays false through the last two steps,
  // where Picture brings the normal face and ForeColor the disabled one.
  const struct {
    const char* property;
    control_interface::PropertyValue value;
    QRgb face;
  } steps[] = {
      {"State", 1, kDefault},         {"State", 2, kDefault},        {"State", 0, kNormal},
      {"도움말버튼", true, kDefault}, {"State", 2, kDefault},        {"도움말버튼", false, kDefault},
      {"State", 0, kNormal},          {"Enabled", false, kDisabled}, {"Picture", QImage(), kNormal},
      {"ForeColor", 0, kDisabled},
  };
  for (const auto& step : steps) {
    button.Set(step.property, step.value);
    EXPECT_EQ(Face(), step.face) << "step " << &step - steps;
  }
}

TEST_F(Button, ItsCaptionAndPictureReportTheirOwnPositions) {
  Place(kButton, {{"Caption", "채점시작"}, {"Picture", Filled({8, 6}, kRed)}});
  // The picture starts at (5,2), so a press at (7,5) is reported as (2,3).
  EXPECT_EQ(Bounds(Look(), kRed), QRect(5, 2, 8, 6));
  MoveTo({60, 20});
  MoveTo({70, 22});
  MoveTo({7, 5});
  Press();
  Release();
  const auto events = TakeEvents();
  // The first move is measured from the caption, whose place depends on the font, hence the
  // pattern. The two later moves must repeat its text exactly, although the pointer has gone
  // elsewhere.
  EXPECT_THAT(events, ElementsAre(testing::MatchesRegex(R"(MouseMove\(0,0,[34].,1.\))"), events[0], events[0],
                                  "MouseDown(1,0,2,3)", "MouseUp(1,0,2,3)", "Click"));
}

TEST_F(Button, MarksTheFocusOnlyWhenTheKeyboardBroughtIt) {
  auto& button = Place(kButton, {{"Caption", ""}, {"FontColor", 0x0000FF}});
  const QImage resting = Look();
  ClickAt({5, 5});
  MoveTo({-9, -9});
  ASSERT_TRUE(AwaitMouseOut());
  EXPECT_TRUE(button.hasFocus());
  EXPECT_EQ(Look(), resting) << "focused by the mouse";

  button.clearFocus();
  // The reason given with the focus decides: Tab brings the mark, the click above did not.
  button.setFocus(Qt::TabFocusReason);
  const QImage marked = Look();
  // The mark is drawn in the font colour, 3 pixels inside the button: 120 - 6 = 114 and 40 - 6 =
  // 34.
  EXPECT_EQ(Bounds(marked, kRed), QRect(3, 3, 114, 34));
  EXPECT_EQ(Bounds(marked, kFrame), Bounds(resting, kFrame));
  MoveTo({5, 6});
  EXPECT_EQ(Face(), kHover);
  EXPECT_EQ(Bounds(Look(), kRed), QRect(3, 3, 114, 34)) << "over the hover face";

  button.clearFocus();
  MoveTo({-9, -9});
  ASSERT_TRUE(AwaitMouseOut());
  EXPECT_EQ(Look(), resting);
}

TEST_F(Button, ReportsKeysWithoutClicking) {
  Place(kButton, {}).setFocus();
  // The first number is the key code, while KeyPress carries the character: Q gives 81 and then
  // 113 for a small q. F5 has no character and so no KeyPress, and Control reports its own KeyDown
  // and KeyUp around it.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> events;
  } cases[] = {
      {Qt::Key_Space, {}, {"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)"}},
      {Qt::Key_Return, {}, {"KeyDown(13,0)", "KeyPress(13)", "KeyUp(13,0)"}},
      {Qt::Key_Q, {}, {"KeyDown(81,0)", "KeyPress(113)", "KeyUp(81,0)"}},
      {Qt::Key_Period, {}, {"KeyDown(190,0)", "KeyPress(46)", "KeyUp(190,0)"}},
      {Qt::Key_7, Qt::KeypadModifier, {"KeyDown(103,0)", "KeyPress(55)", "KeyUp(103,0)"}},
      {Qt::Key_F5, Qt::ControlModifier, {"KeyDown(17,2)", "KeyDown(116,2)", "KeyUp(116,2)", "KeyUp(17,0)"}},
  };
  for (const auto& [key, modifiers, events] : cases) {
    QTest::keyClick(window_.windowHandle(), key, modifiers);
    EXPECT_EQ(TakeEvents(), events);
    EXPECT_EQ(Face(), kNormal);
  }
}

TEST_F(Button, SharesItsFontObjectAndResizesAsAUserButton) {
  auto& button = Place(kButton, {{"userbutton", true}, {"FontColor", 0x0000FF}});
  EXPECT_EQ(button.height(), 40);
  FontObject font;
  button.Set("Font", font);
  const QImage before = Look();
  // Changes the font through the test's own object. The button must follow without another Set,
  // because both share it.
  font.SetFont(CrispFont());
  EXPECT_NE(Look(), before);

  // Setting the property at run time resizes the button and writes its font into the shared
  // object, whereas the stored userbutton above left the height at 40.
  button.Set("사용자버튼", true);
  EXPECT_EQ(button.size(), QSize(120, 20));
  EXPECT_EQ(font.font().family(), "굴림체");
  EXPECT_EQ(font.font().pointSize(), 9);
}

TEST_F(Button, StoresOnlyWhatDiffersFromTheDefaults) {
  auto& fresh = *host_.Create(kButton, "Command1", window_);
  EXPECT_EQ(As<QString>(fresh.Get("Caption")), "Command1");
  EXPECT_THAT(Keys(fresh.Save()), IsEmpty());

  const control_interface::PropertyBag stored = {{"State", 1},
                                                 {"Enabled", false},
                                                 {"Caption", "닫 기"},
                                                 {"Font", CrispFont()},
                                                 {"Picture", Filled({4, 4}, kRed)},
                                                 {"helpbutton", true},
                                                 {"userbutton", true},
                                                 {"FontColor", 0xFF0000}};
  auto& button = Place(kButton, stored);
  // Compares the entries with their keys and order, not just the values that the button reads
  // back.
  EXPECT_EQ(button.Save().entries(), stored.entries());

  button.Set("사용자버튼", true);
  // The line above changes the button's font. The stored bag must keep its own, so loading may not
  // share the font object as Set does.
  EXPECT_EQ(stored.Read<FontObject>("FONT", {}).font(), CrispFont());
}

// Runs the fixture at two screen dots per unit, so a 120 by 40 button is grabbed as 240 by 80.
class DenseButton : public Button {
 protected:
  DenseButton() : Button("2") {}
};

TEST_F(DenseButton, KeepsTheExactColoursOfItsFrame) {
  Place(kButton, {{"Caption", ""}});
  const QImage look = Look();
  EXPECT_EQ(Bounds(look, kFrame), QRect(0, 0, 240, 80));
  // Row 38 of the button covers rows 76 and 77 here, and its frame is 2 dots wide on either side.
  EXPECT_EQ(Bounds(look, kNormal), QRect(2, 76, 236, 2));
}

}  // namespace
}  // namespace test
