/*
 * Builds the result dialog from places given in twips: the text on top, a stamp at the lower left
 * and the close button at the lower right. The button is a hosted control, so the dialog passes
 * the key events it receives to button_keys_ before QDialog sees them, and keeps Tab on the button
 * itself.
 */
#include "shell/result_dialog.h"

#include <QLabel>

#include "resources/pictures/captions.h"
#include "shell/appearance.h"
#include "shell/picture_widgets.h"
#include "shell/skinned_button.h"

namespace shell {

Frm_message::Frm_message(QWidget& owner, const platform::ControlHost& host, QString text, grading::Stamp stamp)
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle("채점결과");
  // 4680 by 3855 twips are 312 by 257 pixels.
  setFixedSize(Pixels(4680), Pixels(3855));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  CenterOnScreen(*this);

  // The line feeds that remain break the lines. remove() changes `text` itself, so the font below
  // is fitted to the same text that the label shows.
  QLabel* Lbl_메세지 = Place(new QLabel(text.remove('\r'), this), "Lbl_메세지", {210, 150, 4155, 2985});
  Lbl_메세지->setTextFormat(Qt::PlainText);
  Lbl_메세지->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Lbl_메세지->setFont(FitFont(font(), text, Lbl_메세지->width()));

  // Both stamps have the same corner, which works because `stamp` can show only one of them. Any
  // other value leaves both hidden.
  Place(new PictureBox(resources::PassStamp(), this), "Pic_합격", {180, 3240, 1500, 465})
      ->setVisible(stamp == grading::Stamp::kPass);
  Place(new PictureBox(resources::FailStamp(), this), "Pic_불합격", {180, 3240, 1500, 450})
      ->setVisible(stamp == grading::Stamp::kFail);

  Command1 = PlaceSkinnedButton(host, *this, "Command1", "닫 기", {3000, 3240, 1425, 435});
  button_keys_.Connect(Command1, [this] { accept(); });
}

bool Frm_message::focusNextPrevChild(bool next) {
  if (!Command1->hasFocus()) return QDialog::focusNextPrevChild(next);
  // The button is the one stop, which Tab finds already holding the focus. It then shows the focus, as if Tab had
  // brought it there.
  Command1->clearFocus();
  Command1->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void Frm_message::keyPressEvent(QKeyEvent* event) {
  button_keys_.Key(*event);
  QDialog::keyPressEvent(event);
}

void Frm_message::keyReleaseEvent(QKeyEvent* event) {
  button_keys_.Key(*event);
  QDialog::keyReleaseEvent(event);
}

}  // namespace shell
