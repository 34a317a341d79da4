#pragma once
// List1 of the digit main windows: a single-column list box of row texts that
// keeps every row's keys beside its text. A double click anywhere on it, or
// Enter, asks for the details of the selected row (which may be none).

#include <QListWidget>
#include <string>
#include <vector>

#include "digit/digit_views.h"

namespace quinova {

class DigitListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DigitListBox(QWidget* parent = nullptr);

  void setRows(const std::vector<DigitRow>& rows);
  // Rows of text only (the sorting notice).
  void setTextRows(const std::vector<std::string>& rows);
  // The texts shown, in order.
  std::vector<std::string> rows() const;
  // The selected row with its keys; an empty row when none is selected.
  DigitRow selectedRow() const;

 signals:
  void detailsRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<DigitRow> rows_;
};

}  // namespace quinova
