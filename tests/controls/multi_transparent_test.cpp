/*
 * Checks a control that acts as a label, check box, option or icon label, depending on its
 * TipoControl. Glyphs are recognised by a few sampled pixels and captions or icons by the bounds
 * of their colour, so the tests depend on the fixed place and size that the fixture gives a
 * control. Several tests change one control step by step, and later checks rest on the earlier
 * settings. The rest cover clicking, grouping of options, storage and drawing at double density.
 */
#include <QTest>

#include "tests/controls/form.h"

namespace test {
namespace {

using control_interface::As;
using control_interface::PropertyBag;
using testing::ElementsAre;
using testing::IsEmpty;

enum Kind : int32_t { kLabel, kCheckBox, kOption, kIconLabel };
// A checked box has the value 0. Options count differently: 0 is off, and an option that is on
// reads as -1.
enum Check : int32_t { kChecked, kUnchecked, kMixed };

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

int ValueOf(const platform::HostedControl& control) { return As<int>(control.Get("Value")); }

// Describes the glyph at the control's corner by its colours, such as "hover check".
std::string Describe(const QImage& look) {
  // One sample lies on the glyph's border and one just inside it; both avoid the places where a
  // mark is drawn.
  const QColor frame = look.pixel(6, 0);
  const QColor band = look.pixel(6, 2);
  const auto is_mark = [&](int x, int y) {
    const QColor color = look.pixel(x, y);
    // A grey border means a disabled glyph, whose mark is told by its darkness. Otherwise the mark
    // is green, at least 51 above red.
    return frame.saturation() < 50 ? color.lightness() < 200 : color.green() > color.red() + 50;
  };
  // The order matters: the border settles disabled first, then a strongly coloured band means
  // hover, and a dull one is split by lightness at 230.
  const std::string face = frame.saturation() < 50  ? "disabled"
                           : band.saturation() > 99 ? "hover"
                           : band.lightness() < 230 ? "pressed"
                                                    : "normal";
  // The first match wins. A square needs two points near its corners, and is asked for before the
  // dot and the check in the middle.
  return face + (is_mark(4, 9) && is_mark(3, 3) ? " square"
                 : is_mark(5, 5)                ? " dot"
                 : is_mark(5, 8)                ? " check"
                                                : " empty");
}

using Multi = Form;

TEST_F(Multi, ShowsTheGlyphOfItsValueAndSituation) {
  const struct {
    Kind kind;
    int value;
    std::string mark;
  } cases[] = {{kCheckBox, kChecked, " check"},
               {kCheckBox, kUnchecked, " empty"},
               {kCheckBox, kMixed, " square"},
               {kOption, 1, " dot"},
               {kOption, 0, " empty"}};
  for (const auto& [kind, value, mark] : cases) {
    auto& control = Place(kMulti, {{"TipoControl", kind}, {"Value", value}});
    EXPECT_EQ(Describe(Look()), "normal" + mark);
    MoveTo({50, 5});
    EXPECT_EQ(Describe(Look()), "hover" + mark);
    Press();
    EXPECT_EQ(Describe(Look()), "pressed" + mark);
    // Disabled while the mouse button is down, so the release reaches a disabled control. Once
    // enabled again and left by the pointer, it must not be stuck in the pressed state.
    control.Set("Enabled", false);
    EXPECT_EQ(Describe(Look()), "disabled" + mark);
    Release();
    control.Set("Enabled", true);
    MoveTo({120, 5});
    EXPECT_EQ(Describe(Look()), "normal" + mark);
    // Clears the place for the next control. control_ dangles until the next Place.
    delete &control;
  }
}

TEST_F(Multi, ACheckBoxFlipsAndClicksTwice) {
  auto& box = Place(kMulti, {{"Caption", ""}});
  for (const auto& [before, after] :
       {std::pair<int, int>{kChecked, kUnchecked}, {kUnchecked, kChecked}, {kMixed, kUnchecked}, {-7, kChecked}}) {
    box.Set("Value", before);
    // With a value outside the three known ones the box paints no glyph, and the window shows at
    // its corner.
    EXPECT_EQ(Look().pixel(0, 0) == kBackdrop, before == -7);
    ClickAt({5, 6});
    EXPECT_THAT(TakeEvents(), ElementsAre("MouseDown(1,0,5,6)", "Click", "MouseUp(1,0,5,6)", "Click"));
    // Whatever is not unchecked becomes unchecked, except an unknown value: 2 turns into 1, but -7
    // turns into 0.
    EXPECT_EQ(ValueOf(box), after);
  }

  box.setFocus();
  // The last pair left the box checked. Neither the space key nor the click on the disabled box is
  // expected to change that; the click still reports its events, with one Click fewer.
  QTest::keyClick(window_.windowHandle(), Qt::Key_Space);
  box.Set("Enabled", false);
  ClickAt({5, 6});
  EXPECT_THAT(TakeEvents(), ElementsAre("MouseDown(1,0,5,6)", "MouseUp(1,0,5,6)", "Click"));
  EXPECT_EQ(ValueOf(box), kChecked);
}

TEST_F(Multi, ACheckBoxLetsGoOfADragThatLeavesIt) {
  auto& box = Place(kMulti, {});
  MoveTo({5, 6});
  Press();
  MoveTo({120, 40});
  EXPECT_EQ(Describe(Look()), "pressed check");
  TakeEvents();
  // (120,40) was still inside. This move is the last event reported: the drag ends here, so the
  // release neither clicks nor flips the box.
  MoveTo({121, 40});
  MoveTo({130, 40});
  Release();
  EXPECT_THAT(TakeEvents(), ElementsAre("MouseMove(1,0,121,40)"));
  EXPECT_EQ(Describe(Look()), "normal check");
  EXPECT_EQ(ValueOf(box), kChecked);
}

TEST_F(Multi, ALabelHasNoValueButClicksAndDoubleClicks) {
  auto& label = Place(kMulti, {{"TipoControl", kLabel}, {"Value", 1}});
  label.Set("Value", 1);
  // A label drops a value, whether it was loaded or set.
  EXPECT_EQ(ValueOf(label), 0);
  MoveTo({5, 6});
  DoubleClick();
  // The second press gives DblClick in place of a Click.
  EXPECT_THAT(TakeEvents(), ElementsAre("MouseMove(0,0,5,6)", "MouseDown(1,0,5,6)", "MouseUp(1,0,5,6)", "Click",
                                        "MouseDown(1,0,5,6)", "DblClick", "MouseUp(1,0,5,6)"));
}

TEST_F(Multi, AnOptionClearsTheOptionsOfItsOwnContainerOnly) {
  QWidget frame(&window_);
  // A neighbour of another class, which the search for options to clear has to pass over.
  Place(kButton, {});
  const auto& elsewhere = Place(kMulti, {{"Value", true}}, "Opt1", &frame);
  const auto& box = Place(kMulti, {{"Value", kMixed}});
  auto& first = Place(kMulti, {{"Value", true}}, "Opt2");
  const auto& second = Place(kMulti, {}, "Opt3");
  // The options and the box share one place, and the click lands on the last one placed, Opt3.
  const auto values = [&] { return std::vector{ValueOf(elsewhere), ValueOf(box), ValueOf(first), ValueOf(second)}; };

  // The second click must leave the option on; it does not flip as a check box does.
  for (int click = 0; click < 2; ++click) {
    ClickAt({5, 6});
    EXPECT_THAT(values(), ElementsAre(-1, kMixed, 0, -1));
    EXPECT_EQ(std::ranges::count(TakeEvents(), "Click"), 2);
  }
  // Any value but 0 turns an option on: 5 is read back as -1 and clears Opt3. The option in the
  // frame and the mixed box keep their values.
  first.Set("Value", 5);
  EXPECT_THAT(values(), ElementsAre(-1, kMixed, -1, 0));
}

TEST_F(Multi, ShowsTheWindowWhereverItHasItsBackColour) {
  auto& option = Place(kMulti, {{"Font", CrispFont()}}, "Option1");
  EXPECT_EQ(Look().pixel(0, 0), kBackdrop);
  EXPECT_EQ(Look().pixel(100, 30), kBackdrop);
  EXPECT_FALSE(Bounds(Look(), kBlack).isEmpty());

  option.Set("BackColor", 0);
  // The caption is black as well, so with a black BackColor its dots let the window through.
  EXPECT_TRUE(Bounds(Look(), kBlack).isEmpty());
  // The corner beside the round glyph no longer matches BackColor, so its own colour shows instead
  // of the window.
  EXPECT_EQ(Look().pixel(0, 0), QApplication::palette().button().color().rgb());

  option.Set("BackColor", 0x0000FF);
  option.Set("Transparent", false);
  EXPECT_EQ(Bounds(Look(), kRed), option.rect());
  option.Set("Enabled", false);
  EXPECT_FALSE(Bounds(Look(), qRgb(128, 128, 128)).isEmpty());
}

TEST_F(Multi, PlacesItsCaptionByKindAndAlignment) {
  auto& control = Place(kMulti, {{"TipoControl", kLabel}, {"Caption", "HH"}, {"Font", CrispFont()}, {"Tama_Icono", 3}});
  // A label's text starts at x = 3, so taking that off leaves the gap between the text's position
  // and its first black dot.
  const QPoint origin = Bounds(Look(), kBlack).topLeft() - QPoint(3, 0);
  const QSize text = QFontMetrics(CrispFont()).size(0, "HH");
  // The text position furthest to the right and bottom in a control 120 by 40.
  const QPoint end(119 - text.width(), 39 - text.height());
  // Beside a glyph the text starts at 19, beside the icon of size 3 at 40, and the unknown kind 9
  // is placed like an icon label. The last two rows differ in the 32 alone: without it the 8 has
  // no effect and the text stays at the top.
  const struct {
    int kind;
    int flags;
    QPoint corner;
  } cases[] = {
      {kCheckBox, 0, {19, 0}},   {kIconLabel, 0, {40, 0}},
      {9, 0, {40, 0}},           {kOption, 1 + 4 + 32, (QPoint(19, 0) + end) / 2},
      {kLabel, 2 + 8 + 32, end}, {kLabel, 2 + 8, {end.x(), 0}},
  };
  for (const auto& [kind, flags, corner] : cases) {
    control.Set("TipoControl", kind);
    control.Set("TextAlignment", flags);
    const QPoint off = Bounds(Look(), kBlack).topLeft() - origin - corner;
    // Text at the start must fit exactly, while centred or far-aligned text may be one pixel off
    // from rounding.
    EXPECT_LE(std::max(qAbs(off.x()), qAbs(off.y())), flags == 0 ? 0 : 1) << kind << ' ' << flags;
  }

  // Too wide for the control: the caption stays on one line until flag 16 lets it wrap.
  control.Set("Caption", "HHHH HHHH HHHH");
  EXPECT_LT(Bounds(Look(), kBlack).height(), text.height());
  control.Set("TextAlignment", 16);
  EXPECT_GT(Bounds(Look(), kBlack).height(), text.height());
}

TEST_F(Multi, StretchesItsIconAndDrawsItsBorder) {
  auto& label = Place(kMulti, {{"TipoControl", kIconLabel}, {"Picture", Filled({5, 7}, kRed)}, {"Caption", ""}});
  label.resize(60, 60);
  // The icon starts at (2,2) in a label of 60, so at most 58 pixels fit, which is what the largest
  // size gives. The smallest gives no icon. 0 stands last because the checks below use its 16
  // pixels.
  for (const auto& [size, pixels] : {std::pair{4, 13}, {3, 40}, {INT32_MIN, 0}, {INT32_MAX, 58}, {0, 16}}) {
    label.Set("Tama_Icono", size);
    EXPECT_EQ(Bounds(Look(), kRed), pixels ? QRect(2, 2, pixels, pixels) : QRect());
  }
  label.Set("BorderStyle", 1);
  // The border pushes the icon in by 2 pixels, and by 1 in the flat style set next.
  EXPECT_EQ(Bounds(Look(), kRed), QRect(4, 4, 16, 16));
  label.Set("Appareance", 0);
  EXPECT_EQ(Bounds(Look(), kRed), QRect(3, 3, 16, 16));
  EXPECT_EQ(Bounds(Look(), kBlack), label.rect());
  label.Set("TipoControl", kLabel);
  EXPECT_TRUE(Bounds(Look(), kRed).isEmpty());
}

TEST_F(Multi, KeepsItsMinimumSizeAndLaysOutAgainOnlyWhenShown) {
  auto& control = Place(kMulti, {{"TextAlignment", 2}, {"Font", CrispFont()}});
  const QRect caption = Bounds(Look(), kBlack);
  control.resize(150, 40);
  // The caption is aligned right but keeps its place after the resize. It moves by 150 - 120 = 30
  // when the control is shown again.
  EXPECT_EQ(Bounds(Look(), kBlack), caption);
  control.hide();
  control.show();
  EXPECT_EQ(Bounds(Look(), kBlack), caption.translated(30, 0));

  std::vector<QSize> sizes;
  control.On("Resize", [&] { sizes.push_back(control.size()); });
  control.resize(20, 13);
  // Asked for 20 by 13, the control takes its minimum, and the handler sees that size in a single
  // Resize.
  EXPECT_THAT(sizes, ElementsAre(QSize(28, 20)));
}

TEST_F(Multi, StoresOnlyWhatDiffersFromTheDefaultsOfItsName) {
  EXPECT_THAT(Keys(host_.Create(kMulti, "myOPTION", window_)->Save()), ElementsAre("Font"));
  // The default kind follows from the name. The new control has the kind that myOPTION implies and
  // Choice does not, so here it must be stored.
  EXPECT_THAT(Keys(host_.Create(kMulti, "Choice", window_)->Save()), ElementsAre("Font", "TipoControl"));
  EXPECT_THAT(Keys(Place(kMulti, {}).Save()), IsEmpty());
  // The key is read in any letter case and written in its own spelling. The label dropped its
  // value, so none is stored.
  EXPECT_THAT(Keys(Place(kMulti, {{"tipocontrol", kLabel}, {"Value", 1}}).Save()), ElementsAre("TipoControl"));

  // Differs from the defaults in every entry; int16_t is spelled out where the type of the saved
  // value has to match too. Under the name Opt1 even the check box kind is no default.
  const PropertyBag box = {{"Appearance", int16_t{0}}, {"BorderStyle", int16_t{1}}, {"BackColor", 0x102030},
                           {"ForeColor", 0x405060},    {"Font", CrispFont()},       {"Picture", Filled({4, 4}, kRed)},
                           {"Transparent", false},     {"TipoControl", kCheckBox},  {"TextAlignment", 37},
                           {"Caption", "자동"},        {"Enabled", false},          {"Tama_Icono", 4},
                           {"Value", kMixed}};
  const PropertyBag option = {{"Value", true}};
  for (const PropertyBag& stored : {box, option})
    EXPECT_EQ(Place(kMulti, stored, "Opt1").Save().entries(), stored.entries());
}

class DenseMulti : public Form {
 protected:
  DenseMulti() : Form("2") {}
};

TEST_F(DenseMulti, DrawsWithEveryDotOfTheScreen) {
  Place(kMulti, {{"Font", CrispFont()}});
  const QImage look = Look();
  // The glyph is 13 units wide, so 26 dots, with a border of one unit or 2 dots.
  EXPECT_EQ(Bounds(look, look.pixel(0, 0)), QRect(0, 0, 26, 26));
  EXPECT_EQ(Bounds(look, qRgb(255, 255, 255)), QRect(2, 2, 22, 22));
  // Halving and doubling makes every block of 2 by 2 dots uniform. A glyph or caption drawn at
  // single density and then enlarged would come out unchanged.
  const QImage doubled = look.scaled(look.size() / 2).scaled(look.size());
  for (const QRect part : {QRect(0, 0, 26, 26), QRect(38, 0, 200, 80)}) EXPECT_NE(look.copy(part), doubled.copy(part));
}

}  // namespace
}  // namespace test
