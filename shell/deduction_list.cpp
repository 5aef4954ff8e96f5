#include "shell/deduction_list.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include "resources/pictures/symbols.h"
#include "shell/places.h"
#include "shell/text.h"

namespace shell {
namespace {

constexpr int kIconSide = 16;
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

// Gives the rows some air, and keeps the points red in the selected row.
class RowDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, kRowPadding);
  }

 private:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->palette.setColor(QPalette::Highlight, kSelectionColor);
    option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
    option->state &= ~QStyle::State_HasFocus;
  }
};

}  // namespace

DeductionList::DeductionList(QWidget* parent)
    : QTableWidget(0, std::size(kColumns), parent), img_error(resources::ToIcon(resources::DeductionSymbol())) {
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, NewItem(column, kColumns[column].title));
    setColumnWidth(column, Pixels(kColumns[column].twips));
  }
  // The last column gives way to the scroll bar.
  horizontalHeader()->setSectionResizeMode(kReason, QHeaderView::Stretch);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &QTableView::resizeRowsToContents);
  verticalHeader()->hide();

  setItemDelegate(new RowDelegate(this));
  setIconSize({kIconSide, kIconSide});
  setShowGrid(false);
  setAlternatingRowColors(true);
  setVerticalScrollMode(ScrollPerPixel);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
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
