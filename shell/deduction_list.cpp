#include "shell/deduction_list.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <algorithm>

#include "resources/pictures/symbols.h"
#include "shell/places.h"
#include "shell/text.h"

namespace shell {
namespace {

constexpr int kIconSide = 16;
constexpr int kMargin = 4;
constexpr int kHeaderHeight = 24;
constexpr int kRowPadding = 8;
constexpr QColor kSelectionColor(218, 232, 245);

struct ColumnDesign {
  const char* title;
  int twips;
  Qt::Alignment alignment;
};

constexpr ColumnDesign kColumns[] = {
    {"문제번호", 1100, Qt::AlignLeft},
    {"작업내용", 1200, Qt::AlignLeft},
    {"감점점수", 900, Qt::AlignRight},
    {"오류내용", 3220, Qt::AlignLeft},
};

QTableWidgetItem* NewItem(int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(kColumns[column].alignment | Qt::AlignVCenter);
  return item;
}

// Wraps a cell's text, where the standard look would cut it short, and keeps its colour in the selected row.
class CellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const int text_height = cell.fontMetrics.boundingRect(TextArea(cell), Qt::TextWordWrap, cell.text).height();
    return {cell.rect.width(), std::max(text_height, kIconSide) + kRowPadding};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    painter->save();
    if (cell.state & QStyle::State_Selected) painter->fillRect(cell.rect, kSelectionColor);
    cell.icon.paint(painter, QRect(cell.rect.left() + kMargin, cell.rect.top(), kIconSide, cell.rect.height()));
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(QPalette::Text));
    painter->drawText(TextArea(cell), cell.displayAlignment | Qt::TextWordWrap, cell.text);
    painter->restore();
  }

 private:
  static QRect TextArea(const QStyleOptionViewItem& cell) {
    if (cell.icon.isNull()) return cell.rect.adjusted(kMargin, 0, -kMargin, 0);
    return cell.rect.adjusted(kMargin + kIconSide + kMargin, 0, 0, 0);
  }
};

// Keeps the titles as far from the dividers as the cells keep their texts, so that the right-aligned title of the
// points does not run into the title beside it.
class Header final : public QHeaderView {
 public:
  explicit Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 private:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override {
    QStyleOptionHeaderV2 section;
    initStyleOption(&section);
    initStyleOptionForIndex(&section, logical_index);
    section.rect = rect;
    style()->drawControl(QStyle::CE_HeaderSection, &section, painter, this);
    QStyleOptionHeaderV2 title = section;
    title.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this);
    title.rect.setLeft(rect.left() + kMargin);
    title.rect.setRight(rect.right() - kMargin);
    style()->drawControl(QStyle::CE_HeaderLabel, &title, painter, this);
  }
};

}  // namespace

DeductionList::DeductionList(QWidget* parent)
    : QTableWidget(0, std::size(kColumns), parent), img_error(resources::ToIcon(resources::DeductionSymbol())) {
  setHorizontalHeader(new Header(this));
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, NewItem(column, kColumns[column].title));
    setColumnWidth(column, Pixels(kColumns[column].twips));
  }
  // The last column gives way to the scroll bar.
  horizontalHeader()->setSectionResizeMode(kReason, QHeaderView::Stretch);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  // Queued, since the header tells of a stretched column before it has its new width.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &QTableView::resizeRowsToContents,
          Qt::QueuedConnection);
  horizontalHeader()->setFixedHeight(kHeaderHeight);
  verticalHeader()->hide();

  setItemDelegate(new CellDelegate(this));
  setShowGrid(false);
  setAlternatingRowColors(true);
  setVerticalScrollMode(ScrollPerPixel);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
}

QModelIndex DeductionList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Rows are chosen whole, so the first and the last cell of a row, where the table's Home and End go, are no move.
  if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableWidget::moveCursor(action, modifiers);
}

void DeductionList::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  focus_mark_.FocusIn(*event);
  viewport()->update();
}

void DeductionList::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  viewport()->update();
}

void DeductionList::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  QPainter painter(viewport());
  constexpr int kInset = 1;
  focus_mark_.Draw(painter, *this, viewport()->rect().adjusted(kInset, kInset, -kInset, -kInset),
                   palette().color(QPalette::Text));
}

void DeductionList::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  // Scrolling moves what has been drawn, the mark with it.
  if (hasFocus()) viewport()->update();
}

void DeductionList::ShowRows(std::span<const grading::DeductionRow> rows) {
  if (std::ssize(rows) < rowCount()) setRowCount(0);
  for (const grading::DeductionRow& row : rows.subspan(rowCount())) Append(row);
}

void DeductionList::Append(const grading::DeductionRow& row) {
  const int index = rowCount();
  insertRow(index);
  int column = kSection;
  for (const std::string& text : {row.section, row.item, row.points, row.reason}) {
    setItem(index, column, NewItem(column, ToQString(text)));
    ++column;
  }
  item(index, kSection)->setIcon(img_error);
  QFont bold = font();
  bold.setBold(true);
  item(index, kPoints)->setFont(bold);
  item(index, kPoints)->setForeground(QColor(Qt::red));
  // A word that is wider than the column cannot be wrapped.
  item(index, kReason)->setToolTip(Qt::convertFromPlainText(ToQString(row.reason), Qt::WhiteSpaceNormal));
  resizeRowToContents(index);
  // Unlike selectRow, this leaves the list scrolled to its start, where the user begins to read.
  selectionModel()->select(model()->index(index, kSection),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace shell
