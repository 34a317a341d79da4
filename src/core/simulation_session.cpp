/*
 * Turns presses and timer ticks into the simulator's state while the runner's threads do the
 * drawing. Presses change state_ at once, but Stopped and Capped are entered only in poll(), so
 * the window must go on polling after a Stop. Start and Continue both end in begin(); only a
 * restart zeroes the counts first.
 */
#include "core/simulation_session.h"

#include "core/number_format.h"

namespace quinova {

std::string simulationProgressText(std::int64_t count) {
  return "Simulations: " + groupedNumber(count);
}

SimulationSession::SimulationSession(std::unique_ptr<const SimulationKernel> kernel, const RandomSource& seed,
                                     SimulationRunner::Options options)
    : runner_(std::move(kernel), seed, options) {}

void SimulationSession::historyLoaded() {
  if (state_ == SimulatorState::NotReady) state_ = SimulatorState::Ready;
}

SimulationSession::Started SimulationSession::start() {
  const bool settled = state_ == SimulatorState::Stopped || state_ == SimulatorState::Capped;
  if (state_ != SimulatorState::Ready && !settled) return {};
  // After a Stop or the cap, Start is a restart; Continue is the way to go on.
  if (settled) {
    if (!runner_.reset()) return {};
    shownCount_ = 0;
  }
  if (!begin()) return {};
  return {true, settled};
}

bool SimulationSession::continueRun() {
  if (state_ != SimulatorState::Stopped) return false;
  return begin();
}

bool SimulationSession::begin() {
  // Read before the workers wake, so a higher count proves a new batch is done: continued at
  // 5,000, a Stop is passed on once the count reaches 6,000 or more.
  countAtStart_ = runner_.count();
  startFailed_ = !runner_.start();
  if (startFailed_) return false;
  state_ = SimulatorState::Running;
  return true;
}

void SimulationSession::stop() {
  if (state_ != SimulatorState::Running) return;
  state_ = SimulatorState::Stopping;
  if (runner_.count() > countAtStart_)
    runner_.requestStop();
  else
    stopAfterFirstBatch_ = true;
}

SimulationSession::Tick SimulationSession::poll() {
  Tick tick;
  if (stopAfterFirstBatch_ && runner_.count() > countAtStart_) {
    runner_.requestStop();
    stopAfterFirstBatch_ = false;
  }
  const RunnerStatus status = runner_.status();
  if (status.count != shownCount_) {
    shownCount_ = status.count;
    tick.progressText = simulationProgressText(status.count);
  }
  const bool active = state_ == SimulatorState::Running || state_ == SimulatorState::Stopping;
  // The runner stays settled on later ticks; testing the state as well reports the end only once.
  if (active && status.settled()) {
    tick.finished = true;
    tick.capped = status.phase == RunnerPhase::Capped;
    // The cap can be reached with a Stop still waiting, which must not carry over into the next
    // run.
    stopAfterFirstBatch_ = false;
    state_ = tick.capped ? SimulatorState::Capped : SimulatorState::Stopped;
  }
  return tick;
}

}  // namespace quinova
