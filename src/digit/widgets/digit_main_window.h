#pragma once
// The digit main window of ternavix (VRP3) and tetravix (VRP4Main).
//
// Map, in the order the data flows:
//   DigitWindowDesign (digit_window_design.h)  per-program controls and rules
//   DigitModel (src/digit/digit_model.h)       statistics, flags, lists
//   digit_views / check_number / past_year / overdue_straights (src/digit)
//                                              compute the texts of a view
//   DigitMainWindow::showView                  the one path that writes a view
//   ViewDetails (view_details.h)               every drawing of a straight number
//
// The constructor is the window's load step: controls and start state,
// progress bar hidden, the read view opened (with the missing-file question
// or the failure message), focus on History.
//
// Hooks for the work that arrives later (simulator, Quick Pick, dialogs,
// print, help, About): model() for the state (its sortProgress drives
// ProgressBar1), services() for the outside world, datGameData() for the
// history file, control()/button()/menuAction() for the controls by design
// name (their clicked/triggered signals have no handlers yet), showView() to
// put up a view, showSortingRows()/hideProgress() around a long sort,
// markHistoryStale() for the results-entry dialog, and the signals
// historyShown() and historyStaleMarked().

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/game_profile.h"
#include "core/history_store.h"
#include "digit/digit_model.h"
#include "digit/digit_views.h"
#include "digit/widgets/digit_window_design.h"
#include "digit/widgets/view_details.h"
#include "shell/services.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quinova {

class DigitListBox;

class DigitMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // folder: the working folder holding the game's history file.
  DigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                  std::filesystem::path folder, QWidget* parent = nullptr);
  ~DigitMainWindow() override;

  const GameProfile& profile() const { return profile_; }
  const DigitWindowDesign& design() const { return design_; }
  DigitModel& model() { return model_; }
  Services& services() { return *services_; }
  HistoryStore& datGameData() { return store_; }

  // Controls by their design name: "Command1", "History", "Label3_0",
  // "List1", "Games", "ProgressBar1", "StatusBar1", ...; nullptr when the
  // program has no such control.
  QWidget* control(const QString& name) const;
  QPushButton* button(const QString& name) const;
  // Menu entries: "mnuFPrint", "mnuFExit", "mnuByDate", "mnuHPB", "mnuHAbout".
  QAction* menuAction(const QString& name) const;
  DigitListBox* list1() const { return list1_; }
  QProgressBar* progressBar() const { return progress_; }
  // Status bar panels 1..3.
  QLabel* statusPanel(int panel) const;
  // The details window while it is open.
  ViewDetails* viewDetails() const { return viewDetails_; }

  // Writes a view into Label7, Label8, the big digit labels, List1 and, when
  // the view carries one, the Games text.
  void showView(const DigitView& view);
  // List1 announces a sort and is painted at once (no other event runs).
  void showSortingRows();
  void hideProgress();

  // History: read the history when none is loaded or it went stale, then
  // show the ranking.
  void HistoryClick();
  // Check #: asks for a number until it is valid or the user gives up.
  void CheckEntryClick();
  // Double click or Enter on List1.
  void ShowStraightDetails();
  // The fourth button of the bottom row.
  void PastyearClick();
  void OverdueClick();

  // Called by the results-entry dialog after it appended a drawing: the
  // next History press reloads (tetravix's next Past Year press sorts again).
  void markHistoryStale();

  // Exit and File > Exit: close every window and end the program. Tests
  // replace the ending (QCoreApplication::quit by default).
  void exitProgram();
  void setProgramEnding(std::function<void()> ending) { endProgram_ = std::move(ending); }

 signals:
  void historyShown();
  void historyStaleMarked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void buildStatusBar();
  void setMiddlePanelText(const QString& full);
  bool loadHistory();
  void enableButton(const char* name, bool on);
  void pressCancelButton();
  void message(const std::string& text, PromptIcon icon = PromptIcon::None);
  QString title() const;

  const GameProfile& profile_;
  const DigitWindowDesign& design_;
  std::unique_ptr<Services> services_;
  HistoryStore store_;
  DigitModel model_;

  std::vector<QLabel*> bigLabels_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  QLabel* games_ = nullptr;
  DigitListBox* list1_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* panels_[3] = {nullptr, nullptr, nullptr};
  QPointer<ViewDetails> viewDetails_;
  std::function<void()> endProgram_;
  // Set while a History press runs, so that a press arriving meanwhile
  // cannot start a second load over the tables the first one fills.
  bool historyBusy_ = false;
};

}  // namespace quinova

namespace quinova {

// The main window factory of the two digit programs' main().
std::unique_ptr<QWidget> makeDigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                                             const std::filesystem::path& folder);

}  // namespace quinova
