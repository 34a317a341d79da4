#pragma once
// The lotto main window of zentarix, hexavix and pentavix.
//
// Map, in the order the data flows:
//   LottoWindowDesign (lotto_window_design.h)  per-program controls and rules
//   LottoModel (lotto/lotto_model.h)           statistics, their flags, selected date
//   LoadLottoHistory / lottoHistoryView / lottoOverdueView (src/lotto)
//                                              compute the texts of a view
//   LottoMainWindow::showView                  the one path that writes a view
//   ViewGame (view_game.h)                     the drawing behind a listed date
//
// The constructor is the window's load step: controls and start state,
// list columns, the read view opened (with the missing-file question or the
// failure message), focus on History.
//
// The simulator (lotto/simulator.h) runs on worker threads; the window's
// SimulatorController (core/simulation_controller.h) starts, stops and
// continues it, polls its count with simTimer_ (never waiting on a worker),
// and has the results shown on the tick that sees the workers parked. Quick Pick and Super Pick
// (lotto/quick_pick.h, lotto/super_pick.h) are drawn at once and revealed by a BallReveal
// (shell/ball_reveal.h): sound, then the pause, from the event loop, with no
// nested event loop. During a run a pick pauses the workers and resumes them
// at its end. Closing the window ends the run and any reveal.
//
// The window is the dialogs' DialogHost (shell/dialog_host.h):
// Enter Results and Search open them, and an append marks the history stale.
// Print hands the winning-number summary to a ReportPrinter (replaceable for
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
#include "lotto/drawing_detail.h"
#include "lotto/lotto_model.h"
#include "lotto/lotto_views.h"
#include "lotto/quick_pick.h"
#include "lotto/simulator.h"
#include "lotto/widgets/lotto_list_view.h"
#include "lotto/widgets/lotto_window_design.h"
#include "lotto/widgets/view_game.h"
#include "shell/program_main_window.h"
#include "shell/services.h"
#include "store/history_store.h"

class QLabel;
class QPushButton;

namespace quinova {

class BallReveal;

class LottoMainWindow : public ProgramMainWindow {
  Q_OBJECT
 public:
  // folder: the working folder holding the game's history file.
  LottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                  std::filesystem::path folder, QWidget* parent = nullptr);
  ~LottoMainWindow() override;

  const LottoWindowDesign& design() const { return design_; }
  LottoModel& model() { return model_; }
  // The read view on the history.
  HistoryStore& datGameData() { return store_; }
  // The working folder that holds the game's history file.
  std::filesystem::path historyFolder() const override { return store_.folder(); }

  // The simulator of this window; nullptr once the window has closed.
  const LottoSimulator* simulator() const { return simulator_.get(); }
  // A smaller cap or another thread count (tests). Only before the first
  // Start; later calls are ignored.
  void setSimulatorOptions(const LottoSimulator::Options& options);
  // A Quick Pick or Super Pick is being revealed.
  bool pickRunning() const;

  // Controls (control(), button()) go by their design name: "Command1",
  // "History", "Label1_0", "ListView1", "Games", ...
  LottoListView* list1() const { return list1_; }
  // The lists' column widths as designed, before any text widened one.
  const std::vector<int>& designWidths1() const { return designWidths1_; }
  const std::vector<int>& designWidths2() const { return designWidths2_; }
  LottoListView* list2() const { return list2_; }  // nullptr without ListView2
  // The drawing window while it is open.
  ViewGame* viewGame() const { return viewGame_; }

  // Writes a view into Label7, Label8, the ball labels, the list(s) and,
  // when the view carries one, the Games text.
  void showView(const LottoView& view);

  // The History button: compute when nothing is loaded or the history is
  // stale, then show the statistics.
  void HistoryClick();
  // Reads the history into the statistics and the status bar; false when
  // the read view could not be opened or read (the user has been told).
  bool LoadLottoHistory();
  void ShowLottoHistory();
  // The Overdue button.
  void OverdueClick();
  // Double click on a list: the drawing of the selected row's date.
  void ShowDrawingOfDate(DetailList from);
  // The drawing window for a drawing found elsewhere (the ticket checker).
  void showDrawingDetail(const DrawRecord& drawing) override;
  // The Quick Pick or Super Pick on screen as one ticket line.
  std::vector<std::string> currentPickTickets() const override;

  // Start / Re-Start, Stop and Continue of the simulator.
  void Command1Click();
  void QuitClick();
  void ContinueClick();
  // The pick buttons: draw at once, then reveal ball by ball.
  void QuickPickDraw();
  void SuperPickDraw();
  // Enter Results and Search > by date.
  void EnterResultsClick();
  void mnuByDateClick() override;
  // File > print: the question, then the winning-number summary.
  void mnuFPrintClick() override;

  // Called by the results-entry dialog after it appended a drawing: the
  // next History press reloads.
  void markHistoryStale() override;

 signals:
  // A pick has been revealed, its rows listed and the buttons restored.
  void pickShown();

 protected:
  void endRunAndReveal() override;
  HistoryStore& historyStore() override { return store_; }
  void showSimulationResults() override;
  // A pick: drawn at once, then revealed ball by ball.
  void runPick(PickKind kind) override;

 private:
  void buildControls();
  void buildStatusBar();
  void setListColumns();
  // Marks a synthetic sample history in status bar panel 2.
  void showHistoryOrigin();
  QWidget* shape(int ball) const;

  // Picks
  void showPickBall(std::size_t step);
  void finishPick();
  void endPick();

  const LottoWindowDesign& design_;
  HistoryStore store_;
  LottoModel model_;

  QPushButton* historyButton_ = nullptr;
  QPushButton* overdueButton_ = nullptr;
  QPushButton* quickPickButton_ = nullptr;
  QPushButton* superPickButton_ = nullptr;

  std::vector<QLabel*> ballLabels_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  LottoListView* list1_ = nullptr;
  LottoListView* list2_ = nullptr;
  std::vector<int> designWidths1_;
  std::vector<int> designWidths2_;
  QPointer<ViewGame> viewGame_;

  // Destroyed before services_ (its random source, sound and clock, in the
  // base), which ends a run, joins the workers and drops any reveal.
  std::unique_ptr<LottoSimulator> simulator_;
  // The pick being revealed.
  std::optional<LottoPick> pick_;
  // The numbers of the last revealed pick while it is the view on screen.
  std::optional<LottoPick> shownPick_;
  std::unique_ptr<BallReveal> reveal_;
};

}  // namespace quinova
