/*
 * Shows rows of text in a list and keeps the matching DigitRow records in rows_, so a selection
 * can be turned back into its keys. setRows fills both in the same order, and selectedRow relies
 * on that, using the item's position as the index into rows_. Items added to the widget any other
 * way would break the match.
 */
#include "digit/widgets/digit_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quinova {

DigitListBox::DigitListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void DigitListBox::setRows(const std::vector<DigitRow>& rows) {
  setUpdatesEnabled(false);
  clear();
  rows_ = rows;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const DigitRow& row : rows) texts << QString::fromStdString(row.text);
  addItems(texts);
  setUpdatesEnabled(true);
}

void DigitListBox::setTextRows(const std::vector<std::string>& rows) {
  setRows(std::vector<DigitRow>(rows.begin(), rows.end()));
}

std::vector<std::string> DigitListBox::rows() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count()));
  for (int i = 0; i < count(); ++i) out.push_back(item(i)->text().toStdString());
  return out;
}

DigitRow DigitListBox::selectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return {};
  const int index = row(selected.front());
  if (index < 0 || index >= static_cast<int>(rows_.size())) return {};
  return rows_[static_cast<std::size_t>(index)];
}

void DigitListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit detailsRequested();
}

void DigitListBox::keyPressEvent(QKeyEvent* event) {
  // Enter is accepted and not handed to the base class, so here it only asks for details; other
  // keys keep the list's usual handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit detailsRequested();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace quinova
