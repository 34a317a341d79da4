#pragma once
// The stored drawings as a table, newest first, through a filter. The rows
// are read in one query into plain values (a 100,000-drawing history is a
// few megabytes and a fraction of a second); the view asks only for the rows
// it shows.

#include <QAbstractTableModel>
#include <vector>

#include "store/history_editing.h"

namespace quinova {

class DrawingsTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  DrawingsTableModel(const HistoryStore& store, QObject* parent = nullptr);

  // Reads the drawings that pass the filter again; on a failure the table is
  // empty and the store's message comes back.
  StoreStatus setFilter(const DrawingFilter& filter);
  StoreStatus reload() { return setFilter(filter_); }
  const DrawingFilter& filter() const { return filter_; }

  const DrawRecord& drawing(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // Drawings in the whole history, whatever the filter.
  std::int64_t totalCount() const { return total_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Orders the rows by a column (numbers by value, dates by date, a day's
  // midday drawing before its evening one); the order holds across filters.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  // Date, weekday, the digit games' drawing, then one column per number.
  int numberColumn() const;
  void sortRows();

  const HistoryStore& store_;
  DrawingFilter filter_;
  std::vector<DrawRecord> rows_;
  std::int64_t total_ = 0;
  int sortColumn_ = -1;  // -1: the store's order, newest first
  Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};

}  // namespace quinova
