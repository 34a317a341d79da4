#pragma once
// What the main windows of both game families have in common: the lookups of
// controls, buttons, menu entries and status panels by their design names,
// the File / Search / Help menus, the Escape key, messages through the
// Prompts seam, Help, About, the print entry's printer, ending the program
// (every other window closed newest first, the run ended) and the simulator
// and picks' controller, whose outputs the base maps onto the buttons, the
// timer and Games.
//
// A family's window (LottoMainWindow, DigitMainWindow) builds its controls,
// keeps its simulator, picks and views, and fills in the hooks below; its
// simulator and pick presses go to controller() (core/simulation_controller.h),
// which holds every rule about them.

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/draw_record.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/simulation_controller.h"
#include "shell/dialog_host.h"
#include "shell/services.h"
#include "shell/simulator_controls.h"

class QAction;
class QMenu;
class QPushButton;

namespace quinova {

class HistoryStore;
class ReportPrinter;

class ProgramMainWindow : public QMainWindow, public DialogHost, protected ControllerOutput {
  Q_OBJECT
 public:
  ~ProgramMainWindow() override;

  const GameProfile& profile() const override { return profile_; }
  Services& services() override { return *services_; }
  QWidget* hostWindow() override { return this; }

  // The printer the print entry hands its report to (the desktop's by default).
  void setReportPrinter(std::unique_ptr<ReportPrinter> printer);
  // That printer, for the windows opened from the beyond menus.
  ReportPrinter& reportPrinter() { return *printer_; }

  // Controls by their design name ("Command1", "History", "Games",
  // "StatusBar1", ...); nullptr when the program has no such control.
  QWidget* control(const QString& name) const;
  QPushButton* button(const QString& name) const;
  // Menu entries: "mnuFPrint", "mnuFExit", "mnuByDate", "mnuHPB", "mnuHAbout".
  QAction* menuAction(const QString& name) const;
  // Status bar panels 1..3.
  QLabel* statusPanel(int panel) const;

  // Search > by date, and File > print: the question, then the family's report.
  virtual void mnuByDateClick() = 0;
  virtual void mnuFPrintClick() = 0;
  // Help > help page (F1) and Help > About.
  void mnuHPBClick();
  void mnuHAboutClick();

  // The menus beyond the designed ones, before Help (the desktop keeps Help
  // last): "History" (mnuHistory, Alt+T) and "Analysis" (mnuAnalysis, Alt+A),
  // in that order. Each is made when a feature
  // first asks for it, so a program without such entries shows no empty menu.
  QMenu* historyMenu();
  QMenu* analysisMenu();
  // The history file behind the window, for the features that read or change
  // it; after a change they call historyChanged(), so the next History press
  // recounts.
  HistoryStore& history() { return historyStore(); }
  void historyChanged() { markHistoryStale(); }
  // Asks the history whether it still holds drawings the sample generator
  // invented, and marks the window so (status panel 2, title bar): after
  // every change and display of the history.
  void refreshHistoryMark();
  bool showsSyntheticMark() const { return syntheticMark_; }
  // The windows that count or check over the history read it through the
  // window's read view: as it stands (requery() opens it), or opened as the
  // History press opens it, a missing history created after a question
  // (nullptr when it stays closed; the message has been shown).
  DrawingCursor& historyCursor();
  DrawingCursor* openHistoryCursor(QWidget* parent, const QString& title);
  std::filesystem::path historyFolder();
  // The Quick Pick / Super Pick on screen, one ticket per line as the ticket
  // checker reads them ("5 12 23 34 45 ZB 12", "0712"); empty when the
  // window shows no finished pick.
  virtual std::vector<std::string> currentPickTickets() const { return {}; }
  // Opens a stored drawing's detail as a double click on a listed row does.
  virtual void showDrawingDetail(const DrawRecord& drawing) { (void)drawing; }

  // Exit and File > Exit: close every window and end the program. Tests
  // replace the ending (QCoreApplication::quit by default).
  void exitProgram();
  void setProgramEnding(std::function<void()> ending) { endProgram_ = std::move(ending); }

 signals:
  // After every display of the history statistics.
  void historyShown();
  // After markHistoryStale().
  void historyStaleMarked();
  // The results of a Stop (or of the cap) are on screen.
  void simulationResultsShown();

 protected:
  ProgramMainWindow(const GameProfile& profile, std::unique_ptr<Services> services, QWidget* parent);

  // Ends the run and any reveal, closes every other window, then the
  // window's read view of the history.
  void closeEvent(QCloseEvent* event) override;
  // Keeps the synthetic mark on whatever caption the window shows.
  void changeEvent(QEvent* event) override;

  // --- what a family's window fills in ---
  // Ends any reveal and the run (the simulator is dropped, its workers joined).
  virtual void endRunAndReveal() = 0;
  // The store whose read view the window keeps open.
  virtual HistoryStore& historyStore() = 0;
  // The run has settled: its results on screen (the controller has set the
  // buttons and shown the cap message).
  virtual void showSimulationResults() = 0;

  // The menu bar: File (print, Exit), Search (by date), Help (help page, About).
  void buildMenus(const QString& fileMenuName, const QString& printEntry, const QString& searchMenu,
                  const QString& searchEntry);
  // Escape presses the design's cancel button when it is enabled.
  void installCancelShortcut(const char* cancelButton);
  void pressCancelButton();
  void enableButton(const char* name, bool on);
  // A message with the program's title.
  void message(const std::string& text, PromptIcon icon = PromptIcon::None);
  // The program's title, as messages and questions carry it.
  QString title() const;

  // --- simulator and picks ---
  // How often the window looks at a running simulation's count, and, after
  // Stop, how soon it looks for the workers to have parked (a batch takes
  // microseconds, so the results follow the press at once).
  static constexpr int kSimulationPollMs = 50;
  static constexpr int kStopPollMs = 1;

  // The design's names and texts of the simulator's controls, and the
  // window's simulator; before any press.
  void setUpSimulator(const SimulatorDesign& design, ControlledRun* run);
  SimulatorController& controller() { return *controller_; }
  const SimulatorController& controller() const { return *controller_; }
  // A new simulator with other options, only before the first Start.
  template <typename Simulator>
  void replaceSimulator(std::unique_ptr<Simulator>& simulator, const typename Simulator::Options& options);

  // ControllerOutput, mapped onto the design's widgets. showResults() is
  // showSimulationResults(); runPick() is the family's.
  void enableControl(SimControl control, bool on) override;
  void setRestartCaption(bool restart) override;
  void focusControl(SimControl control) override;
  void setPollPace(PollPace pace) override;
  void showGamesText(const std::string& text) override;
  void showCapMessage() override;
  void showStartFailure() override;
  void showResults() override { showSimulationResults(); }

  static QString text(const char* s) { return QString::fromUtf8(s); }
  static QString text(const std::string& s) { return QString::fromStdString(s); }

  const GameProfile& profile_;
  std::unique_ptr<Services> services_;
  // Set by the family's controls: the simulation count, the status panels.
  QLabel* games_ = nullptr;
  QLabel* panels_[3] = {nullptr, nullptr, nullptr};
  std::function<void()> endProgram_;
  std::unique_ptr<ReportPrinter> printer_;
  QTimer* simTimer_ = nullptr;

 private:
  QMenu* beyondMenu(QMenu*& menu, const char* name, const QString& caption, QMenu* before);
  QPushButton* controlButton(SimControl control) const;

  SimulatorDesign simulatorDesign_{};
  std::unique_ptr<SimulatorController> controller_;

  const char* cancelButton_ = nullptr;
  bool syntheticMark_ = false;
  void applyTitleMark();
  QMenu* helpMenu_ = nullptr;
  QMenu* historyMenu_ = nullptr;
  QMenu* analysisMenu_ = nullptr;
};

template <typename Simulator>
void ProgramMainWindow::replaceSimulator(std::unique_ptr<Simulator>& simulator,
                                         const typename Simulator::Options& options) {
  if (!simulator) return;
  const SimulatorState state = simulator->simulatorState();
  if (state != SimulatorState::NotReady && state != SimulatorState::Ready) return;
  simulator = std::make_unique<Simulator>(profile_, services_->random, options);
  if (state == SimulatorState::Ready) simulator->historyLoaded();
  controller_->attach(simulator.get());
}

}  // namespace quinova
