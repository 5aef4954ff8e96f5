#include "shell/set_list.h"

#include <QListView>
#include <QStylePainter>

#include "shell/appearance.h"

namespace shell {

SetList::SetList(QWidget* parent) : QComboBox(parent) {
  constexpr int kRowSpacing = 2;
  if (auto* list = qobject_cast<QListView*>(view())) list->setSpacing(kRowSpacing);
}

void SetList::showPopup() {
  constexpr int kMargin = 12;
  setMaxVisibleItems(count());
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + kMargin);
  QComboBox::showPopup();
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
}

}  // namespace shell
