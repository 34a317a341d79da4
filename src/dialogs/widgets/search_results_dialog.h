#pragma once
// frmSearchResults: shows the stored drawing of a clicked date (digit games:
// its midday or evening drawing). It only reads, each search through a handle
// of its own, so it sees a drawing the entry dialog stored a moment earlier.
// One class for all five programs; the differences are in the tables of
// dialogs/dialog_texts.h and dialog_parts.h.

#include <QDialog>
#include <vector>

#include "dialogs/dialog_texts.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quinova {

class BallBox;
class DialogHost;

class SearchResultsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SearchResultsDialog(DialogHost& host);

  QCalendarWidget* calendar() const { return calendar_; }
  // Text1.. as index 0..; the extra ball's box is the last.
  BallBox* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  int boxCount() const { return static_cast<int>(boxes_.size()); }
  QPushButton* searchButton() const { return searchDb_; }  // SearchDB
  QPushButton* cancelButton() const { return quitForm_; }  // quitform
  QLabel* headerLabel() const { return label2_; }
  QLabel* dateLabel() const { return label6_; }
  QRadioButton* middayOption() const { return midday_; }  // nullptr in the lotto games
  QRadioButton* eveningOption() const { return evening_; }
  // Digit games: a drawing has been found since the dialog opened.
  bool drawingShown() const { return drawingShown_; }

  void MonthView1DateClick(QDate date);
  // A click on the midday or the evening option.
  void OptionClick();
  // Get Drawing.
  void SearchDBClick();

 private:
  void buildControls();
  InstanceChoice instanceChoice() const;

  DialogHost& host_;
  QCalendarWidget* calendar_ = nullptr;
  std::vector<BallBox*> boxes_;
  QPushButton* searchDb_ = nullptr;
  QPushButton* quitForm_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label6_ = nullptr;
  QRadioButton* midday_ = nullptr;
  QRadioButton* evening_ = nullptr;
  bool drawingShown_ = false;
};

}  // namespace quinova
