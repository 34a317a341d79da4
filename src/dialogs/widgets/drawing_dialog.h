#pragma once
// What the entry and the search dialogs have in common: the host, the month
// calendar, a number box per ball, the drawing's date in Label6, the midday
// and evening options of the digit games, and an action button beside
// Cancel. Each dialog builds its own layout from these pieces.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "rules/dialog_texts.h"

class QCalendarWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace quinova {

class BallBox;
class DialogHost;
class HomePagePicture;

class DrawingDialog : public QDialog {
  Q_OBJECT
 public:
  QCalendarWidget* calendar() const { return calendar_; }
  // Text1.. as index 0..; the extra ball's box is the last.
  BallBox* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  int boxCount() const { return static_cast<int>(boxes_.size()); }
  QPushButton* cancelButton() const { return quitForm_; }  // quitform
  QLabel* dateLabel() const { return label6_; }
  QRadioButton* middayOption() const { return midday_; }  // nullptr in the lotto games
  QRadioButton* eveningOption() const { return evening_; }

 protected:
  // `objectName` is the dialog's, `caption` its title.
  DrawingDialog(DialogHost& host, const char* objectName, const std::string& caption);

  // MonthView1, on today; a click on a date (or Enter) calls onDateClick.
  void makeCalendar(std::function<void(QDate)> onDateClick);
  // A bold title label, its point size scaled by `scale`.
  QLabel* makeTitle(const char* name, const std::string& text, double scale);
  // Label7 and Label6 (showing `shownAtOpening`), centred.
  QHBoxLayout* makeDateRow(const std::string& shownAtOpening);
  // The digit games' midday and evening options, neither chosen, centred;
  // nullptr in the lotto games.
  QHBoxLayout* makeInstanceOptions(const std::string& middayText, const std::string& eveningText);
  // The action button (named `name`) and Cancel, which closes the dialog.
  QHBoxLayout* makeButtonRow(const char* caption, const char* name, const std::string& tooltip,
                             QPushButton*& action);
  // The picture under the calendar.
  HomePagePicture* makePicture(const QString& name, const std::string& tooltip);
  // Label1 over the calendar, the picture under it.
  QVBoxLayout* makeCalendarColumn(const std::string& clickDateLabel, QWidget* picture);
  // Tab order in the order given; nullptr entries are passed over.
  void chainTabs(const std::vector<QWidget*>& widgets);

  InstanceChoice instanceChoice() const;

  DialogHost& host_;
  QCalendarWidget* calendar_ = nullptr;
  std::vector<BallBox*> boxes_;
  QPushButton* quitForm_ = nullptr;
  QLabel* label6_ = nullptr;
  QRadioButton* midday_ = nullptr;
  QRadioButton* evening_ = nullptr;
};

}  // namespace quinova
