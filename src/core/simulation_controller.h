#pragma once
// The simulator and the picks of every main window, as one state machine:
// Start / Re-Start, Stop, Continue and the cap, the polling of a run, when
// its results are built, a pick's pause and resume, the buttons a pick locks
// and gives back, the focus, and the guards (nothing runs twice, nothing
// runs during a reveal, an append during a pick leaves History off).
//
// The window owns the game's simulator and hands it over as a
// ControlledRun; it forwards its presses and timer ticks here and carries
// out what the controller asks of it through ControllerOutput (enable a
// control, move the focus, poll at a pace, show the results, draw a pick).
// Which controls a pick locks, and whether Start stays live during a run,
// come from the program's SimulatorTable. No Qt here: the names and
// captions of the controls belong to the window designs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_profile.h"
#include "core/simulation_runner.h"
#include "core/simulation_session.h"

namespace quinova {

// The controls the simulator and the picks act on. ListButton is the digit
// programs' fourth bottom button (Past Year or Overdue).
enum class SimControl {
  Start,
  Stop,
  Continue,
  History,
  QuickPick,
  SuperPick,
  Overdue,
  CheckEntry,
  ListButton
};
inline constexpr int kSimControlCount = 9;

enum class PickKind { Quick, Super };

// How often the window looks at the run: not at all, every progress
// interval, or at once after a Stop (a batch takes microseconds).
enum class PollPace { Off, Progress, Settling };

struct SimulatorTable {
  // ternavix leaves Start enabled during a run (a press goes on with it).
  bool startLiveWhileRunning = false;
  // A pick turns these off at its press, in this order...
  std::vector<SimControl> pickDisables;
  // ... and these on at its end; Start, Stop and Continue then follow the
  // simulator again, as they stood at the press.
  std::vector<SimControl> pickEnables;
};

SimulatorTable simulatorTable(GameId game);

// What the controller drives: the game's simulator.
class ControlledRun {
 public:
  struct Started {
    bool accepted = false;                 // the press started or went on with a run
    std::optional<std::string> gamesText;  // Games after a restart that reset it
    bool failed = false;                   // the system refused the run's threads
  };

  virtual ~ControlledRun() = default;
  virtual SimulatorState simulatorState() const = 0;
  virtual void historyLoaded() = 0;
  virtual Started startRun() = 0;
  virtual bool continueRun() = 0;
  virtual void stopRun() = 0;
  virtual SimulationSession::Tick pollRun() = 0;
  virtual void pauseRun() = 0;
  virtual void resumeRun() = 0;
  // The run that just settled ended at the cap; told when its message has
  // been dismissed.
  virtual bool capReached() const = 0;
  virtual void capMessageShown() {}
};

// What the window does for the controller.
class ControllerOutput {
 public:
  virtual ~ControllerOutput() = default;
  virtual void enableControl(SimControl control, bool on) = 0;
  // Start's caption: Start before the first run, Re-Start after.
  virtual void setRestartCaption(bool restart) = 0;
  virtual void focusControl(SimControl control) = 0;
  virtual void setPollPace(PollPace pace) = 0;
  virtual void showGamesText(const std::string& text) = 0;
  // Waits until the user has dismissed it; the window may close meanwhile.
  virtual void showCapMessage() = 0;
  // The system refused to start the run; nothing has changed.
  virtual void showStartFailure() {}
  // The run has settled: build its results and show them.
  virtual void showResults() = 0;
  // Draw a pick and reveal it (the window calls pickRequested() first).
  virtual void runPick(PickKind kind) = 0;
};

class SimulatorController {
 public:
  SimulatorController(SimulatorTable table, ControllerOutput& output);

  // The window's simulator; nullptr when the window has closed. A new one
  // (other options) only before the first Start.
  void attach(ControlledRun* run) { run_ = run; }

  // The history statistics are shown: the simulator becomes ready and Start
  // follows it.
  void historyShown();
  // The History button may run (never inside a reveal).
  bool historyPressAllowed() const { return !pickRunning(); }
  // An append marked the history stale: History comes on, except during a
  // pick, whose end gives it back.
  void historyMarkedStale();

  void startPressed();
  void continuePressed();
  // True when the press stopped a running run.
  bool stopPressed();
  // The window's timer.
  void tick();

  // A pick button: true when the window is to draw and reveal the pick now
  // (its controls are locked and a run is paused). A press in the moment
  // between Stop and the results runs right after the results.
  bool pickRequested(PickKind kind);
  // Every ball is out and the pick's rows are listed.
  void pickRevealed();
  bool pickRunning() const { return pick_.has_value(); }

  // The window closes: no pick, no run, nothing more to do.
  void close();

 private:
  struct Pick {
    PickKind kind = PickKind::Quick;
    bool pausedRun = false;
  };

  // Start, Stop and Continue as the simulator's state has them, enabling
  // before disabling so that the focus never lands on a control about to
  // go off; with `withFocus`, the state's focus follows.
  void applyButtons(bool withFocus);

  SimulatorTable table_;
  ControllerOutput& out_;
  ControlledRun* run_ = nullptr;
  std::optional<Pick> pick_;
  std::optional<PickKind> pickAfterStop_;
};

}  // namespace quinova
