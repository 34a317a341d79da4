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
// The simulator (digit/digit_simulator.h) runs on worker threads; the
// window's SimulatorController (core/simulation_controller.h) starts, stops
// and continues it, polls its count with simTimer_ (never waiting on a
// worker), and has Stop's results ranked on the tick that sees the workers
// parked. The Quick Pick (digit/digit_quick_pick.h) is drawn at
// once and revealed digit by digit by a BallReveal (shell/ball_reveal.h):
// sound, then the pause, from the event loop, with no nested event loop;
// during a run it pauses the workers and resumes them at its end. Closing
// the window ends the run and any reveal.
//
// The window is the dialogs' DialogHost (shell/dialog_host.h):
// Enter Results and Search open them, and an append marks the history stale.
// Print hands the top-straights report to a ReportPrinter (replaceable for
// tests); Help, About and the logo go through shell/launches.h and
// shell/about_window.h. What both families' windows share (lookups, menus,
// Exit and closing, polling the simulator) is ProgramMainWindow
// (shell/program_main_window.h).

#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/game_profile.h"
#include "digit/digit_model.h"
#include "digit/digit_quick_pick.h"
#include "digit/digit_simulator.h"
#include "digit/digit_views.h"
#include "digit/widgets/digit_window_design.h"
#include "digit/widgets/view_details.h"
#include "shell/program_main_window.h"
#include "shell/services.h"
#include "store/history_store.h"

class QLabel;
class QProgressBar;

namespace quinova {

class BallReveal;
class DigitListBox;

class DigitMainWindow : public ProgramMainWindow {
  Q_OBJECT
 public:
  // folder: the working folder holding the game's history file.
  DigitMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                  std::filesystem::path folder, QWidget* parent = nullptr);
  ~DigitMainWindow() override;

  const DigitWindowDesign& design() const { return design_; }
  DigitModel& model() { return model_; }
  HistoryStore& datGameData() { return store_; }
  std::filesystem::path historyFolder() const override { return store_.folder(); }

  // The simulator of this window; nullptr once the window has closed.
  const DigitSimulator* simulator() const { return simulator_.get(); }
  // A smaller cap or another thread count (tests). Only before the first
  // Start; later calls are ignored.
  void setSimulatorOptions(const DigitSimulator::Options& options);
  // A Quick Pick is being revealed.
  bool quickPickRunning() const { return controller().pickRunning(); }

  // Controls (control(), button()) go by their design name: "Command1",
  // "History", "Label3_0", "List1", "Games", "ProgressBar1", "StatusBar1", ...
  DigitListBox* list1() const { return list1_; }
  QProgressBar* progressBar() const { return progress_; }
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
  // The details window of a drawing's straight number (the ticket checker).
  void showDrawingDetail(const DrawRecord& drawing) override;
  // The Quick Pick on screen as one straight number.
  std::vector<std::string> currentPickTickets() const override;
  // The fourth button of the bottom row.
  void PastyearClick();
  void OverdueClick();

  // Start / Re-Start, Stop and Continue of the simulator.
  void Command1Click();
  void QuitClick();
  void ContinueClick();
  // Draws a straight number and reveals it digit by digit.
  void QuickPickClick();
  // Enter Results (EnterResults / Command3) and Search > by date.
  void EnterResultsClick();
  void mnuByDateClick() override;
  // File > print: the question, then the top straight winners report.
  void mnuFPrintClick() override;

  // Called by the results-entry dialog after it appended a drawing: the
  // next History press reloads (tetravix's next Past Year press sorts again).
  void markHistoryStale() override;

 signals:
  // A Quick Pick has been revealed and the buttons are restored.
  void quickPickShown();

 protected:
  void endRunAndReveal() override;
  HistoryStore& historyStore() override { return store_; }
  void showSimulationResults() override;
  // The deferred pick of a Stop's results (there is only the Quick Pick).
  void runPick(PickKind) override { QuickPickClick(); }

 private:
  void buildControls();
  void buildStatusBar();
  void setMiddlePanelText(const QString& full);
  void showStraightDetails(const std::string& straight);
  bool loadHistory();

  // Quick Pick reveal
  void showPickDigit(std::size_t step);
  void finishQuickPick();
  void endReveal();

  const DigitWindowDesign& design_;
  HistoryStore store_;
  DigitModel model_;

  std::vector<QLabel*> bigLabels_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  DigitListBox* list1_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPointer<ViewDetails> viewDetails_;

  // Destroyed before services_ (its random source, in the base), which ends
  // a run and joins the workers.
  std::unique_ptr<DigitSimulator> simulator_;
  // The Quick Pick being revealed.
  std::optional<DigitQuickPick> pick_;
  // The last revealed pick while it is the view on screen.
  std::optional<std::string> shownPick_;
  // Uses services_ (sound, clock, pace), which outlives it in the base.
  std::unique_ptr<BallReveal> reveal_;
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
