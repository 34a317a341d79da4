#pragma once
// frmEnterResults: the one place where the history grows. The user clicks the
// date of a drawing, types its numbers (digit games: and picks the midday or
// evening drawing) and presses Enter Results; the rules in
// rules/entry_rules.h decide, HistoryStore::appendNew makes the backup and
// stores the row, and the main window is told its history is stale. One
// class for all five programs; what differs is in the per-program tables.

#include <optional>

#include "core/date.h"
#include "dialogs/widgets/drawing_dialog.h"

namespace quinova {

class EnterResultsDialog : public DrawingDialog {
  Q_OBJECT
 public:
  explicit EnterResultsDialog(DialogHost& host);

  QPushButton* updateButton() const { return updateDb_; }  // UpdateDB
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

  QPushButton* updateDb_ = nullptr;
  HomePagePicture* picture_ = nullptr;
  std::optional<Date> acceptedDate_;
};

}  // namespace quinova
