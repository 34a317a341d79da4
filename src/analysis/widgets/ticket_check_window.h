#pragma once
// The ticket checker: the player pastes the tickets they play (or sends the
// Quick Pick / Super Pick on screen), may narrow the drawings to a date
// range, and sees per ticket every tier's count beside what chance expects
// and the best drawing ever; the top-match drawings of the selected ticket
// open the drawing's detail as the main window's lists do.
//
// The engine (analysis/ticket_*.h) parses, checks and writes every text; the
// window only reads the main window's history through its read view and
// shows the results. It does not block the main window, exists at most once
// and is closed with it.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ticket_check.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace quinova {

class ProgramMainWindow;

class TicketCheckWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TicketCheckWindow(ProgramMainWindow& main);

  // Adds lines to the tickets box (a new line first when needed).
  void addTickets(const std::vector<std::string>& lines);
  // The Check button: parse, read the history once, show the results. Bad
  // tickets are listed with their reason; the good ones are still checked.
  void checkTickets();
  // The Add Current Picks button: the pick on the main window's screen into
  // the box, then the check.
  void addCurrentPicks();
  // Opens the detail of the selected top-match drawing.
  void openSelectedDrawing();

  const std::optional<TicketCheckReport>& report() const { return report_; }

 signals:
  // After every check whose results are on screen.
  void checked();

 private:
  void showReport();
  void showTopMatches(int ticketRow);
  QString title() const;

  ProgramMainWindow& main_;
  QPlainTextEdit* tickets_;
  QCheckBox* useRange_;
  QDateEdit* from_;
  QDateEdit* to_;
  QPushButton* check_;
  QPushButton* usePicks_;
  QPushButton* close_;
  QLabel* problems_;
  QLabel* summary_;
  QTableWidget* results_;
  QLabel* topTitle_;
  QTreeWidget* topMatches_;
  std::optional<TicketCheckReport> report_;
};

// Analysis > "Check Tickets..." and "Check Current Picks..." on the window.
void installTicketChecker(ProgramMainWindow& window);

}  // namespace quinova
