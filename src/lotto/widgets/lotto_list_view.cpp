/*
 * Shows the ranked rows as text and keeps the row data beside them, so that a row index leads
 * straight to its date.
 */
#include "lotto/widgets/lotto_list_view.h"

namespace quinova {

void LottoListView::showRows(const std::vector<LottoListRow>& rows) {
  std::vector<QStringList> texts;
  texts.reserve(rows.size());
  for (const LottoListRow& row : rows)
    texts.push_back({QString::fromStdString(row.number), QString::fromStdString(row.won),
                     QString::fromStdString(row.lastDate)});
  rows_ = rows;
  setRows(texts);
}

std::optional<Date> LottoListView::lastDrawnOfRow(int row) const {
  // The row must exist both in the kept data and in the displayed list; a negative index also
  // yields nothing.
  if (row < 0 || row >= static_cast<int>(rows_.size()) || row >= rowCount()) return std::nullopt;
  return rows_[static_cast<std::size_t>(row)].lastDrawn;
}

}  // namespace quinova
