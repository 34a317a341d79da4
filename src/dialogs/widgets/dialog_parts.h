#pragma once
// Pieces the two dialogs share: the number box in its circle, the calendar,
// the per-program control names and layout, and the small conversions
// between the rules' values and Qt's.

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/game_profile.h"
#include "rules/dialog_texts.h"
#include "shell/services.h"
#include "shell/window_support.h"

class QCalendarWidget;
class QLabel;

namespace quinova {

class DialogHost;

// Control names and layout that differ per program (the texts are in
// rules/dialog_texts.h).
struct DialogDesign {
  // Labels under the entry dialog's boxes, the extra ball's last.
  QStringList entryBoxLabelNames;
  // The picture of the entry dialog: Image1, or Image2 in tetravix.
  QString entryPictureName;
  // Labels under the search dialog's boxes; empty where a box has none.
  QStringList searchBoxLabelNames;
  QString searchDaysLabelName;
  // hexavix's search dialog shows its bonus below the row of six.
  bool searchExtraBelowRow = false;
};

const DialogDesign& dialogDesign(GameId id);

// A number box: borderless, centred, large digits, "?" at first. A click
// empties it; so does receiving the focus by click, Tab or Enter when
// clearOnFocus is set (every box but Text1). Enter is taken by the dialog:
// enterPressed() is emitted and the key goes no further.
class BallBox : public QLineEdit {
  Q_OBJECT
 public:
  BallBox(QWidget* parent, bool clearOnFocus);

 signals:
  void enterPressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool clearOnFocus_;
};

// A circle (Shape1(i)) with a box in its middle; the extra ball's circle is
// light yellow.
QWidget* makeBallCircle(QWidget* parent, QLineEdit* box, int index, bool extraBall);
inline constexpr int kBallDiameter = 48;

// The month calendar MonthView1. A mouse click on a date, or Enter on the
// calendar, calls onDateClick with the selected date.
QCalendarWidget* makeCalendar(QWidget* parent, Date today, std::function<void(QDate)> onDateClick);

// Tool window without minimise and maximise buttons, the program's icon, not
// in the task bar; closes with the host window.
void setUpDialogWindow(QDialog* dialog, DialogHost& host, const std::string& caption);

QLabel* makeLabel(QWidget* parent, const char* name, const std::string& text);
// Label6: the accepted date, bordered on white.
QLabel* makeDateBox(QWidget* parent, const std::string& text);

PromptIcon promptIcon(DialogIcon icon);

// Shows a rule's message in an OK box titled with the program's appTitle.
void showMessage(DialogHost& host, QWidget* parent, const DialogMessage& message);
// Shows a refused entry's message; then, unless the dialog closed meanwhile,
// moves the focus to the offending box with its text selected.
void showRefusal(DialogHost& host, QWidget* dialog, const DialogMessage& message, int focusBox,
                 const std::vector<BallBox*>& boxes);

}  // namespace quinova
