#pragma once
// ViewDetails: every drawing of one straight number, oldest first, in a
// report list (Winning #, Dates Won, Drawing). It does not block the main
// window and exists at most once: a new request refills and raises it.

#include <QWidget>
#include <string>
#include <vector>

#include "digit/check_number.h"

class QLabel;
class QPushButton;

namespace quinova {

class ReportListView;

class ViewDetails : public QWidget {
  Q_OBJECT
 public:
  explicit ViewDetails(QWidget* parent = nullptr);

  void showDetails(const std::string& title, const std::vector<DetailsRow>& rows);
  QString title() const;
  std::vector<DetailsRow> shownRows() const;

 private:
  QLabel* label1_;
  ReportListView* list_;
  QPushButton* close_;
};

}  // namespace quinova
