/*
 * Runs real worker threads on a kernel whose tallies have to add up to the drawing count, so a
 * lost or doubled batch shows as a mismatch. A run goes from Idle through start() to Stopped or
 * Capped, can be held on the way, and returns to Idle through reset(). Workers finish at their own
 * pace, so the tests wait with a time limit for a run to settle or park before they read numbers
 * that must stand still. The last tests need no threads and check the button states and the
 * progress text.
 */
#include "core/simulation_runner.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <numeric>
#include <thread>

#include "core/simulation_session.h"

namespace quinova {
namespace {

using namespace std::chrono_literals;

// Slot 0 counts drawings; slots 1..10 count a digit drawn per drawing, so
// every slot can be checked against the runner's count.
class DigitCountingKernel final : public SimulationKernel {
 public:
  std::size_t tallySize() const override { return 11; }
  // Adds to whatever the workspace holds and never clears it, so several calls on one workspace
  // sum up.
  void simulate(RandomSource& random, std::uint32_t drawings, void* workspace) const override {
    auto* tallies = static_cast<std::uint32_t*>(workspace);
    tallies[0] += drawings;
    for (std::uint32_t d = 0; d < drawings; ++d) ++tallies[1 + random.below(10)];
  }
};

// Two to the 50th drawings, far more than a test can reach, so such a run ends only by a stop or
// by destruction.
constexpr std::int64_t kEndless = std::int64_t{1} << 50;

// Each runner gets its own kernel and the same seed; the cap and the number of workers are what
// the tests vary.
SimulationRunner makeRunner(std::int64_t cap, unsigned threads) {
  return SimulationRunner(std::make_unique<DigitCountingKernel>(), RandomSource(99),
                          {cap, threads, kSimulationBatch});
}

void expectTalliesMatch(const SimulationRunner& runner) {
  const std::vector<std::int64_t> t = runner.tallies();
  // Call this only on a run that has settled. While workers draw, tallies() is empty and this
  // check stops before t[0] is read.
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[0], runner.count());
  // Slot 0 alone could agree with the count while digits were lost, so the ten digit slots are
  // summed separately.
  EXPECT_EQ(std::accumulate(t.begin() + 1, t.end(), std::int64_t{0}), runner.count());
}

// Waits until the count has moved past `beyond`.
void waitForCount(const SimulationRunner& runner, std::int64_t beyond) {
  // Gives up after ten seconds, so a run that never moves fails the check below and does not hang.
  // The steady clock is not affected by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (runner.count() <= beyond && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  ASSERT_GT(runner.count(), beyond);
}

class RunnerThreads : public testing::TestWithParam<unsigned> {};

TEST_P(RunnerThreads, StopSettlesAtABatchBoundaryWithMatchingTallies) {
  SimulationRunner runner = makeRunner(kEndless, GetParam());
  EXPECT_EQ(runner.status().phase, RunnerPhase::Idle);
  runner.start();
  waitForCount(runner, 20'000);
  EXPECT_TRUE(runner.tallies().empty()) << "tallies are not handed out while workers draw";
  runner.requestStop();
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  const RunnerStatus s = runner.status();
  EXPECT_EQ(s.phase, RunnerPhase::Stopped);
  // A stop never cuts a batch in two, so an endless run settles on a whole number of thousands.
  EXPECT_EQ(s.count % 1000, 0);
  expectTalliesMatch(runner);
  // Settled means settled: nothing moves any more.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(runner.count(), s.count);
}

TEST_P(RunnerThreads, ContinueKeepsTheCountsAndResetClearsThem) {
  SimulationRunner runner = makeRunner(kEndless, GetParam());
  runner.start();
  waitForCount(runner, 5'000);
  runner.requestStop();
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  // Taken after settling, so it is a firm base: the continued run has to pass it by 5000 before it
  // is stopped again.
  const std::int64_t first = runner.count();
  const std::vector<std::int64_t> firstTallies = runner.tallies();

  runner.start();
  waitForCount(runner, first + 5'000);
  runner.requestStop();
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  const std::vector<std::int64_t> second = runner.tallies();
  // Slot by slot, a continued run may only grow. A slot that shrank would mean start() had cleared
  // or replaced the earlier counts.
  for (std::size_t i = 0; i < second.size(); ++i) EXPECT_GE(second[i], firstTallies[i]) << i;
  EXPECT_EQ(runner.count() % 1000, 0);
  expectTalliesMatch(runner);

  ASSERT_TRUE(runner.reset());
  EXPECT_EQ(runner.status().phase, RunnerPhase::Idle);
  EXPECT_EQ(runner.count(), 0);
  for (std::int64_t v : runner.tallies()) EXPECT_EQ(v, 0);
}

TEST_P(RunnerThreads, TheCapEndsTheRunAtExactlyTheCap) {
  // Not a multiple of the batch: the last batch is short.
  for (std::int64_t cap : {1, 999, 1000, 12'345, 40'001}) {
    // With a cap of 1 and three workers, only one drawing may be made in all, so the workers have
    // to divide what is left without going over. 12'345 ends on a short share of 345.
    SimulationRunner runner = makeRunner(cap, GetParam());
    runner.start();
    ASSERT_TRUE(runner.waitUntilSettled(10s)) << cap;
    EXPECT_EQ(runner.status().phase, RunnerPhase::Capped);
    EXPECT_EQ(runner.count(), cap);
    expectTalliesMatch(runner);
    // A capped run does not go on.
    runner.start();
    // Gives a worker that was woken wrongly the time to draw, so that the count below would show
    // it.
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(runner.status().phase, RunnerPhase::Capped);
    EXPECT_EQ(runner.count(), cap);
    // After a reset the same cap is reached again from zero.
    ASSERT_TRUE(runner.reset());
    runner.start();
    ASSERT_TRUE(runner.waitUntilSettled(10s));
    EXPECT_EQ(runner.count(), cap);
    expectTalliesMatch(runner);
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, RunnerThreads, testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return std::to_string(info.param) + "_threads"; });

TEST(SimulationRunner, ProgressOnlyShowsWholeBatches) {
  // Left running at the end; the destructor has to end the run.
  SimulationRunner runner = makeRunner(kEndless, 2);
  runner.start();
  for (int i = 0; i < 200; ++i) {
    // Samples the count 200 times while two workers draw, to catch a moment when part of a batch
    // has been added.
    const RunnerStatus s = runner.status();
    ASSERT_EQ(s.count % 1000, 0) << s.count;
    std::this_thread::sleep_for(100us);
  }
}

TEST(SimulationRunner, PauseHoldsTheRunAndResumeGoesOn) {
  SimulationRunner runner = makeRunner(kEndless, 2);
  runner.start();
  waitForCount(runner, 10'000);
  runner.pause();
  EXPECT_TRUE(runner.status().paused);
  // Pausing is a flag beside the phase: a held run still counts as Running.
  EXPECT_EQ(runner.status().phase, RunnerPhase::Running);
  // The workers park at their next boundary; after that nothing moves.
  ASSERT_TRUE(runner.waitUntilParked(10s));
  // Read only after parking. Just after pause() a worker may still be finishing its batch, and the
  // count would move.
  const std::int64_t held = runner.count();
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(runner.count(), held);
  EXPECT_EQ(held % 1000, 0);
  runner.resume();
  waitForCount(runner, held);
  runner.requestStop();
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  expectTalliesMatch(runner);
}

TEST(SimulationRunner, StopDuringAPauseSettlesAtOnceAndResumeDoesNotRestart) {
  SimulationRunner runner = makeRunner(kEndless, 2);
  runner.start();
  waitForCount(runner, 1'000);
  runner.pause();
  runner.requestStop();
  // Parked workers have to notice the stop while the pause is still on; if only resume() woke
  // them, this wait would time out.
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  const std::int64_t stopped = runner.count();
  runner.resume();
  std::this_thread::sleep_for(10ms);
  EXPECT_EQ(runner.status().phase, RunnerPhase::Stopped);
  EXPECT_EQ(runner.count(), stopped);
  expectTalliesMatch(runner);
}

TEST(SimulationRunner, AfterAResetOnlyStartSetsTheWorkersDrawing) {
  // Every wake-up a window can cause (a pick's pause and resume, a Stop)
  // must leave a reset runner idle with nothing drawn.
  SimulationRunner runner = makeRunner(kEndless, 2);
  runner.start();
  waitForCount(runner, 1'000);
  runner.requestStop();
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  ASSERT_TRUE(runner.reset());
  // Many rounds, because a wrong wake-up depends on timing and a single one could slip through.
  for (int round = 0; round < 20; ++round) {
    runner.pause();
    runner.resume();
    runner.requestStop();
  }
  // Without this wait the checks could pass simply because a wrongly started worker had not drawn
  // yet.
  ASSERT_TRUE(runner.waitUntilParked(10s));
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(runner.status().phase, RunnerPhase::Idle);
  EXPECT_EQ(runner.count(), 0);
  for (std::int64_t v : runner.tallies()) EXPECT_EQ(v, 0);
  // Start still begins the new run.
  runner.start();
  waitForCount(runner, 1'000);
  runner.requestStop();
  ASSERT_TRUE(runner.waitUntilSettled(10s));
  expectTalliesMatch(runner);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Leaves the address space no room for a thread's stack, then starts a run:
// exits 0 when start() said no and nothing ran.
[[noreturn]] void startWithoutRoomForThreads() {
  // Built before the limit is set, so that only the threads started later meet it.
  SimulationRunner runner = makeRunner(kEndless, 2);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages;
  // The first field of statm is the size of the address space in pages. At 4096 bytes each, 2560
  // pages are 10 MiB, and the limit becomes 11 MiB: room for small allocations but not for a
  // thread stack of the usual several MiB.
  const rlim_t room = static_cast<rlim_t>(pages) * 4096 + (1 << 20);
  rlimit limit{};
  limit.rlim_cur = room;
  limit.rlim_max = room;
  setrlimit(RLIMIT_AS, &limit);
  const bool started = runner.start();
  // Ends the process at once without running destructors, and hands the outcome to the test as the
  // exit code.
  std::_Exit(!started && runner.status().phase == RunnerPhase::Idle && runner.count() == 0 ? 0 : 1);
}

TEST(SimulationRunner, NoThreadsToBeHadLeavesTheRunUnstarted) {
  // start() reports the system's refusal instead of throwing.
  EXPECT_EXIT(startWithoutRoomForThreads(), ::testing::ExitedWithCode(0), "");
}
#endif

TEST(SimulationRunner, ResetIsRefusedWhileWorkersDraw) {
  SimulationRunner runner = makeRunner(kEndless, 2);
  runner.start();
  waitForCount(runner, 1'000);
  EXPECT_FALSE(runner.reset());
  // A refused reset also leaves the count alone.
  EXPECT_GT(runner.count(), 0);
  runner.requestStop();
  EXPECT_TRUE(runner.waitUntilSettled(10s));
}

TEST(SimulationRunner, DestroyingARunningRunnerEndsTheRun) {
  // Running, paused, stopping and never started: each must end promptly.
  for (int mode = 0; mode < 4; ++mode) {
    // Lives for one round of the loop, so its destructor runs in the state that mode has just set
    // up; mode 3 starts nothing.
    SimulationRunner runner = makeRunner(kEndless, 2);
    if (mode < 3) runner.start();
    if (mode == 1) runner.pause();
    if (mode == 2) runner.requestStop();
  }
}

// One row of the state table; startLive is the program's setting and not part of the run's state.
struct ButtonCase {
  SimulatorState state;
  bool startLive;
  SimulatorButtons expected;
};

TEST(SimulatorButtons, FollowTheStateTable) {
  using F = SimulatorFocus;
  // startLive matters only in the Running rows, where it turns the second flag on. The Capped rows
  // are the same with and without it.
  const ButtonCase cases[] = {
      {SimulatorState::NotReady, false, {false, false, false, false, F::Unchanged}},
      {SimulatorState::Ready, false, {false, true, false, false, F::Unchanged}},
      {SimulatorState::Running, false, {true, false, true, false, F::Stop}},
      {SimulatorState::Running, true, {true, true, true, false, F::Stop}},
      {SimulatorState::Stopping, false, {true, false, false, false, F::Unchanged}},
      {SimulatorState::Stopped, false, {true, true, false, true, F::Continue}},
      {SimulatorState::Capped, false, {true, true, false, false, F::Start}},
      {SimulatorState::Capped, true, {true, true, false, false, F::Start}},
  };
  for (const ButtonCase& c : cases)
    EXPECT_EQ(simulatorButtons(c.state, c.startLive), c.expected) << static_cast<int>(c.state) << c.startLive;
}

TEST(SimulationProgressText, GroupsDigitsByThrees) {
  EXPECT_EQ(simulationProgressText(1000), "Simulations: 1,000");
  EXPECT_EQ(simulationProgressText(123'456'000), "Simulations: 123,456,000");
  EXPECT_EQ(simulationProgressText(2'100'000'001), "Simulations: 2,100,000,001");
}

}  // namespace
}  // namespace quinova
