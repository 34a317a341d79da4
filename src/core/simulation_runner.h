#pragma once
// The simulators' engine room, shared by the lotto and the digit programs:
// worker threads (one per core) draw simulated drawings in batches of 1,000
// into tallies of their own, while the window only looks at a counter.
//
// How a window drives a run (the game simulators in lotto/simulator.h and
// digit/digit_simulator.h wrap this and add the game's state and views):
//
//   start      start() on Start or Continue. It returns at once; the threads
//              are created on the first start and then live as long as the
//              runner. Counts carry on from where they stood; reset() before
//              start() begins a new run from zero (only while settled).
//   poll       A window timer (say every 50 ms) calls status(): the count of
//              completed drawings (always a multiple of 1,000, except the
//              cap itself) and the phase. status() takes no lock and never
//              waits for a worker.
//   stop       requestStop() on Stop returns at once. Each worker finishes
//              the batch it is drawing and parks; the phase goes Stopping,
//              then Stopped once every worker has parked. From then on
//              count() and tallies() agree exactly, and the window builds
//              the results on the tick that first sees Stopped.
//   cap        The workers share the drawings left up to the cap, so a run
//              ends at exactly the cap (the last batch may be short); the
//              phase then goes Capped, with the same guarantees as Stopped.
//   pick       pause() while a pick is shown, resume() after it: the workers
//              park at their next batch boundary and go on from there with
//              the same counts. A stop requested while paused settles at
//              once.
//   shutdown   Destroying the runner (the window closes) ends the run: the
//              workers leave at their next batch boundary and are joined;
//              nothing calls back into the window.
//
// Every member is called from one thread, the window's. The workers share
// nothing per drawing: each has its own generator stream, split off the
// seed source with jump() so that no two streams can overlap, and its own
// tallies, summed only when the run is settled.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/random_source.h"

namespace quinova {

// Drawings between two progress points: progress is shown, and a Stop or a
// pause takes effect, only at such a point.
inline constexpr std::uint32_t kSimulationBatch = 1000;

// One game's drawing rule, run by the workers a batch at a time. Each worker
// keeps its counts in a workspace of its own, zeroed at the start of a run;
// by default one std::uint32_t per tally, but a kernel may lay its workspace
// out otherwise (smaller, to stay in the cache) and read it out itself.
class SimulationKernel {
 public:
  virtual ~SimulationKernel() = default;
  // Entries of the run's tallies.
  virtual std::size_t tallySize() const = 0;
  // Bytes of a worker's workspace.
  virtual std::size_t workspaceBytes() const { return tallySize() * sizeof(std::uint32_t); }
  // Draws `drawings` simulated drawings and counts them in `workspace`.
  virtual void simulate(RandomSource& random, std::uint32_t drawings, void* workspace) const = 0;
  // Adds the counts of a workspace to `sum` (tallySize() entries).
  virtual void addTallies(const void* workspace, std::int64_t* sum) const;
};

enum class RunnerPhase {
  Idle,      // nothing drawn since the runner was made or reset
  Running,   // workers drawing (or parked by a pause)
  Stopping,  // Stop requested, some worker still finishing its batch
  Stopped,   // every worker parked after a Stop: counts are final
  Capped,    // the run reached its cap and every worker parked
};

struct RunnerStatus {
  RunnerPhase phase = RunnerPhase::Idle;
  std::int64_t count = 0;  // completed drawings
  bool paused = false;

  bool settled() const { return phase == RunnerPhase::Stopped || phase == RunnerPhase::Capped; }
};

class SimulationRunner {
 public:
  struct Options {
    std::int64_t cap = 0;  // the run ends after exactly this many drawings
    unsigned threads = 0;  // 0: one per core
    std::uint32_t batch = kSimulationBatch;
  };

  // Workers take their streams from `seed` by jump-ahead: worker i starts
  // (i + 1) jumps past it, so the caller may go on using its own generator.
  SimulationRunner(std::unique_ptr<const SimulationKernel> kernel, const RandomSource& seed, Options options);
  ~SimulationRunner();

  SimulationRunner(const SimulationRunner&) = delete;
  SimulationRunner& operator=(const SimulationRunner&) = delete;

  // Begins or goes on with the run, counts kept. No effect while running or
  // once the cap is reached.
  // False when not one worker thread could be made: nothing has started.
  bool start();
  // Asks every worker to park at its next batch boundary.
  void requestStop();
  // A pick is shown: workers park at their next batch boundary.
  void pause();
  void resume();
  // Zeroes every count for a new run. Only while nothing runs (Idle,
  // Stopped, Capped); returns false otherwise and changes nothing.
  bool reset();

  RunnerStatus status() const;
  std::int64_t count() const;
  // The tallies of every worker added up, once settled (Idle, Stopped or
  // Capped); empty while workers may still be drawing.
  std::vector<std::int64_t> tallies() const;

  // For tests and benchmarks, never for a window: waits until the run has
  // settled (Stopped or Capped) or the time is up.
  bool waitUntilSettled(std::chrono::milliseconds timeout) const;
  // For tests: waits until every worker is parked (after a pause, say).
  bool waitUntilParked(std::chrono::milliseconds timeout) const;

  unsigned threadCount() const { return threadCount_; }
  std::int64_t cap() const { return options_.cap; }

 private:
  struct Worker;

  bool ensureThreads();
  void workerLoop(Worker& worker);
  void drawBatches(Worker& worker);
  bool allParked() const;
  // Under mutex_: whether workers should park at their next boundary.
  void updateHold();

  std::unique_ptr<const SimulationKernel> kernel_;
  Options options_;
  unsigned threadCount_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> threads_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  mutable std::condition_variable parkedChanged_;
  // Written under mutex_, read anywhere.
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> paused_{false};
  std::atomic<bool> quit_{false};
  // Read by the workers once per batch: park at the next boundary.
  std::atomic<bool> hold_{true};
  // Set only by start(), cleared by reset(): workers draw only while it is
  // set, whatever wakes them.
  std::atomic<bool> started_{false};
  // Drawings handed out to the workers so far, never beyond the cap.
  alignas(64) std::atomic<std::int64_t> claimed_{0};
  alignas(64) std::atomic<unsigned> parked_{0};
};

// The simulator's state as its three buttons (Start / Re-Start, Stop,
// Continue) show it; their names and captions belong to the window designs.
enum class SimulatorState {
  NotReady,  // until the history is loaded
  Ready,     // history loaded, no run yet
  Running,
  Stopping,  // Stop pressed, waiting for the workers' batch boundary (a moment)
  Stopped,
  Capped,
};

enum class SimulatorFocus { Unchanged, Start, Stop, Continue };

struct SimulatorButtons {
  bool restartCaption = false;  // Start reads Re-Start once a run has begun
  bool startEnabled = false;
  bool stopEnabled = false;
  bool continueEnabled = false;
  SimulatorFocus focus = SimulatorFocus::Unchanged;
  friend bool operator==(const SimulatorButtons&, const SimulatorButtons&) = default;
};

// `startLiveWhileRunning`: ternavix leaves Start enabled during a run (a
// press goes on with the same run).
SimulatorButtons simulatorButtons(SimulatorState state, bool startLiveWhileRunning = false);

}  // namespace quinova
