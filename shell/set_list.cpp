/*
 * Widens the popup of a combo box to its longest row, and draws the closed box with its text in a
 * font fitted to the field. The painting replaces that of QComboBox entirely: first the frame,
 * then the text, then the focus mark on top.
 */
#include "shell/set_list.h"

#include <QListView>
#include <QStylePainter>

#include "shell/appearance.h"

namespace shell {

SetList::SetList(QWidget* parent) : QComboBox(parent) {
  constexpr int kRowSpacing = 1;
  // view() promises only a general item view, while the spacing belongs to QListView.
  if (auto* list = qobject_cast<QListView*>(view())) list->setSpacing(kRowSpacing);
}

void SetList::showPopup() {
  // On a low screen the list gets a scroll bar.
  const int margin = 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Set at each opening, because rows may have been added since; Qt's default stops at 10.
  setMaxVisibleItems(count());
  // The margin keeps a scroll bar from covering the end of the longest row.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + margin);
  QComboBox::showPopup();
}

void SetList::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  focus_mark_.FocusIn(*event);
}

void SetList::paintEvent(QPaintEvent*) {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  QStylePainter painter(this);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.setFont(FitFont(font(), currentText(), field.width()));
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, currentText());
  focus_mark_.Draw(painter, *this, field, palette().color(QPalette::Text));
}

}  // namespace shell
