/*
 * Tests the lotto simulation from the bottom up: single drawings, the batch kernels that add
 * drawings to one tally array, the choice of the fastest kernel, the threaded simulator, and the
 * list view built from its results. Most tests run once per game through a parameterized fixture,
 * while the view tests name their games themselves. The simulator tests keep the order a window
 * must keep: report the history as loaded, start, poll until a count or the end shows, then read
 * the state. How far a run gets before a stop varies, so those counts are checked by their
 * invariants.
 */
#include "lotto/simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <thread>

#include "core/number_format.h"
#include "support/game_params.h"
#include "support/simulator_checks.h"

namespace quinova {
namespace {

using namespace std::chrono_literals;
using testing::chiSquare;
using testing::gameName;
using testing::generousBound;
using testing::pollUntilFinished;

class LottoGames : public testing::GameTest {};

TEST_P(LottoGames, EveryDrawingHoldsDistinctNumbersOfTheGame) {
  const GameProfile& p = profile();
  RandomSource random(5);
  for (int i = 0; i < 20000; ++i) {
    const SimulatedDrawing d = drawSimulatedDrawing(p, random);
    ASSERT_EQ(d.counted, p.ballCount);
    ASSERT_EQ(d.drawn, p.storedBallCount());  // hexavix draws its bonus as a seventh
    // A repeated number collapses in the set: positions 3, 3, 7 would leave a size of 2 against
    // three drawn.
    std::set<int> seen;
    for (int j = 0; j < d.drawn; ++j) {
      ASSERT_GE(d.numbers[j], 1);
      ASSERT_LE(d.numbers[j], p.highNumber);
      seen.insert(d.numbers[j]);
    }
    ASSERT_EQ(static_cast<int>(seen.size()), d.drawn) << "positions repeat a number";
    if (p.hasSeparateExtraBall()) {
      ASSERT_GE(d.extra, 1);
      ASSERT_LE(d.extra, 52);
    } else {
      ASSERT_EQ(d.extra, 0);
    }
  }
}

TEST_P(LottoGames, EveryPositionIsUniform) {
  // The rank decoding must not favour low or high numbers at any position:
  // first, last (hexavix: the bonus) and the extra ball, each on its own.
  const GameProfile& p = profile();
  const auto n = static_cast<std::size_t>(p.highNumber);
  // One slot more than the highest number, so that a number is its own index and slot 0 stays
  // apart. In games without a separate extra ball, d.extra is 0 and lands in extra[0], which is
  // not examined.
  std::vector<std::int64_t> first(n + 1, 0), last(n + 1, 0), extra(53, 0);
  RandomSource random(17);
  const int drawings = 200000;
  for (int i = 0; i < drawings; ++i) {
    const SimulatedDrawing d = drawSimulatedDrawing(p, random);
    ++first[static_cast<std::size_t>(d.numbers[0])];
    // The index comes from d.drawn, not p.ballCount, so for hexavix this is the seventh position,
    // the bonus.
    ++last[static_cast<std::size_t>(d.numbers[static_cast<std::size_t>(d.drawn - 1)])];
    ++extra[static_cast<std::size_t>(d.extra)];
  }
  // The 1 skips the unused slot 0. With a fixed number of drawings, n cells have n - 1 degrees of
  // freedom, and the 52 extra balls below have 51.
  EXPECT_LT(chiSquare(first, 1), generousBound(n - 1));
  EXPECT_LT(chiSquare(last, 1), generousBound(n - 1));
  if (p.hasSeparateExtraBall()) {
    EXPECT_LT(chiSquare(extra, 1), generousBound(51));
  }
}

TEST_P(LottoGames, KernelCountsAddUpAndAreUniform) {
  const GameProfile& p = profile();
  for (KernelPath path :
       {KernelPath::Best, KernelPath::ByteMasks, KernelPath::Deposit, KernelPath::Portable}) {
    const auto kernel = makeLottoKernel(p, path);
    // simulate() adds to this array and does not clear it: the same array goes through 401 calls,
    // and the sums below expect the total of them all.
    std::vector<std::uint32_t> tallies(kernel->tallySize(), 0);
    RandomSource random(23);
    const std::uint32_t batches = 400;
    for (std::uint32_t b = 0; b < batches; ++b) kernel->simulate(random, 1000, tallies.data());
    kernel->simulate(random, 7, tallies.data());  // a short batch, as at the cap
    const std::int64_t drawings = batches * 1000 + 7;
    const auto n = static_cast<std::size_t>(p.highNumber);
    std::vector<std::int64_t> mains(tallies.begin(), tallies.begin() + static_cast<long>(n) + 1);
    EXPECT_EQ(mains[0], 0);
    // The total uses ballCount, so hexavix's bonus must stay out of the tallies: six balls in
    // 400,007 drawings make 2,400,042, not the 2,800,049 that seven would give.
    EXPECT_EQ(std::accumulate(mains.begin(), mains.end(), std::int64_t{0}), p.ballCount * drawings);
    // A number can come up once per drawing at most. A kernel that repeated a number within a
    // drawing could still reach the right total, but might push a count past this limit.
    for (std::size_t i = 1; i <= n; ++i) EXPECT_LE(mains[i], drawings);
    EXPECT_LT(chiSquare(mains, 1), generousBound(n - 1));
    if (p.hasSeparateExtraBall()) {
      // The array holds the main numbers in slots 0 to n and, right behind them, 53 slots for
      // extra balls 0 to 52. Both parts leave their slot 0 empty.
      ASSERT_EQ(tallies.size(), n + 1 + 53);
      std::vector<std::int64_t> extras(tallies.begin() + static_cast<long>(n) + 1, tallies.end());
      EXPECT_EQ(extras[0], 0);
      EXPECT_EQ(std::accumulate(extras.begin(), extras.end(), std::int64_t{0}), drawings);
      EXPECT_LT(chiSquare(extras, 1), generousBound(51));
    } else {
      EXPECT_EQ(tallies.size(), n + 1);
    }
  }
}

TEST_P(LottoGames, EveryKernelPathDrawsTheSameDrawings) {
  const GameProfile& p = profile();
  std::vector<std::vector<std::uint32_t>> tallies;
  for (KernelPath path :
       {KernelPath::Best, KernelPath::ByteMasks, KernelPath::Deposit, KernelPath::Portable}) {
    const auto kernel = makeLottoKernel(p, path);
    std::vector<std::uint32_t> t(kernel->tallySize(), 0);
    // Built anew for each path with the same seed. Equal tallies therefore require that the paths
    // turn the same random stream into the same numbers; a source shared across the loop would
    // give each path a different stretch of it.
    RandomSource random(31);
    // Batch lengths around the byte counters' emptying points.
    for (std::uint32_t n : {1000u, 253u, 254u, 255u, 509u, 1u, 2u, 3u, 1000u})
      kernel->simulate(random, n, t.data());
    tallies.push_back(t);
  }
  // The last entry is the portable path, the reference for the others. The printed index names the
  // path that differs: 0 is Best, 1 ByteMasks, 2 Deposit.
  for (std::size_t i = 0; i + 1 < tallies.size(); ++i) EXPECT_EQ(tallies[i], tallies.back()) << i;
}

TEST_P(LottoGames, BestIsAPathTheProcessorRuns) {
  const std::vector<KernelPath> paths = availableKernelPaths();
  EXPECT_EQ(paths.back(), KernelPath::Portable);
  EXPECT_NE(std::find(paths.begin(), paths.end(), chosenKernelPath(profile())), paths.end());
  EXPECT_EQ(chosenKernelPath(profile()), chosenKernelPath(profile())) << "measured once";
}

// A processor may offer bit deposit and run it slowly: the measured times
// decide, not what the processor reports.
TEST(KernelChoice, TakesTheFastestMeasuredPath) {
  using P = KernelPath;
  // The order matters for ties: with equal times the first path listed wins, as the last case
  // expects.
  const std::vector<P> all = {P::ByteMasks, P::Deposit, P::Portable};
  struct Case {
    const char* what;
    double byteMasks, deposit, portable;
    P expected;
  };
  const Case cases[] = {
      {"deposit microcoded", 9.0, 8.0, 1.0, P::Portable},
      {"deposit fast", 2.0, 1.0, 3.0, P::Deposit},
      {"byte masks fastest", 0.5, 1.0, 3.0, P::ByteMasks},
      {"tie keeps the earlier", 1.0, 1.0, 1.0, P::ByteMasks},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const P chosen = fastestKernelPath(all, [&](P path) {
      ++calls;
      // Every fourth measurement is disturbed by other work: only the best counts.
      const double noise = calls % 4 == 0 ? 100.0 : 0.0;
      switch (path) {
        case P::ByteMasks:
          return c.byteMasks + noise;
        case P::Deposit:
          return c.deposit + noise;
        default:
          return c.portable + noise;
      }
    });
    EXPECT_EQ(chosen, c.expected) << c.what;
    // Three paths at five measurements each.
    EXPECT_EQ(calls, 15) << c.what;
  }
  EXPECT_EQ(fastestKernelPath({P::Portable}, [](P) { return 1.0; }), P::Portable);
}

TEST_P(LottoGames, SimulateDrawingAddsOneDrawing) {
  const GameProfile& p = profile();
  SimulationState state = emptySimulationState(p);
  RandomSource random(2);
  for (int i = 0; i < 3000; ++i) SimulateDrawing(state, p, random);
  EXPECT_EQ(state.simCount, 3000);
  // Again without hexavix's bonus: 3000 drawings of six counted balls add 18,000.
  EXPECT_EQ(std::accumulate(state.simMainCount.begin(), state.simMainCount.end(), 0), 3000 * p.ballCount);
  EXPECT_EQ(std::accumulate(state.simExtraCount.begin(), state.simExtraCount.end(), 0),
            p.hasSeparateExtraBall() ? 3000 : 0);
}

TEST_P(LottoGames, CapsAreTheGamesOwn) {
  // zentarix tests its cap after every drawing and stops at 2,100,000,001.
  EXPECT_EQ(simulationCap(profile()), GetParam() == GameId::Zentarix ? 2'100'000'001 : 2'100'000'000);
  RandomSource random(1);
  LottoSimulator simulator(profile(), random);
  EXPECT_EQ(simulator.cap(), simulationCap(profile()));
}

// --- The simulator as a window drives it ---

void pollUntilCountPasses(LottoSimulator& simulator, std::int64_t count) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  // Starts below any real count so that the loop polls at least once, even for a count of 0.
  std::int64_t seen = -1;
  while (seen <= count && std::chrono::steady_clock::now() < deadline) {
    const LottoSimulator::Tick tick = simulator.poll();
    // ASSERT macros return from the enclosing function, which is why this helper returns void. A
    // run that ends here would never pass the count, so waiting out the deadline would be
    // pointless.
    ASSERT_FALSE(tick.finished);
    if (tick.progressText)
      seen = std::stoll([&] {
        // Keeps the digits alone, so a label or group separators do not matter: "Game #: 31,000"
        // would read as 31000. A text without any digit makes std::stoll throw.
        std::string digits;
        for (char c : *tick.progressText)
          if (c >= '0' && c <= '9') digits.push_back(c);
        return digits;
      }());
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GT(seen, count);
}

void expectCountsMatch(const GameProfile& p, const SimulationState& s) {
  // The std::int64_t start value makes accumulate add in 64 bits. With a plain 0 it would add in
  // int, which 400 million drawings of six balls, 2.4 billion in all, would overflow.
  const std::int64_t mains = std::accumulate(s.simMainCount.begin(), s.simMainCount.end(), std::int64_t{0});
  EXPECT_EQ(mains, std::int64_t{p.ballCount} * s.simCount);
  for (std::int32_t c : s.simMainCount) EXPECT_LE(c, s.simCount);
  if (p.hasSeparateExtraBall()) {
    EXPECT_EQ(std::accumulate(s.simExtraCount.begin(), s.simExtraCount.end(), std::int64_t{0}), s.simCount);
  }
  // The ranking holds every number once, ascending by its count.
  ASSERT_EQ(s.simRanking.size(), s.simMainCount.size());
  std::set<int> numbers;
  for (std::size_t i = 1; i < s.simRanking.size(); ++i) {
    numbers.insert(s.simRanking[i].number);
    EXPECT_EQ(s.simRanking[i].timesDrawn, s.simMainCount[static_cast<std::size_t>(s.simRanking[i].number)]);
    if (i > 1) {
      EXPECT_LE(s.simRanking[i - 1].timesDrawn, s.simRanking[i].timesDrawn);
    }
  }
  // As many different numbers as entries means that no number is ranked twice and none is left
  // out.
  EXPECT_EQ(numbers.size(), s.simRanking.size() - 1);
}

TEST_P(LottoGames, StartStopContinueAndRestart) {
  const GameProfile& p = profile();
  RandomSource random(8);
  // A cap of 2 to the 40th, about 1.1 trillion drawings, is out of reach within the polling
  // deadlines, so this run ends through StopSimulation().
  LottoSimulator sim(p, random, {std::int64_t{1} << 40, 2, KernelPath::Best});

  // Nothing runs before the history is loaded.
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::NotReady));
  EXPECT_FALSE(sim.StartSimulation().started);
  sim.historyLoaded();
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Ready));

  // The first start resets nothing.
  const LottoSimulator::StartResult first = sim.StartSimulation();
  EXPECT_TRUE(first.started);
  EXPECT_FALSE(first.reset);
  EXPECT_FALSE(first.gamesText);
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Running);
  EXPECT_FALSE(sim.StartSimulation().started) << "Start is disabled while running";
  pollUntilCountPasses(sim, 30'000);

  // A stop is a request: the state is Stopping until polling sees the workers finish, and only
  // then are the results read.
  sim.StopSimulation();
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Stopping);
  const std::string shown = pollUntilFinished(sim);
  // A copy, because the continued run below is compared with these counts after the simulator has
  // moved on.
  const SimulationState stopped = sim.state();
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Stopped);
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Stopped));
  EXPECT_FALSE(stopped.simCapReached);
  // The run began at zero and a stop falls between batches of 1000, so no partial batch may show.
  EXPECT_EQ(stopped.simCount % 1000, 0);
  EXPECT_EQ(shown, simulationProgressText(stopped.simCount)) << "the results are those of the count shown";
  expectCountsMatch(p, stopped);

  // Continue: nothing is reset, every count grows from where it stood.
  EXPECT_TRUE(sim.ContinueSimulation());
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Running);
  pollUntilCountPasses(sim, stopped.simCount + 20'000);
  sim.StopSimulation();
  pollUntilFinished(sim);
  const SimulationState continued = sim.state();
  // The total must grow, but a single number may happen not to come up again, so the counts below
  // may stay equal.
  EXPECT_GT(continued.simCount, stopped.simCount);
  for (std::size_t i = 1; i < continued.simMainCount.size(); ++i)
    EXPECT_GE(continued.simMainCount[i], stopped.simMainCount[i]);
  expectCountsMatch(p, continued);

  // Re-Start: back to zero at once; zentarix and hexavix reset Games.
  const LottoSimulator::StartResult restart = sim.StartSimulation();
  EXPECT_TRUE(restart.reset);
  if (p.id == GameId::Pentavix) {
    EXPECT_FALSE(restart.gamesText);
  } else {
    EXPECT_EQ(restart.gamesText, std::optional<std::string>("Game #:"));
  }
  // Read before any poll, so the zeros and the empty ranking must come from the restart itself and
  // not from a later update.
  EXPECT_EQ(sim.state().simCount, 0);
  EXPECT_TRUE(sim.state().simRanking.empty());
  for (std::int32_t c : sim.state().simMainCount) EXPECT_EQ(c, 0);
  sim.StopSimulation();
  pollUntilFinished(sim);
  expectCountsMatch(p, sim.state());
}

TEST_P(LottoGames, TheCapEndsTheRunExactlyAndOnlyReStartGoesOn) {
  const GameProfile& p = profile();
  // zentarix's cap is one past a whole batch, like the real one.
  const std::int64_t cap = p.id == GameId::Zentarix ? 60'001 : 60'000;
  RandomSource random(9);
  LottoSimulator sim(p, random, {cap, 2, KernelPath::Best});
  sim.historyLoaded();
  sim.StartSimulation();
  // No stop is requested here; the cap alone must end the run. For zentarix that takes sixty
  // batches of 1000 and one last drawing.
  const std::string shown = pollUntilFinished(sim);
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Capped);
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Capped));
  EXPECT_EQ(sim.state().simCount, cap);
  EXPECT_EQ(shown, simulationProgressText(cap));
  EXPECT_TRUE(sim.state().simCapReached);
  expectCountsMatch(p, sim.state());
  // Acknowledging the message clears the flag but does not lift the cap: the refused continue
  // below shows that the run stays ended.
  sim.capMessageShown();
  EXPECT_FALSE(sim.state().simCapReached);

  EXPECT_FALSE(sim.ContinueSimulation()) << "a capped run cannot be continued";
  EXPECT_TRUE(sim.StartSimulation().reset);
  pollUntilFinished(sim);
  EXPECT_EQ(sim.state().simCount, cap) << "the restart counted from zero";
  expectCountsMatch(p, sim.state());
}

TEST_P(LottoGames, APickPausesTheRunAndTheRunGoesOn) {
  const GameProfile& p = profile();
  RandomSource random(10);
  LottoSimulator sim(p, random, {std::int64_t{1} << 40, 2, KernelPath::Best});
  sim.historyLoaded();
  sim.StartSimulation();
  pollUntilCountPasses(sim, 5'000);
  sim.pauseForPick();
  // Pausing is also a request. Polling for silence makes sense only once the workers are parked,
  // since until then they may still add drawings.
  ASSERT_TRUE(sim.waitUntilParked(10s));
  sim.poll();  // the count the workers reached before they parked
  EXPECT_FALSE(sim.poll().progressText) << "nothing is drawn while a pick is shown";
  // A pause is not a state of its own for the window: the buttons stay those of a running
  // simulation.
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Running));
  sim.resumeAfterPick();
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  bool moved = false;
  while (!moved && std::chrono::steady_clock::now() < deadline) {
    moved = sim.poll().progressText.has_value();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(moved);
  sim.StopSimulation();
  pollUntilFinished(sim);
  expectCountsMatch(p, sim.state());
}

TEST_P(LottoGames, ClosingTheWindowDuringARunEndsIt) {
  RandomSource random(11);
  // Held by pointer so that the test can destroy it in mid-run. The random source is declared
  // first and so outlives it.
  auto sim = std::make_unique<LottoSimulator>(profile(), random);
  sim->historyLoaded();
  ASSERT_TRUE(sim->StartSimulation().started);
  pollUntilCountPasses(*sim, 1'000);
  // The workers are drawing while the simulator goes; a hang here is the fault.
  EXPECT_EQ(sim->simulatorState(), SimulatorState::Running);
  sim.reset();  // joins the workers; must come back promptly
}

TEST_P(LottoGames, AStopRightAfterStartShowsTheFirstThousand) {
  testing::expectStopRightAfterStartShowsTheFirstThousand<LottoSimulator>(profile());
}

// The TEST_P cases above run for the games listed here; a new game needs an entry to be covered by
// them.
INSTANTIATE_TEST_SUITE_P(Games, LottoGames,
                         ::testing::Values(GameId::Zentarix, GameId::Hexavix, GameId::Pentavix), gameName);

// --- The results view ---

LottoStatistics knownHistory(const GameProfile& p) {
  // The history's counts, i for number i, differ on purpose from the simulated ones, so a view
  // that took its counts from the history would fail. Even numbers have a date and odd ones the
  // zero date, which covers both ways of writing it.
  LottoStatistics stats = emptyLottoStatistics(p);
  for (std::size_t i = 1; i < stats.mainTally.size(); ++i)
    stats.mainTally[i] = {static_cast<std::int32_t>(i), i % 2 == 0 ? makeDate(2004, 6, 1) : kZeroDate};
  for (std::size_t i = 1; i < stats.extraTally.size(); ++i) stats.extraTally[i] = {1, makeDate(2003, 1, 7)};
  return stats;
}

TEST(SimulationResults, RanksTheRunAndShowsTheHistorysDates) {
  for (GameId id : {GameId::Zentarix, GameId::Hexavix, GameId::Pentavix}) {
    const GameProfile& p = profileFor(id);
    SimulationState state = emptySimulationState(p);
    // Number i came up 1000 * i times; the extra ball e came up e times.
    for (std::size_t i = 1; i < state.simMainCount.size(); ++i)
      state.simMainCount[i] = static_cast<std::int32_t>(1000 * i);
    for (std::size_t e = 1; e < state.simExtraCount.size(); ++e)
      state.simExtraCount[e] = static_cast<std::int32_t>(e);
    RandomSource random(3);
    // Must come before the view is built, which lists the numbers by rank. The counts are all
    // different, so the order does not depend on the random source.
    RankSimulation(state, p, random);
    const LottoStatistics stats = knownHistory(p);
    const LottoView view = simulationResultsView(p, state, stats);

    const int n = p.highNumber;
    ASSERT_EQ(static_cast<int>(view.list1.size()), n);
    for (int row = 0; row < n; ++row) {
      const int number = n - row;  // most frequent first
      EXPECT_EQ(view.list1[static_cast<std::size_t>(row)].number, std::to_string(number));
      const std::string won =
          id == GameId::Zentarix ? plainDigits(1000 * number) : groupedNumber(1000 * number);
      EXPECT_EQ(view.list1[static_cast<std::size_t>(row)].won, won);
      EXPECT_EQ(view.list1[static_cast<std::size_t>(row)].lastDate,
                LastDrawnText(p, stats.mainTally[static_cast<std::size_t>(number)].lastDrawn));
    }
    std::vector<std::string> top;
    // The labels follow the ranking: with 39 as the highest number and five balls, they are 39,
    // 38, 37, 36, 35.
    for (int i = 0; i < p.ballCount; ++i) top.push_back(std::to_string(n - i));
    if (id == GameId::Zentarix) {
      top.push_back("52");  // the top extra ball, not a sixth main number
      ASSERT_EQ(view.list2.size(), 52u);
      EXPECT_EQ(view.list2.front().number, "52");
      EXPECT_EQ(view.list2.front().won, "52");
      EXPECT_EQ(view.list2.front().lastDate, "1/7/2003");
      EXPECT_EQ(view.title, "Top Numbers from Simulated Games");
      EXPECT_EQ(view.hint, "Numbers sorted by most picked");
    } else {
      EXPECT_TRUE(view.list2.empty());
      EXPECT_EQ(view.title,
                id == GameId::Hexavix ? "Top Winners from Simulations" : "Top Winners in Simulations");
      EXPECT_EQ(view.hint,
                id == GameId::Hexavix ? "VR Lotto Simulations Results" : "Pentara Simulations Results");
    }
    EXPECT_EQ(view.ballLabels, top);
  }
}

TEST(SimulationResults, ZentarixWritesNeverAndTheOthersAnEmptyDate) {
  SimulationState z = emptySimulationState(profileFor(GameId::Zentarix));
  SimulationState h = emptySimulationState(profileFor(GameId::Hexavix));
  RandomSource random(4);
  // Ranked although nothing was drawn, so that the view has entries to list.
  RankSimulation(z, profileFor(GameId::Zentarix), random);
  RankSimulation(h, profileFor(GameId::Hexavix), random);
  const LottoView zv =
      simulationResultsView(profileFor(GameId::Zentarix), z, knownHistory(profileFor(GameId::Zentarix)));
  const LottoView hv =
      simulationResultsView(profileFor(GameId::Hexavix), h, knownHistory(profileFor(GameId::Hexavix)));
  // Every count is zero: zentarix writes "0", the others an empty count.
  for (const LottoListRow& row : zv.list1) {
    EXPECT_EQ(row.won, "0");
    // With every count tied the row order is not known in advance, so the expected date is worked
    // out from the row's own number: 2 has a date, 3 has none.
    EXPECT_EQ(row.lastDate, std::stoi(row.number) % 2 == 0 ? "6/1/2004" : "Never");
  }
  for (const LottoListRow& row : hv.list1) {
    EXPECT_EQ(row.won, "");
    EXPECT_EQ(row.lastDate, std::stoi(row.number) % 2 == 0 ? "6/1/2004" : "");
  }
}

}  // namespace
}  // namespace quinova
