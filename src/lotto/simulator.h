#pragma once
// The lotto drawing simulator: Start draws random drawings of the game on
// worker threads until Stop or the cap; Stop ranks the numbers by how often
// they came up and shows that ranking where the history ranking stood.
//
// How the main window's SimulatorController (core/simulation_controller.h)
// drives it, through ControlledRun (the window owns one LottoSimulator):
//   Load History   historyLoaded(): Not ready -> Ready.
//   Start          StartSimulation(); write result.gamesText into Games when
//                  it has one (the "Game #:" of a restart); apply buttons().
//   Continue       ContinueSimulation(); apply buttons().
//   timer tick     poll() while Running or Stopping (every 50 ms or so):
//                  write tick.progressText into Games when it has one. When
//                  tick.finished is set the run has settled: apply buttons();
//                  at the cap show the cap message first, then call
//                  capMessageShown(); then show simulationResultsView().
//   Stop           StopSimulation(); apply buttons() (Stopping: all three
//                  disabled for the moment until the workers reach their
//                  batch boundary); the next tick reports finished.
//                  A Stop takes effect once at least one batch has been
//                  drawn since the last Start or Continue, so the first
//                  opportunity shows 1,000 drawings, never none.
//   a pick         pauseForPick() before the reveal, resumeAfterPick() after.
//   window closes  destroy the simulator; it ends the run and joins its
//                  workers without calling the window.
//
// What is counted: the main numbers of every drawing (5, 6, 5); zentarix also
// its extra ball, drawn on its own; hexavix draws a bonus distinct from the
// six and does not count it. Every game's cap is 2,100,000,000 drawings; a
// run ends at exactly its cap.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_profile.h"
#include "core/random_source.h"
#include "core/simulation_controller.h"
#include "core/simulation_runner.h"
#include "core/simulation_session.h"
#include "lotto/kernel_choice.h"
#include "lotto/lotto_statistics.h"
#include "lotto/lotto_views.h"

namespace quinova {

struct SimulationState {
  std::int32_t simCount = 0;
  std::vector<std::int32_t> simMainCount;   // 1..N, slot 0 unused
  std::vector<std::int32_t> simExtraCount;  // 1..52, zentarix only (else empty)
  bool simCapReached = false;
  std::vector<NumberCount> simRanking;       // 1..N ascending by count once built; empty until a Stop
  std::vector<NumberCount> simExtraRanking;  // zentarix
};

// 2,100,000,000 in every game; the run ends exactly there, never past it.
std::int64_t simulationCap(const GameProfile& profile);

// Counts sized for the game and zeroed.
SimulationState emptySimulationState(const GameProfile& profile);

// One simulated drawing, positions in drawing order.
struct SimulatedDrawing {
  std::array<int, 7> numbers{};  // positions 1..drawn (hexavix: position 7 is the bonus)
  int drawn = 0;                 // 5, 7, 5
  int counted = 0;               // 5, 6, 5
  int extra = 0;                 // zentarix's extra ball, else 0
};

// The simulator's drawing rule for one drawing: one exact bounded draw over
// every ordered drawing of distinct numbers (zentarix with its extra ball),
// each equally likely, read off as positions. The workers' batches use the
// same rule (pentavix takes two drawings out of one random value).
SimulatedDrawing drawSimulatedDrawing(const GameProfile& profile, RandomSource& random);
// One simulated drawing added to the counts and to simCount.
void SimulateDrawing(SimulationState& state, const GameProfile& profile, RandomSource& random);

// Tallies: slots 0..N for the main numbers, then (zentarix) N + 1 + e for
// extra ball e. A path the processor cannot run falls back to Portable; Best
// is the game's measured choice.
std::unique_ptr<SimulationKernel> makeLottoKernel(const GameProfile& profile,
                                                  KernelPath path = KernelPath::Best);
// The path Best stands for in this game: measured once, at the first call.
KernelPath chosenKernelPath(const GameProfile& profile);

class LottoSimulator final : public ControlledRun {
 public:
  struct Options {
    std::int64_t cap = 0;  // 0: the game's cap
    unsigned threads = 0;  // 0: one per core
    KernelPath path = KernelPath::Best;
  };

  struct StartResult {
    bool started = false;
    bool reset = false;
    std::optional<std::string> gamesText;  // "Game #:" when a restart resets it
  };

  using Tick = SimulationSession::Tick;

  // `random` is the program's one generator: the workers' streams are split
  // off it, and the ranking sort at Stop draws its pivots from it.
  LottoSimulator(const GameProfile& profile, RandomSource& random, Options options);
  LottoSimulator(const GameProfile& profile, RandomSource& random)
      : LottoSimulator(profile, random, Options()) {}

  const SimulationState& state() const { return state_; }
  SimulatorState simulatorState() const override { return session_.state(); }
  SimulatorButtons buttons() const { return simulatorButtons(session_.state()); }
  std::int64_t cap() const { return session_.cap(); }

  void historyLoaded() override { session_.historyLoaded(); }
  StartResult StartSimulation();
  bool ContinueSimulation();
  void StopSimulation();
  Tick poll();
  void pauseForPick() { session_.pause(); }
  void resumeAfterPick() { session_.resume(); }
  // For tests: true once no worker draws any more after pauseForPick().
  bool waitUntilParked(std::chrono::milliseconds timeout) const { return session_.waitUntilParked(timeout); }

  // What the window's SimulatorController drives.
  Started startRun() override;
  bool continueRun() override { return ContinueSimulation(); }
  void stopRun() override { StopSimulation(); }
  SimulationSession::Tick pollRun() override { return poll(); }
  void pauseRun() override { pauseForPick(); }
  void resumeRun() override { resumeAfterPick(); }
  bool capReached() const override { return state_.simCapReached; }
  void capMessageShown() override { state_.simCapReached = false; }

 private:
  void finishRun(bool capped);

  const GameProfile& profile_;
  RandomSource& random_;
  SimulationSession session_;
  SimulationState state_;
};

// Rebuilds simRanking (and simExtraRanking) from the counts and sorts them
// with SortByTimesDrawn: the Stop step that ranks the run.
void RankSimulation(SimulationState& state, const GameProfile& profile, RandomSource& random);

// The results view of Stop: titles, the top numbers in the ball labels, the
// ranked rows with the history's last dates (so the number detail works on
// them). Needs the rankings built.
LottoView simulationResultsView(const GameProfile& profile, const SimulationState& state,
                                const LottoStatistics& stats);

}  // namespace quinova
