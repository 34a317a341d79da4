/*
 * Keeps the simulator's buttons, polling and messages in step with one run. Button presses start,
 * continue or stop the run and set the polling pace; tick reads progress and, at the end, shows
 * the results. A pick interrupts this: pickRequested pauses a running simulation and pickRevealed
 * resumes it, while a pick asked for during a stop waits until tick sees the run finished. The run
 * may be absent, and is after close, so the handlers test for it before using it.
 */
#include "core/simulation_controller.h"

#include <utility>

namespace quinova {

SimulatorTable simulatorTable(GameId game) {
  using C = SimControl;
  switch (game) {
    case GameId::Ternavix:
    case GameId::Tetravix:
      // The flag is set for Ternavix alone. Start, Continue and Stop stand only in the longer
      // list, as applyButtons decides them from the run's state.
      return {game == GameId::Ternavix,
              {C::QuickPick, C::Start, C::History, C::Continue, C::Stop, C::CheckEntry, C::ListButton},
              {C::History, C::QuickPick, C::CheckEntry, C::ListButton}};
    default:
      return {false,
              {C::QuickPick, C::SuperPick, C::Start, C::Overdue, C::History, C::Continue, C::Stop},
              {C::History, C::QuickPick, C::SuperPick, C::Overdue}};
  }
}

SimulatorController::SimulatorController(SimulatorTable table, ControllerOutput& output)
    : table_(std::move(table)), out_(output) {}

// Needs a run, as run_ is used without a test. Enabling comes before disabling, so when Start
// gives way to Stop there is no moment with both off, and focus moves last.
void SimulatorController::applyButtons(bool withFocus) {
  const SimulatorButtons b = simulatorButtons(run_->simulatorState(), table_.startLiveWhileRunning);
  out_.setRestartCaption(b.restartCaption);
  const std::pair<SimControl, bool> states[] = {{SimControl::Start, b.startEnabled},
                                                {SimControl::Stop, b.stopEnabled},
                                                {SimControl::Continue, b.continueEnabled}};
  for (const auto& [control, on] : states)
    if (on) out_.enableControl(control, true);
  for (const auto& [control, on] : states)
    if (!on) out_.enableControl(control, false);
  if (!withFocus) return;
  switch (b.focus) {
    case SimulatorFocus::Start:
      out_.focusControl(SimControl::Start);
      break;
    case SimulatorFocus::Stop:
      out_.focusControl(SimControl::Stop);
      break;
    case SimulatorFocus::Continue:
      out_.focusControl(SimControl::Continue);
      break;
    case SimulatorFocus::Unchanged:
      break;
  }
}

void SimulatorController::historyShown() {
  if (!run_) return;
  // Start follows the simulator: a Show History during a run (after a pick
  // or Overdue gave History back) must not offer a second run.
  run_->historyLoaded();
  out_.enableControl(SimControl::Start,
                     simulatorButtons(run_->simulatorState(), table_.startLiveWhileRunning).startEnabled);
}

void SimulatorController::historyMarkedStale() {
  if (!pickRunning()) out_.enableControl(SimControl::History, true);
}

void SimulatorController::startPressed() {
  if (!run_ || pickRunning()) return;
  const ControlledRun::Started started = run_->startRun();
  if (started.failed) out_.showStartFailure();
  // A failure is shown even when the run was not accepted, but buttons and polling then stay as
  // they were.
  if (!started.accepted) return;
  if (started.gamesText) out_.showGamesText(*started.gamesText);
  applyButtons(true);
  out_.setPollPace(PollPace::Progress);
}

void SimulatorController::continuePressed() {
  if (!run_ || pickRunning()) return;
  if (!run_->continueRun()) return;
  applyButtons(true);
  out_.setPollPace(PollPace::Progress);
}

bool SimulatorController::stopPressed() {
  // The caller gets true only when a running simulation was told to stop.
  if (!run_ || pickRunning() || run_->simulatorState() != SimulatorState::Running) return false;
  run_->stopRun();
  // Stopping: all three off for the moment until the workers park.
  applyButtons(false);
  out_.setPollPace(PollPace::Settling);
  return true;
}

void SimulatorController::tick() {
  // A paused run is not looked at: Games keeps the pick's text.
  if (!run_ || (pick_ && pick_->pausedRun)) {
    out_.setPollPace(PollPace::Off);
    return;
  }
  const SimulationSession::Tick tick = run_->pollRun();
  if (tick.progressText) out_.showGamesText(*tick.progressText);
  if (tick.finished) {
    out_.setPollPace(PollPace::Off);
    applyButtons(true);
    out_.enableControl(SimControl::History, true);
    if (run_->capReached()) {
      // The results come after the message is dismissed.
      out_.showCapMessage();
      if (!run_) return;  // the window closed meanwhile
      run_->capMessageShown();
    }
    out_.showResults();
    if (pickAfterStop_ && run_) {
      // The waiting pick is cleared before runPick is called, so it runs once even if that call
      // leads back here.
      const PickKind kind = *std::exchange(pickAfterStop_, std::nullopt);
      out_.runPick(kind);
    }
    return;
  }
  const SimulatorState state = run_->simulatorState();
  if (state != SimulatorState::Running && state != SimulatorState::Stopping) out_.setPollPace(PollPace::Off);
}

bool SimulatorController::pickRequested(PickKind kind) {
  if (!run_ || pickRunning()) return false;
  const SimulatorState state = run_->simulatorState();
  if (state == SimulatorState::Stopping) {
    // A later request replaces one already waiting.
    pickAfterStop_ = kind;
    return false;
  }
  Pick pick{kind, false};
  for (const SimControl control : table_.pickDisables) out_.enableControl(control, false);
  if (state == SimulatorState::Running) {
    // The run holds still while the pick is shown.
    run_->pauseRun();
    out_.setPollPace(PollPace::Off);
    // Remembered so that pickRevealed resumes only a run that was paused here.
    pick.pausedRun = true;
  }
  pick_ = pick;
  return true;
}

void SimulatorController::pickRevealed() {
  if (!pick_) return;
  const Pick pick = *std::exchange(pick_, std::nullopt);
  for (const SimControl control : table_.pickEnables) out_.enableControl(control, true);
  // Comes after the table's buttons, so Start, Stop and Continue follow the run; focus is left for
  // the pick's own button below.
  if (run_) applyButtons(false);
  out_.focusControl(pick.kind == PickKind::Quick ? SimControl::QuickPick : SimControl::SuperPick);
  if (pick.pausedRun && run_) {
    run_->resumeRun();
    out_.setPollPace(PollPace::Progress);
  }
}

void SimulatorController::close() {
  pick_.reset();
  // A waiting pick is dropped as well; later ticks find no run and only turn polling off.
  pickAfterStop_.reset();
  run_ = nullptr;
  out_.setPollPace(PollPace::Off);
}

}  // namespace quinova
