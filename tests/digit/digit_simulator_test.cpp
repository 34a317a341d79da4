/*
 * Tests the digit simulation from the bottom up: single drawings, the batch kernel, the simulator
 * a window polls, and the results view made after a Stop. The kernel tallies only straight numbers
 * in a raw workspace, and digit counts are derived from those tallies, so many tests check that
 * the two sets of totals agree. The simulator must be told that the history is loaded before it
 * will start. After that, a Stop is only a request: the tests poll until the run has finished and
 * then read the state. Fixed seeds drive the random sources, while checks on running simulators
 * avoid exact counts unless a cap sets them.
 */
#include "digit/digit_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <thread>

#include "core/compact_tallies.h"
#include "digit/digit_views.h"
#include "support/game_params.h"
#include "support/simulator_checks.h"

namespace quinova {
namespace {

using namespace std::chrono_literals;
using testing::chiSquare;
using testing::gameName;
using testing::generousBound;
using testing::pollUntilFinished;

class DigitGames : public testing::DigitGameTest {};

TEST_P(DigitGames, EveryDigitPositionIsUniform) {
  const GameProfile& p = profile();
  std::vector<std::vector<std::int64_t>> perPosition(static_cast<std::size_t>(p.ballCount),
                                                     std::vector<std::int64_t>(10, 0));
  RandomSource random(41);
  for (int i = 0; i < 100000; ++i) {
    const std::vector<int> digits = drawSimulatedDigits(p, random);
    ASSERT_EQ(static_cast<int>(digits.size()), p.ballCount);
    for (std::size_t k = 0; k < digits.size(); ++k) {
      ASSERT_GE(digits[k], 0);
      ASSERT_LE(digits[k], 9);
      ++perPosition[k][static_cast<std::size_t>(digits[k])];
    }
  }
  // Ten possible digits leave 9 degrees of freedom; each cell expects 10,000 of the 100,000
  // drawings.
  for (const auto& counts : perPosition) EXPECT_LT(chiSquare(counts), generousBound(9));
}

// A worker's workspace for `kernel`, zeroed as the runner zeroes it.
std::vector<std::byte> workspaceFor(const SimulationKernel& kernel) {
  // The kernel alone decides how many bytes it needs, so the size must come from the same kernel
  // that later simulates into them.
  return std::vector<std::byte>(kernel.workspaceBytes(), std::byte{0});
}

// Turns the kernel's own tally layout into plain 64-bit counts, one per straight number, so tests
// can compare runs without knowing that layout. The workspace must belong to the kernel passed in.
std::vector<std::int64_t> talliesOf(const SimulationKernel& kernel, const std::vector<std::byte>& workspace) {
  std::vector<std::int64_t> sum(kernel.tallySize(), 0);
  kernel.addTallies(workspace.data(), sum.data());
  return sum;
}

TEST_P(DigitGames, KernelCountsEveryStraightNumberUniformly) {
  const GameProfile& p = profile();
  const auto kernel = makeDigitKernel(p);
  const auto size = static_cast<std::size_t>(straightNumberCount(p));
  ASSERT_EQ(kernel->tallySize(), size);
  std::vector<std::byte> workspace = workspaceFor(*kernel);
  RandomSource random(43);
  const std::uint32_t batches = four() ? 1500 : 300;  // about 150 and 300 a number
  for (std::uint32_t b = 0; b < batches; ++b) kernel->simulate(random, 1000, workspace.data());
  kernel->simulate(random, 3, workspace.data());  // a batch of a length no group divides
  const std::vector<std::int64_t> counts = talliesOf(*kernel, workspace);
  // The three extra drawings must be counted too: 1,500,003 in tetravix and 300,003 in ternavix. A
  // uniformity check alone would not notice a few lost drawings.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}), std::int64_t{batches} * 1000 + 3);
  // The bound follows the number of cells: 9,999 degrees of freedom in tetravix, 999 in ternavix.
  EXPECT_LT(chiSquare(counts), generousBound(counts.size() - 1));

  // The digits that follow from the straight numbers are uniform too.
  std::vector<std::int32_t> straight(counts.begin(), counts.end());
  // The conversion takes 32-bit counts. Narrowing loses nothing here, as even the total is about
  // 1.5 million.
  const auto digits = digitCountsFromStraights(p, straight);
  const std::vector<std::int64_t> digitCounts(digits.begin(), digits.end());
  EXPECT_EQ(std::accumulate(digitCounts.begin(), digitCounts.end(), std::int64_t{0}),
            (std::int64_t{batches} * 1000 + 3) * p.ballCount);
  EXPECT_LT(chiSquare(digitCounts), generousBound(9));
}

TEST_P(DigitGames, KernelCountsDoNotDependOnBatchLengths) {
  // Several straight numbers share a random value; however the drawings are
  // cut into calls (in multiples of twenty, so both runs take the same values
  // from the generator), the counts must come out the same.
  const GameProfile& p = profile();
  const auto kernel = makeDigitKernel(p);
  // All five are multiples of twenty and add up to 267,640. Three of them exceed 65,535, so a call
  // length held in 16 bits would show up as a difference.
  const std::uint32_t lengths[] = {70000, 1000, 65540, 20, 131080};
  std::vector<std::byte> pieces = workspaceFor(*kernel), whole = workspaceFor(*kernel);
  // Equal seeds give both runs the same stream. Each run needs its own source, since a shared one
  // would hand the second run later values.
  RandomSource ra(50), rb(50);
  std::uint32_t total = 0;
  for (std::uint32_t n : lengths) {
    kernel->simulate(ra, n, pieces.data());
    total += n;
  }
  kernel->simulate(rb, total, whole.data());
  const std::vector<std::int64_t> counts = talliesOf(*kernel, pieces);
  EXPECT_EQ(counts, talliesOf(*kernel, whole));
  // Equality alone would also hold if both runs lost the same drawings, so the total is checked as
  // well.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}), total);
}

TEST(DigitKernel, TetravixCountsCarryPastSixteenBits) {
  // Every count starts a few drawings short of the 16-bit wrap; after the
  // same drawings as a run from zero, each must be exactly 65,530 higher.
  const auto kernel = makeDigitKernel(profileFor(GameId::Tetravix));
  std::vector<std::byte> near = workspaceFor(*kernel), fresh = workspaceFor(*kernel);
  // A view laid over the start of the workspace, so the counts set through it are the ones the
  // kernel goes on adding to. They must be set before simulate runs.
  CompactTallies preset(near.data(), kernel->tallySize());
  // The sixth further drawing of a number takes it to 65,536, one more than 16 bits can hold.
  for (std::size_t n = 0; n < kernel->tallySize(); ++n) preset.set(n, 65530);
  RandomSource ra(60), rb(60);
  kernel->simulate(ra, 200000, near.data());  // about 20 a number: most pass the wrap
  kernel->simulate(rb, 200000, fresh.data());
  const std::vector<std::int64_t> after = talliesOf(*kernel, near), plain = talliesOf(*kernel, fresh);
  // A number drawn 20 times from zero must read 65,550 here. Numbers drawn fewer than six times do
  // not wrap, so both cases are held to the same offset.
  for (std::size_t n = 0; n < after.size(); ++n) ASSERT_EQ(after[n], plain[n] + 65530) << "number " << n;
}

TEST(DigitCounts, FollowFromTheStraightNumbers) {
  std::vector<std::int32_t> straight(10000, 0);
  straight[7717] = 2;  // three sevens and a one, twice
  straight[0] = 1;     // four zeros
  straight[712] = 5;   // 0712
  const auto c = digitCountsFromStraights(profileFor(GameId::Tetravix), straight);
  // The two drawings of 7717 give six sevens and the five of 0712 give five more.
  EXPECT_EQ(c[7], 6 + 5);
  EXPECT_EQ(c[1], 2 + 5);
  // Leading zeros count as drawn digits: four from 0000 and one from each of the five 0712
  // drawings.
  EXPECT_EQ(c[0], 4 + 5);
  EXPECT_EQ(c[2], 5);
  // Eight drawings of four digits make 32, which shows that no digit is dropped or counted twice.
  EXPECT_EQ(std::accumulate(c.begin(), c.end(), std::int64_t{0}), 4 * (2 + 1 + 5));

  std::vector<std::int32_t> three(1000, 0);
  three[7] = 3;  // 007
  const auto t = digitCountsFromStraights(profileFor(GameId::Ternavix), three);
  // 007 holds two zeros, so three drawings give six.
  EXPECT_EQ(t[0], 6);
  EXPECT_EQ(t[7], 3);
}

TEST_P(DigitGames, SimulateDigitDrawingAddsOneDrawing) {
  const GameProfile& p = profile();
  DigitSimulationState state = emptyDigitSimulationState(p);
  RandomSource random(3);
  for (int i = 0; i < 2000; ++i) SimulateDigitDrawing(state, p, random);
  EXPECT_EQ(state.simCount, 2000);
  EXPECT_EQ(std::accumulate(state.simStraightCount.begin(), state.simStraightCount.end(), 0), 2000);
  // The digit counts kept up drawing by drawing must equal those derived afterwards from the
  // straight counts.
  EXPECT_EQ(state.simDigitCount, digitCountsFromStraights(p, state.simStraightCount));
}

// --- The simulator as a window drives it ---

void letItRun(DigitSimulator& sim) {
  // Bounds the wait, so a simulator that draws nothing fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  int moves = 0;
  while (moves < 3 && std::chrono::steady_clock::now() < deadline) {
    const DigitSimulator::Tick tick = sim.poll();
    // A run that ends here would make the caller's later steps meaningless. A fatal assertion
    // leaves only this helper, not the test that called it.
    ASSERT_FALSE(tick.finished);
    // progressText is set only on some polls, so three of them mean that the run has visibly moved
    // on, however many polls that took.
    if (tick.progressText) ++moves;
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(moves, 3);
}

// Ties the three tallies of a state together: 1,000 drawings in tetravix mean 1,000 straight
// counts and 4,000 digit counts. It is called once a run has finished, when the tallies are no
// longer changing.
void expectCountsMatch(const GameProfile& p, const DigitSimulationState& s) {
  EXPECT_EQ(std::accumulate(s.simStraightCount.begin(), s.simStraightCount.end(), std::int64_t{0}),
            s.simCount);
  EXPECT_EQ(std::accumulate(s.simDigitCount.begin(), s.simDigitCount.end(), std::int64_t{0}),
            std::int64_t{p.ballCount} * s.simCount);
}

TEST_P(DigitGames, StartStopContinueAndRestart) {
  const GameProfile& p = profile();
  RandomSource random(44);
  // The cap of 2^40 is far out of reach, so only a Stop can end this run.
  DigitSimulator sim(p, random, {std::int64_t{1} << 40, 2});
  EXPECT_FALSE(sim.StartSimulation().running) << "not before the history is loaded";
  sim.historyLoaded();
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Ready));

  const DigitSimulator::StartResult first = sim.StartSimulation();
  EXPECT_TRUE(first.running);
  // A first start has no earlier results to clear, so it reports no reset and no new label text.
  EXPECT_FALSE(first.reset);
  EXPECT_FALSE(first.gamesText);
  // ternavix keeps Start enabled while running; a press keeps the same run.
  EXPECT_EQ(sim.buttons().startEnabled, !four());
  letItRun(sim);
  // Called directly for both games, whatever the button shows: a start during a run must neither
  // reset it nor change its state.
  const DigitSimulator::StartResult again = sim.StartSimulation();
  EXPECT_TRUE(again.running);
  EXPECT_FALSE(again.reset);
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Running);

  sim.StopSimulation();
  const std::string shown = pollUntilFinished(sim);
  // A copy, because the checks after Continue compare the live state with these counts.
  const DigitSimulationState stopped = sim.state();
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Stopped);
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Stopped, !four()));
  // A Stop takes effect between batches of 1,000, not inside one.
  EXPECT_EQ(stopped.simCount % 1000, 0);
  EXPECT_GT(stopped.simCount, 0);
  EXPECT_EQ(shown, simulationProgressText(stopped.simCount));
  expectCountsMatch(p, stopped);

  EXPECT_TRUE(sim.ContinueSimulation());
  letItRun(sim);
  sim.StopSimulation();
  pollUntilFinished(sim);
  EXPECT_GT(sim.state().simCount, stopped.simCount);
  // Continue may only add. Checking each number catches a run that began again from zero and
  // merely overtook the old total.
  for (std::size_t n = 0; n < stopped.simStraightCount.size(); ++n)
    ASSERT_GE(sim.state().simStraightCount[n], stopped.simStraightCount[n]);
  expectCountsMatch(p, sim.state());

  const DigitSimulator::StartResult restart = sim.StartSimulation();
  EXPECT_TRUE(restart.reset);
  EXPECT_EQ(restart.gamesText, std::optional<std::string>(four() ? "Total Games:" : "Game #:"));
  // The reset is visible as soon as StartSimulation returns, before any poll. The old ranking has
  // to go as well, since it belongs to counts that no longer exist.
  EXPECT_EQ(sim.state().simCount, 0);
  EXPECT_TRUE(sim.state().simRanking.empty());
  sim.StopSimulation();
  pollUntilFinished(sim);
  expectCountsMatch(p, sim.state());
}

// A Stop pressed at once still lets a batch be drawn: the first
// opportunity shows 1,000 drawings (or more, with several workers), also
// right after Continue.
TEST_P(DigitGames, AnImmediateStopDrawsAtLeastOneBatch) {
  const GameProfile& p = profile();
  RandomSource random(47);
  DigitSimulator sim(p, random, {std::int64_t{1} << 40, 2});
  sim.historyLoaded();
  sim.StartSimulation();
  sim.StopSimulation();
  // The state between the request and the poll that reports the end; Stopped comes only after that
  // poll.
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Stopping);
  const std::string shown = pollUntilFinished(sim);
  EXPECT_EQ(shown, simulationProgressText(sim.state().simCount));
  EXPECT_GE(sim.state().simCount, 1000);
  EXPECT_EQ(sim.state().simCount % 1000, 0);
  expectCountsMatch(p, sim.state());
  const std::int32_t first = sim.state().simCount;
  EXPECT_TRUE(sim.ContinueSimulation());
  sim.StopSimulation();
  pollUntilFinished(sim);
  // The batch promised after Continue comes on top of the earlier count.
  EXPECT_GE(sim.state().simCount, first + 1000);
  expectCountsMatch(p, sim.state());
}

TEST_P(DigitGames, TheCapEndsTheRunExactly) {
  const GameProfile& p = profile();
  // The real cap stays below 2,147,483,647, so counts up to it fit in 32 bits. The run below uses
  // a small cap to end quickly.
  EXPECT_EQ(kDigitSimulationCap, 2'100'000'000);
  RandomSource random(45);
  DigitSimulator sim(p, random, {25'000, 2});
  sim.historyLoaded();
  sim.StartSimulation();
  // No Stop is pressed: the run ends by itself, exactly on the cap.
  EXPECT_EQ(pollUntilFinished(sim), "Simulations: 25,000");
  EXPECT_EQ(sim.simulatorState(), SimulatorState::Capped);
  EXPECT_EQ(sim.buttons(), simulatorButtons(SimulatorState::Capped, !four()));
  EXPECT_TRUE(sim.state().simCapReached);
  EXPECT_EQ(sim.state().simCount, 25'000);
  expectCountsMatch(p, sim.state());
  // At the cap there is nothing left to add, so Continue is refused and only a restart goes on.
  EXPECT_FALSE(sim.ContinueSimulation());
  // Re-Start runs normally, and a later Stop enables Continue again.
  EXPECT_TRUE(sim.StartSimulation().reset);
  EXPECT_FALSE(sim.state().simCapReached);
  // The restarted run reaches the same cap again, which it can do only by counting from zero.
  pollUntilFinished(sim);
  EXPECT_EQ(sim.state().simCount, 25'000);
  // A second simulator with an unreachable cap, so that the Stop surely comes first.
  DigitSimulator endless(p, random, {std::int64_t{1} << 40, 2});
  endless.historyLoaded();
  endless.StartSimulation();
  endless.StopSimulation();
  pollUntilFinished(endless);
  EXPECT_TRUE(endless.buttons().continueEnabled);
}

TEST_P(DigitGames, AQuickPickPausesTheRun) {
  RandomSource random(46);
  DigitSimulator sim(profile(), random, {std::int64_t{1} << 40, 2});
  sim.historyLoaded();
  sim.StartSimulation();
  letItRun(sim);
  sim.pauseForPick();
  // The pause is a request too. Without waiting for the workers to park, a batch still under way
  // could change the count during the checks below.
  ASSERT_TRUE(sim.waitUntilParked(10s));
  sim.poll();  // the count the workers reached before they parked
  EXPECT_FALSE(sim.poll().progressText) << "nothing is drawn while a pick is shown";
  sim.resumeAfterPick();
  // Needs the resume above: three more progress texts show that the held run is moving again.
  letItRun(sim);
  sim.StopSimulation();
  pollUntilFinished(sim);
  expectCountsMatch(profile(), sim.state());
}

// --- Stop's results ---

DigitStatistics knownHistory(const GameProfile& p) {
  DigitStatistics stats = emptyDigitStatistics(p);
  // Only 5 and 6 get a history, and the test below puts these two at the top, so its first two
  // rows show both sides of the date limit.
  stats.straightStats[5] = {3, makeDate(1999, 4, 11)};  // on the limit: "Never"
  stats.straightStats[6] = {4, makeDate(1999, 4, 12)};
  return stats;
}

TEST_P(DigitGames, ResultsShowTheTopFiftyAndTheTenLeastPicked) {
  const GameProfile& p = profile();
  DigitSimulationState state = emptyDigitSimulationState(p);
  // Straight number n came up n times, except 5 and 6 which lead.
  for (std::size_t n = 0; n < state.simStraightCount.size(); ++n)
    state.simStraightCount[n] = static_cast<std::int32_t>(n);
  // These two exceed every other count, the largest of which is 9,999, so the first two places are
  // fixed.
  state.simStraightCount[6] = 1'000'000;
  state.simStraightCount[5] = 999'999;
  state.simDigitCount = digitCountsFromStraights(p, state.simStraightCount);
  // Summed as int, which is enough: the total is 51,994,988 in tetravix and 2,499,488 in ternavix.
  state.simCount = std::accumulate(state.simStraightCount.begin(), state.simStraightCount.end(), 0);
  RandomSource random(47);
  SortProgress progress;
  // The cap is set before ranking starts, and the count reached must stay within it.
  progress.cap = sortProgressCap(p);
  RankDigitSimulation(state, p, random, &progress);
  EXPECT_TRUE(progress.on);
  EXPECT_GT(progress.count, 0);
  EXPECT_LE(progress.count, progress.cap);

  const DigitView view = digitSimulationResultsView(p, state, knownHistory(p));
  EXPECT_EQ(view.title, "Top Numbers in Simulations");
  EXPECT_EQ(view.hint, four() ? "Top Straight Wins in Simulations" : "Top Straight Winners in Simulations");
  ASSERT_EQ(view.rows.size(), 50u + 3u + 10u);
  // Builds the expected row with each game's own indent and gaps, so the checks below need to name
  // only number, count and date.
  const auto row = [&](const std::string& text, std::int64_t count, const std::string& date) {
    return four() ? " " + text + blanks(7) + std::to_string(count) + blanks(6) + date
                  : "  " + text + blanks(24) + std::to_string(count) + blanks(16) + date;
  };
  const int last = straightNumberCount(p) - 1;
  EXPECT_EQ(view.rows[0], row(four() ? "0006" : "006", 1'000'000, "4/12/1999"));
  EXPECT_EQ(view.rows[1], row(four() ? "0005" : "005", 999'999, "Never"));
  // With 6 and 5 ahead, row 2 + k shows last - k; row 49 is therefore last - 47.
  EXPECT_EQ(view.rows[2], row(straightNumberText(p, last), last, "Never"));
  EXPECT_EQ(view.rows[49], row(straightNumberText(p, last - 47), last - 47, "Never"));
  EXPECT_EQ(view.rows[50], " ");
  EXPECT_EQ(view.rows[51], "10 least picked Straight Wins...");
  EXPECT_EQ(view.rows[52], " ");
  // Slots 0..9 after the sort: counts 0, 1, 2, 3, 4, 7, 8, 9, 10, 11.
  const int least[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11};
  // The least picked start at row 53, after the fifty top rows and the three heading rows, and run
  // upwards from the lowest count.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(view.rows[static_cast<std::size_t>(53 + i)],
              row(straightNumberText(p, least[i]), least[i], "Never"));

  // The big labels: the most simulated digits, most first.
  ASSERT_EQ(view.bigLabels.size(), static_cast<std::size_t>(p.ballCount));
  std::vector<std::pair<std::int64_t, int>> byCount;
  for (int d = 0; d < 10; ++d) byCount.push_back({state.simDigitCount[static_cast<std::size_t>(d)], d});
  // Reverse iterators sort from the highest count down. In ternavix, 006 and 005 alone give digit
  // 0 a count of 2 x 1,999,999 = 3,999,998, which puts it first.
  std::sort(byCount.rbegin(), byCount.rend());
  EXPECT_EQ(view.bigLabels[0], std::to_string(byCount[0].second));
}

TEST(DigitSimulationTexts, DatesAndSortingRows) {
  EXPECT_EQ(simulationDateText(kZeroDate), "Never");
  // The limit day is included in "Never". It is a different limit from the one the Quick Pick date
  // text uses.
  EXPECT_EQ(simulationDateText(makeDate(1999, 4, 11)), "Never");
  EXPECT_EQ(simulationDateText(makeDate(1999, 4, 12)), "4/12/1999");
  EXPECT_EQ(simulationSortingRows(), (std::vector<std::string>{" ", " Sorting results - please wait...."}));
}

TEST_P(DigitGames, AStopRightAfterStartShowsTheFirstThousand) {
  testing::expectStopRightAfterStartShowsTheFirstThousand<DigitSimulator>(profile());
}

// The TEST_P bodies get their cases from here, once per game, with gameName supplying the suffix
// that tells the two apart in the test output.
INSTANTIATE_TEST_SUITE_P(Games, DigitGames, ::testing::Values(GameId::Ternavix, GameId::Tetravix), gameName);

}  // namespace
}  // namespace quinova
