#pragma once
// The part of a game simulator that does not depend on the game: the
// simulator's state (Not ready, Ready, Running, Stopping, Stopped, Capped),
// the runner under it, and what the window sees of a run on each timer tick.
// The lotto and the digit simulators each keep one and add the game's
// counts, rankings and views.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "core/simulation_runner.h"

namespace quinova {

// "Simulations: " and the count as "#,###,###,###".
std::string simulationProgressText(std::int64_t count);

class SimulationSession {
 public:
  struct Tick {
    std::optional<std::string> progressText;  // "Simulations: " and the new count
    bool finished = false;                    // the run has just settled: counts are final
    bool capped = false;                      // ... at the cap
  };

  SimulationSession(std::unique_ptr<const SimulationKernel> kernel, const RandomSource& seed,
                    SimulationRunner::Options options);

  SimulatorState state() const { return state_; }
  std::int64_t cap() const { return runner_.cap(); }
  // Completed drawings; once finished, exactly those in tallies().
  std::int64_t count() const { return runner_.count(); }
  std::vector<std::int64_t> tallies() const { return runner_.tallies(); }

  struct Started {
    bool started = false;
    bool restarted = false;  // every count went back to zero first
  };

  // The history is loaded: Not ready -> Ready.
  void historyLoaded();
  // Start: from Ready the first run begins; from Stopped or Capped a new run
  // begins with every count back at zero. Refused, changing nothing, in any
  // other state.
  Started start();
  // Continue: from Stopped the same run goes on, its counts kept. A capped
  // run cannot go on. False, changing nothing, in any other state.
  bool continueRun();
  // The last start was refused by the system: no worker thread could be made.
  bool startFailed() const { return startFailed_; }
  // Running -> Stopping. The run settles once at least one batch has been
  // drawn since the last start, so a Stop never shows an empty run.
  void stop();
  // For the window's timer: the progress text when the count has moved,
  // and the end of the run (Stopped or Capped) on the tick that sees it.
  Tick poll();
  void pause() { runner_.pause(); }
  void resume() { runner_.resume(); }
  // For tests: waits until every worker has stopped drawing after pause().
  bool waitUntilParked(std::chrono::milliseconds timeout) const { return runner_.waitUntilParked(timeout); }

 private:
  bool begin();

  SimulationRunner runner_;
  SimulatorState state_ = SimulatorState::NotReady;
  std::int64_t shownCount_ = 0;
  // The runner's count at the last start, and a Stop waiting for the first
  // batch after it.
  std::int64_t countAtStart_ = 0;
  bool stopAfterFirstBatch_ = false;
  bool startFailed_ = false;
};

}  // namespace quinova
