#pragma once
// The digit simulator: random straight numbers on worker threads until Stop
// or the cap of 2,100,000,000 drawings, then the digits and straight numbers
// ranked by how often they came up.
//
// How the main window's SimulatorController (core/simulation_controller.h)
// drives it, through ControlledRun (the window owns one DigitSimulator):
//   History        historyLoaded(): Not ready -> Ready.
//   Start          StartSimulation(); write result.gamesText into Games when
//                  it has one (a restart: "Total Games:" / "Game #:"); apply
//                  buttons(). In ternavix Start stays enabled while running
//                  and a press leaves the run going with its counts.
//   Continue       ContinueSimulation(); apply buttons().
//   timer tick     poll() while Running or Stopping: write
//                  tick.progressText into Games when it has one. When
//                  tick.finished is set: apply buttons(); at the cap show
//                  the cap message; then List1 = sortingRows with the
//                  progress bar, repaint, rankResults(&progress), hide the
//                  bar and show resultsView().
//   Stop           StopSimulation(); apply buttons() (Stopping, a moment).
//                  A Stop takes effect once at least one batch has been
//                  drawn since the last Start or Continue, so the first
//                  opportunity shows 1,000 drawings, never none.
//   Quick Pick     pauseForPick() / resumeAfterPick() around the reveal.
//   window closes  destroy the simulator: the run ends, workers are joined.
//
// Each drawing draws its digits independently and uniformly: the engine draws
// the straight number itself exactly uniformly (its digits then are), several
// straight numbers out of one 64-bit random value, and counts straight
// numbers only; the digit counts follow from them at Stop.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_profile.h"
#include "core/random_source.h"
#include "core/simulation_controller.h"
#include "core/simulation_runner.h"
#include "core/simulation_session.h"
#include "digit/digit_statistics.h"
#include "digit/digit_views.h"

namespace quinova {

inline constexpr std::int64_t kDigitSimulationCap = 2'100'000'000;

struct DigitSimulationState {
  std::int32_t simCount = 0;
  bool simCapReached = false;
  // Digits drawn in any position. 64-bit: three or four digits a drawing can
  // pass the 32-bit limit before the cap.
  std::array<std::int64_t, 10> simDigitCount{};
  std::vector<std::int32_t> simStraightCount;  // 0..999 / 0..9999
  std::vector<RankEntry> simRanking;           // slot i = straight number i until sorted; empty until a Stop
  std::vector<RankEntry> simDigitRanking;      // 0..9
};

DigitSimulationState emptyDigitSimulationState(const GameProfile& profile);

// The simulator's rule for one drawing: the digits in drawing order.
std::vector<int> drawSimulatedDigits(const GameProfile& profile, RandomSource& random);
// One simulated drawing added to the counts and to simCount.
void SimulateDigitDrawing(DigitSimulationState& state, const GameProfile& profile, RandomSource& random);

// Tallies: one slot per straight number. tetravix's workspace holds
// CompactTallies (16-bit counts with carries), ternavix's plain 32-bit counts.
std::unique_ptr<SimulationKernel> makeDigitKernel(const GameProfile& profile);

// Straight counts to digit counts: each straight number adds its count once
// for every position holding the digit.
std::array<std::int64_t, 10> digitCountsFromStraights(const GameProfile& profile,
                                                      const std::vector<std::int32_t>& straightCount);

class DigitSimulator final : public ControlledRun {
 public:
  struct Options {
    std::int64_t cap = 0;  // 0: 2,100,000,000
    unsigned threads = 0;  // 0: one per core
  };

  struct StartResult {
    bool running = false;  // a run is going after the press
    bool reset = false;
    std::optional<std::string> gamesText;  // the reset text of a restart
  };

  using Tick = SimulationSession::Tick;

  DigitSimulator(const GameProfile& profile, RandomSource& random, Options options);
  DigitSimulator(const GameProfile& profile, RandomSource& random)
      : DigitSimulator(profile, random, Options()) {}

  const DigitSimulationState& state() const { return state_; }
  SimulatorState simulatorState() const override { return session_.state(); }
  SimulatorButtons buttons() const;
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

  // What the window's SimulatorController drives. The cap stays noted in
  // the state after its message.
  Started startRun() override;
  bool continueRun() override { return ContinueSimulation(); }
  void stopRun() override { StopSimulation(); }
  SimulationSession::Tick pollRun() override { return poll(); }
  void pauseRun() override { pauseForPick(); }
  void resumeRun() override { resumeAfterPick(); }
  bool capReached() const override { return state_.simCapReached; }

  // The sorts of Stop, with the progress bar on for the straight ranking.
  void rankResults(SortProgress* progress);
  DigitView resultsView(const DigitStatistics& stats) const;

 private:
  const GameProfile& profile_;
  RandomSource& random_;
  SimulationSession session_;
  DigitSimulationState state_;
};

// The rows List1 shows while Stop sorts.
std::vector<std::string> simulationSortingRows();
// The date of a result row: "Never" on or before 4/11/1999 (never drawn too).
std::string simulationDateText(Date lastDrawn);
// Whether simulationDateText writes the date as "Never".
bool simulationNeverDrawn(Date lastDrawn);
// Fills simDigitRanking and simRanking from the counts and sorts both with
// the game's pivot rule; the progress bar runs over the straight sort.
void RankDigitSimulation(DigitSimulationState& state, const GameProfile& profile, RandomSource& random,
                         SortProgress* progress);
// Titles, the most simulated digits, the 50 top rows, the ten least picked.
DigitView digitSimulationResultsView(const GameProfile& profile, const DigitSimulationState& state,
                                     const DigitStatistics& stats);

}  // namespace quinova
