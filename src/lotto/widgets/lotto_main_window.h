#pragma once
// The lotto main window of zentarix, hexavix and pentavix.
//
// Map, in the order the data flows:
//   LottoWindowDesign (lotto_window_design.h)  per-program controls and rules
//   LottoModel (lotto_model.h)                 read view, statistics, selected date
//   LoadLottoHistory / lottoHistoryView / lottoOverdueView (src/lotto)
//                                              compute the texts of a view
//   LottoMainWindow::showView                  the one path that writes a view
//   ViewGame (view_game.h)                     the drawing behind a listed date
//
// The constructor is the window's load step: controls and start state,
// list columns, the read view opened (with the missing-file question or the
// failure message), focus on History.
//
// Hooks for the work that arrives later (simulator, picks, dialogs, print,
// help, About): model() for the state, services() for the outside world,
// control()/button()/menuAction() for the controls by design name (their
// clicked/triggered signals have no handlers yet), showView() to put up a
// view, markHistoryStale() for the results-entry dialog, and the signals
// historyShown() and historyStaleMarked().

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/game_profile.h"
#include "lotto/drawing_detail.h"
#include "lotto/lotto_views.h"
#include "lotto/widgets/lotto_model.h"
#include "lotto/widgets/lotto_window_design.h"
#include "lotto/widgets/view_game.h"
#include "shell/services.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quinova {

class ReportListView;

class LottoMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // folder: the working folder holding the game's history file.
  LottoMainWindow(const GameProfile& profile, std::unique_ptr<Services> services,
                  std::filesystem::path folder, QWidget* parent = nullptr);
  ~LottoMainWindow() override;

  const GameProfile& profile() const { return profile_; }
  const LottoWindowDesign& design() const { return design_; }
  LottoModel& model() { return model_; }
  Services& services() { return *services_; }
  // The working folder that holds the game's history file.
  std::filesystem::path historyFolder() const { return model_.datGameData.folder(); }

  // Controls by their design name: "Command1", "History", "Label1_0",
  // "ListView1", "Games", ...; nullptr when the program has no such control.
  QWidget* control(const QString& name) const;
  QPushButton* button(const QString& name) const;
  // Menu entries: "mnuFPrint", "mnuFExit", "mnuByDate", "mnuHPB", "mnuHAbout".
  QAction* menuAction(const QString& name) const;
  ReportListView* list1() const { return list1_; }
  ReportListView* list2() const { return list2_; }  // nullptr without ListView2
  // Status bar panels 1..3.
  QLabel* statusPanel(int panel) const;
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

  // Called by the results-entry dialog after it appended a drawing: the
  // next History press reloads.
  void markHistoryStale();

  // Exit and File > Exit: close every window and end the program. Tests
  // replace the ending (QCoreApplication::quit by default).
  void exitProgram();
  void setProgramEnding(std::function<void()> ending) { endProgram_ = std::move(ending); }

 signals:
  // After every display of the history statistics.
  void historyShown();
  // After markHistoryStale().
  void historyStaleMarked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void buildStatusBar();
  void setListColumns();
  // Marks a synthetic sample history in status bar panel 2.
  void showHistoryOrigin();
  void pressCancelButton();
  void message(const std::string& text, PromptIcon icon);

  const GameProfile& profile_;
  const LottoWindowDesign& design_;
  std::unique_ptr<Services> services_;
  LottoModel model_;

  std::vector<QLabel*> ballLabels_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  QLabel* games_ = nullptr;
  ReportListView* list1_ = nullptr;
  ReportListView* list2_ = nullptr;
  QLabel* panels_[3] = {nullptr, nullptr, nullptr};
  QPointer<ViewGame> viewGame_;
  std::function<void()> endProgram_;
};

}  // namespace quinova
