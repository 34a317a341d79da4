#pragma once
// List1 of the digit main windows: a single-column list box of row texts.
// A double click anywhere on it, or Enter, asks for the details of the
// selected row (which may be none).

#include <QListWidget>
#include <string>
#include <vector>

namespace quinova {

class DigitListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DigitListBox(QWidget* parent = nullptr);

  void setRows(const std::vector<std::string>& rows);
  std::vector<std::string> rows() const;
  // The selected row's text; empty when no row is selected.
  std::string selectedRow() const;

 signals:
  void detailsRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quinova
