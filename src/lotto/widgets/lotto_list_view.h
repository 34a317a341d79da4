#pragma once
// ListView1 / ListView2 of the lotto main windows: the report list that keeps,
// beside the texts it shows, the number and last drawn date of every row, so
// a lookup takes the row's date and never reads its text back.

#include <optional>
#include <vector>

#include "core/date.h"
#include "lotto/lotto_views.h"
#include "shell/window_support.h"

namespace quinova {

class LottoListView : public ReportListView {
  Q_OBJECT
 public:
  explicit LottoListView(QWidget* parent = nullptr) : ReportListView(parent) {}

  // Replaces every row, texts and keys together.
  void showRows(const std::vector<LottoListRow>& rows);
  // The date the row's number was last drawn; nothing for no such row.
  std::optional<Date> lastDrawnOfRow(int row) const;

 private:
  std::vector<LottoListRow> rows_;
};

}  // namespace quinova
