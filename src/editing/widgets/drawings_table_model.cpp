/*
 * Holds the filtered drawings in memory and serves them to a table view as cells, headers and a
 * sort order. setFilter loads the rows and the total from the store, then sortRows puts them in
 * the order last chosen through sort. numberColumn is the shared reference point: data, headerData
 * and sortRows all count the ball columns from it, so a change in the column layout has to be made
 * in all of them.
 */
#include "editing/widgets/drawings_table_model.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "editing/edit_texts.h"

namespace quinova {

DrawingsTableModel::DrawingsTableModel(const HistoryStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store) {}

// Old rows are dropped before the queries, and new ones are taken over only if both succeed, so a
// failed count also discards a list that was read. The reset brackets the whole change, since
// views must not use old indexes across it.
StoreStatus DrawingsTableModel::setFilter(const DrawingFilter& filter) {
  beginResetModel();
  filter_ = filter;
  rows_.clear();
  total_ = 0;
  auto rows = listDrawings(store_, filter_);
  auto total = countDrawings(store_, {});
  StoreStatus status;
  if (!rows.ok()) {
    status = rows.status();
  } else if (!total.ok()) {
    status = total.status();
  } else {
    rows_ = std::move(rows.value());
    total_ = total.value();
    sortRows();
  }
  endResetModel();
  return status;
}

int DrawingsTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// Digit games have one more leading column, for the midday or evening drawing, so their number
// sits in column 3 and not 2.
int DrawingsTableModel::numberColumn() const {
  return store_.profile().isDigit() ? 3 : 2;
}

int DrawingsTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  const GameProfile& p = store_.profile();
  if (p.isDigit()) return numberColumn() + 1;
  // Five balls and an extra ball give 2 + 5 + 1 = 8 columns, numbered 0 to 7.
  return numberColumn() + p.ballCount + (p.extraBall != ExtraBall::None ? 1 : 0);
}

QVariant DrawingsTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const DrawRecord& r = drawing(index.row());
  const GameProfile& p = store_.profile();
  const int column = index.column();
  if (role == Qt::TextAlignmentRole)
    return column >= numberColumn() ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (role == Qt::ToolTipRole) return QString::fromStdString(drawingInFull(p, r));
  if (column == 0) return QString::fromStdString(dateText(r.gameDate));
  if (column == 1) return QString::fromStdString(weekdayName(r.gameDate));
  if (p.isDigit()) return QString::fromStdString(column == 2 ? r.instance : r.strNum);
  // With five balls, column 2 gives ball 1 and column 6 gives ball 5; column 7 gives 6, which is
  // past ballCount and so means the extra ball.
  const int ball = column - numberColumn() + 1;
  if (ball <= p.ballCount) return r.ball(ball);
  return p.hasSeparateExtraBall() ? r.zentaraBall : r.ball(p.ballCount + 1);
}

void DrawingsTableModel::sort(int column, Qt::SortOrder order) {
  // A column outside the table, such as -1, leaves the present order alone.
  if (column < 0 || column >= columnCount()) return;
  beginResetModel();
  sortColumn_ = column;
  sortOrder_ = order;
  sortRows();
  endResetModel();
}

void DrawingsTableModel::sortRows() {
  if (sortColumn_ < 0) return;
  const GameProfile& p = store_.profile();
  const int column = sortColumn_;
  const int numbers = numberColumn();
  const auto when = [](const DrawRecord& r) {
    return std::pair(r.gameDate, r.instance == "Evening" ? 1 : 0);
  };
  // Weekdays are ordered from Sunday as 0 to Saturday as 6.
  const auto weekday = [](const DrawRecord& r) { return std::chrono::weekday(r.gameDate).c_encoding(); };
  const auto value = [&](const DrawRecord& r) -> long {
    if (p.isDigit() && column == 2) return r.instance == "Evening" ? 1 : 0;
    if (p.isDigit()) {
      // The digits are read as one number and other characters are skipped, so "042" sorts as 42.
      long n = 0;
      for (const char c : r.strNum)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
      return n;
    }
    const int ball = column - numbers + 1;
    if (ball <= p.ballCount) return r.ball(ball);
    return p.hasSeparateExtraBall() ? r.zentaraBall : r.ball(p.ballCount + 1);
  };
  const auto less = [&](const DrawRecord& a, const DrawRecord& b) {
    if (column == 1 && weekday(a) != weekday(b)) return weekday(a) < weekday(b);
    if (column >= 2 && value(a) != value(b)) return value(a) < value(b);
    // Equal weekdays or values fall back to the date, then midday before evening.
    return when(a) < when(b);
  };
  // Descending order swaps the arguments instead of negating the result: a negated less would be
  // true for equal rows, which std::stable_sort does not allow. The swap also turns the tie-break
  // around, so equal values then run newest first.
  if (sortOrder_ == Qt::AscendingOrder)
    std::stable_sort(rows_.begin(), rows_.end(), less);
  else
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](const DrawRecord& a, const DrawRecord& b) { return less(b, a); });
}

QVariant DrawingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row numbers start at 1 and follow the present order, so they do not identify a drawing.
  if (orientation == Qt::Vertical) return section + 1;
  const GameProfile& p = store_.profile();
  if (section == 0) return QStringLiteral("Date");
  if (section == 1) return QStringLiteral("Weekday");
  if (p.isDigit()) return section == 2 ? QStringLiteral("Drawing") : QStringLiteral("Number");
  const int ball = section - numberColumn() + 1;
  if (ball <= p.ballCount) return QStringLiteral("Ball %1").arg(ball);
  return QString::fromStdString(p.extraBallLabel);
}

}  // namespace quinova
