/*
 * Builds the main window's controls at fixed places and hands back pointers to those used after
 * start-up. LayOut sizes the window, then calls one helper for each area; a helper creates widgets
 * with the window or a panel as parent, positions them through Place and stores them in the shared
 * Controls. Places are in twips and relative to the parent, so a control on Picture9 moves with
 * that panel. The areas overlap a little, and Qt draws a later sibling above an earlier one, so
 * the order of the calls is part of the look.
 */
#include "shell/layout.h"

#include <utility>

#include "resources/pictures/backgrounds.h"
#include "resources/pictures/captions.h"
#include "resources/pictures/symbols.h"
#include "shell/answer_box.h"
#include "shell/appearance.h"
#include "shell/skinned_button.h"

namespace shell {
namespace {

using resources::Picture;

constexpr int kWidth = 12000;
constexpr int kHeight = 9060;

PictureBox* PlacePanel(QWidget& window, const QString& name, const QColor& color, Twips place) {
  return Place(new PictureBox(resources::PlainBackground(color), &window), name, place);
}

// The container becomes the button's parent and so its owner; callers keep only a plain pointer.
PictureButton* HandButton(Picture picture, const QString& caption, QWidget* container) {
  auto* button = new PictureButton(std::move(picture), caption, container);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

void LayOutTitleBand(QWidget& window, Controls& controls) {
  controls.Btn_exit = Place(HandButton(resources::CloseSymbol(), "닫기", &window), "Btn_exit", {11460, 150, 315, 315});
  controls.Btn_min =
      Place(HandButton(resources::MinimiseSymbol(), "최소화", &window), "Btn_min", {11100, 150, 315, 315});
  controls.Chk_test = Place(new QCheckBox("테스트용", &window), "Chk_test", {8430, 150, 1275, 375});
  SetTextColor(*controls.Chk_test, Qt::white);
  controls.Cmd_업그레이드파일생성 =
      Place(new QPushButton("업그레이드\n파일생성", &window), "Cmd_업그레이드파일생성", {9840, 60, 1245, 525});
  // The caption breaks only to fit the button.
  controls.Cmd_업그레이드파일생성->setAccessibleName("업그레이드파일생성");
  // Both controls stay hidden until comtest::EnterMaintainerMode shows them.
  for (QWidget* control : std::initializer_list<QWidget*>{controls.Chk_test, controls.Cmd_업그레이드파일생성}) {
    // A pointer that slips off a pressed control must not drag the window.
    control->setAttribute(Qt::WA_NoMousePropagation);
    // For Chk_test this is more than looks: mnu업그레이드_Click takes the normal server folder as long
    // as the box is hidden.
    control->hide();
  }
}

// The index of a title is also the index of its letter in kMenuLetters and of its menu in
// Frm_menu::PopUp, so the three lists must keep one order. Index 1, for example, is 업데이트, opened
// by Alt+U.
void LayOutMenuStrip(QWidget& window, Controls& controls) {
  constexpr std::pair<const char*, Twips> kTitles[kMenuCount] = {
      {"파일", {210, 30, 930, 285}},
      {"업데이트", {1110, 30, 1275, 285}},
      {"온라인서비스", {2340, 30, 1530, 285}},
      {"도움말", {3810, 30, 1125, 285}},
  };
  // The strip runs from -30 to 12045 and so past both sides of the 12000 wide window; the frame's
  // side bars later cover its ends.
  PictureBox* pic_menu = PlacePanel(window, "pic_menu", resources::kStripColor, {-30, 660, 12075, 345});
  for (int index = 0; index < kMenuCount; ++index) {
    const auto& [title, place] = kTitles[index];
    controls.Cmd_menu[index] =
        Place(new PictureButton(resources::MenuTitle(title, QLatin1Char(kMenuLetters[index])), title, pic_menu),
              QString("Cmd_menu(%1)").arg(index), place);
  }
}

void LayOutToolStrip(QWidget& window, Controls& controls) {
  using namespace resources;
  PictureBox* strip = PlacePanel(window, "pic_단축메뉴", kStripColor, {-30, 1020, 12075, 495});
  const auto tool = [strip](Picture symbol, const QString& caption) {
    return HandButton(ToolFace(std::move(symbol), caption), caption, strip);
  };
  controls.pic_단축메뉴 = strip;
  controls.Btn_인쇄하기 = Place(tool(PrintSymbol(kFrameColor), "인쇄하기"), "Btn_인쇄하기", {120, 0, 1260, 465});
  // Enabled by the handler of Btn_채점시작 in comtest::ConnectButtons, after the first grading command
  // has returned.
  controls.Btn_인쇄하기->setEnabled(false);
  controls.Btn_업데이트 = Place(tool(UpdateSymbol(kGreen), "업데이트"), "Btn_업데이트", {1350, 0, 1410, 465});
  controls.Btn_도움말 = Place(tool(HelpSymbol(kFrameColor), "도움말"), "Btn_도움말", {2880, 0, 1140, 465});
  controls.Btn_종료 = Place(tool(ExitSymbol(kRed), "종료하기"), "Btn_종료", {4290, 0, 1260, 465});
  const Picture greyed = ToolFace(UpdateSymbol(kFaintInkColor), "업데이트", kFaintInkColor.darker(125));
  controls.Pic_비활성화 = Place(new PictureBox(greyed, strip), "Pic_비활성화", {6600, 30, 1275, 375});
  controls.Pic_비활성화->hide();
}

void LayOutInputs(QWidget& panel, const platform::ControlHost& host, Controls& controls) {
  controls.Cob_문제유형 = Place(new SetList(&panel), "Cob_문제유형", {1830, 1020, 3075, 300});
  controls.Cob_문제유형->setToolTip("문제 유형을 선택해 주세요");
  controls.Txt_답안파일 = Place(new AnswerBox(&panel), "Txt_답안파일", {1830, 1500, 2295, 315});
  controls.Txt_답안파일->setToolTip("사용자가 작성한 답안 파일을 선택해 주세요");
  // The path comes from the file dialog, and comtest::AnswerFile reads it back from this box, so
  // the text must stay a bare path.
  controls.Txt_답안파일->setReadOnly(true);
  // The skinned buttons are hosted controls and not Qt buttons: they have no clicked signal to
  // connect, and comtest wires them through its ButtonKeys. Creating one may throw ControlError,
  // which leaves LayOut; the widgets made so far still belong to the window.
  controls.Btn_찾기 = PlaceSkinnedButton(host, panel, "Btn_찾기", "찾기", {4170, 1500, 735, 315});
  controls.Btn_문제열기 = PlaceSkinnedButton(host, panel, "Btn_문제열기", "답안파일열기", {270, 2190, 1455, 435});
  controls.Btn_채점시작 = PlaceSkinnedButton(host, panel, "Btn_채점시작", "채점시작", {1980, 2190, 1455, 435});
  controls.Btn_감점내역인쇄 = PlaceSkinnedButton(host, panel, "Btn_감점내역인쇄", "인    쇄", {3690, 2190, 1455, 435});
  // GradingDisplay::SetButtonsEnabled turns this on together with the other three skinned buttons
  // when it enables them.
  controls.Btn_감점내역인쇄->setEnabled(false);
}

QLabel* ScoreLabel(QWidget& panel) {
  auto* label = new QLabel(&panel);
  label->setFont(ScoreFont());
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Creates the score boxes from top to bottom, counting up from kBasicBox: index 4 is at 4470, 5 at
// 4890, 6 at 5280 and 7 at 5700. GradingDisplay::ShowState uses the same index to fetch a box's
// text, so a new order of the tops would put scores beside the wrong captions.
void LayOutScores(QWidget& panel, Controls& controls) {
  int index = grading::kBasicBox;
  for (const int top : {4470, 4890, 5280, 5700}) {
    QLabel* box = Place(ScoreLabel(panel), QString("Label1(%1)").arg(index), {3090, top, 1500, 315});
    box->setFrameShape(QFrame::StyledPanel);
    box->setBackgroundRole(QPalette::Base);
    box->setForegroundRole(QPalette::WindowText);
    // A label paints no background of its own; without this the panel's picture would show through
    // the box.
    box->setAutoFillBackground(true);
    SetTextColor(*box, QColor(64, 64, 64));
    controls.Label1[index++] = box;
  }
  // The box is hidden but kept in the map, and ShowState goes on writing its text. The call to
  // at() throws if kHiddenBox is not among the indexes just created.
  controls.Label1.at(grading::kHiddenBox)->hide();
  controls.Label4 = Place(ScoreLabel(panel), "Label4", {3780, 6360, 750, 195});

  Place(new QLabel("40점", &panel), "Label3", {2130, 4530, 405, 315})->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Place(new QLabel("40점", &panel), "Label2", {2130, 4950, 405, 315})->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QLabel* Label5 = Place(new QLabel("기타작업 [20점]", &panel), "Label5", {1260, 5370, 1365, 315});
  Label5->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // In line with the two captions above it.
  Label5->setContentsMargins(0, 0, 2, 0);
}

QProgressBar* ProgressBar(QWidget& panel) {
  auto* bar = new QProgressBar(&panel);
  bar->setTextVisible(false);
  // A new QProgressBar has no progress yet, with a value below its minimum; this starts it at a
  // real zero.
  bar->setValue(0);
  return bar;
}

void LayOutProgress(QWidget& panel, Controls& controls) {
  controls.PBar = Place(ProgressBar(panel), "PBar", {1170, 3780, 3885, 270});
  // ShowState sets the section's number as the value, so the bar is full at kOther. QProgressBar
  // ignores a value above its maximum: a section added after kOther would leave the bar where it
  // was.
  controls.PBar->setMaximum(static_cast<int>(grading::GradingSection::kOther));

  controls.lbl_status = Place(new QLabel(&panel), "lbl_status", {150, 7200, 9825, 225});
  QFont bold = TextFont();
  bold.setBold(true);
  controls.lbl_status->setFont(bold);
  // Otherwise QLabel guesses the format, and a status text that looks like markup would be
  // rendered instead of shown as written.
  controls.lbl_status->setTextFormat(Qt::PlainText);
  SetTextColor(*controls.lbl_status, QColor(128, 64, 64));
  controls.lbl_status->hide();

  // Covers the right part of lbl_status, which reaches from 150 to 9975 while this bar starts at
  // 6150. Being created later, it lies on top when shown.
  controls.Pbar_Update = Place(ProgressBar(panel), "Pbar_Update", {6150, 7170, 4575, 255});
  controls.Pbar_Update->hide();
}

// Borders the right, left and bottom edges; the top has none. The right bar, for example, starts
// at 12000 - 60 = 11940.
void LayOutFrame(QWidget& window) {
  constexpr int kThickness = 60;
  PlacePanel(window, "Picture1", resources::kFrameColor, {kWidth - kThickness, 0, kThickness, kHeight});
  PlacePanel(window, "Picture2", resources::kFrameColor, {0, 0, kThickness, kHeight});
  PlacePanel(window, "Picture3", resources::kFrameColor, {0, kHeight - kThickness, kWidth, kThickness});
}

}  // namespace

Controls LayOut(QWidget& window, const platform::ControlHost& host) {
  window.setFixedSize(Pixels(kWidth), Pixels(kHeight));
  // The braces set the pointers to null until a helper fills them in.
  Controls controls{};
  LayOutTitleBand(window, controls);
  LayOutMenuStrip(window, controls);
  LayOutToolStrip(window, controls);

  // Starts at 1485, above the tool strip's lower edge at 1020 + 495 = 1515, and so covers its last
  // 30 twips.
  auto* Picture9 = Place(new PictureBox(resources::GradingBackground(), &window), "Picture9", {0, 1485, 12000, 7530});
  LayOutInputs(*Picture9, host, controls);
  controls.ListView1 = Place(new DeductionList(Picture9), "ListView1", {5460, 690, 6405, 6015});
  LayOutScores(*Picture9, controls);
  LayOutProgress(*Picture9, controls);

  // Last, so that the bars lie above the strips and Picture9, which reach under them.
  LayOutFrame(window);
  return controls;
}

}  // namespace shell
