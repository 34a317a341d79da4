#pragma once
// frmEnterResults: the one place where the history grows. The user clicks the
// date of a drawing, types its numbers (digit games: and picks the midday or
// evening drawing) and presses Enter Results; the rules in
// dialogs/entry_rules.h decide, HistoryStore::appendNew makes the backup and
// stores the row, and the main window is told its history is stale. One
// class for all five programs; what differs is in the per-program tables.

#include <QDialog>
#include <optional>
#include <vector>

#include "core/date.h"
#include "dialogs/dialog_texts.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quinova {

class BallBox;
class DialogHost;
class HomePagePicture;

class EnterResultsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit EnterResultsDialog(DialogHost& host);

  QCalendarWidget* calendar() const { return calendar_; }
  // Text1.. as index 0..; the extra ball's box is the last.
  BallBox* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  int boxCount() const { return static_cast<int>(boxes_.size()); }
  QPushButton* updateButton() const { return updateDb_; }  // UpdateDB
  QPushButton* cancelButton() const { return quitForm_; }  // quitform
  QLabel* dateLabel() const { return label6_; }
  QRadioButton* middayOption() const { return midday_; }  // nullptr in the lotto games
  QRadioButton* eveningOption() const { return evening_; }
  // The date that passed the date checks, while Enter Results is enabled.
  std::optional<Date> acceptedDate() const { return acceptedDate_; }

  // A click on a date of the calendar.
  void MonthView1DateClick(QDate date);
  // Enter Results.
  void UpdateDBClick();

 private:
  void buildControls();
  void boxEnterPressed(int index);
  void refuseDate();
  // After Yes: Text1 empty, the others "?", the focus on Text1.
  void startNextDrawing();
  InstanceChoice instanceChoice() const;

  DialogHost& host_;
  QCalendarWidget* calendar_ = nullptr;
  std::vector<BallBox*> boxes_;
  QPushButton* updateDb_ = nullptr;
  QPushButton* quitForm_ = nullptr;
  QLabel* label6_ = nullptr;
  QRadioButton* midday_ = nullptr;
  QRadioButton* evening_ = nullptr;
  HomePagePicture* picture_ = nullptr;
  std::optional<Date> acceptedDate_;
};

}  // namespace quinova
