// The one place the simulator's Start / Stop / Continue rule lives: after a
// Stop, Start begins again from zero and Continue goes on; a capped run can
// only begin again.

#include "core/simulation_session.h"

#include <gtest/gtest.h>

#include <thread>

namespace quinova {
namespace {

using namespace std::chrono_literals;

// Counts drawings, a batch taking a moment, so that a run cannot race far
// ahead of the test between two calls.
class CountingKernel final : public SimulationKernel {
 public:
  std::size_t tallySize() const override { return 1; }
  void simulate(RandomSource&, std::uint32_t drawings, void* workspace) const override {
    std::this_thread::sleep_for(200us);
    static_cast<std::uint32_t*>(workspace)[0] += drawings;
  }
};

SimulationSession makeSession(std::int64_t cap) {
  return SimulationSession(std::make_unique<CountingKernel>(), RandomSource(5), {cap, 2, kSimulationBatch});
}

// Polls until the run has settled; the count it settled at.
std::int64_t pollUntilSettled(SimulationSession& session) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!session.poll().finished && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  return session.count();
}

void runUntil(SimulationSession& session, std::int64_t beyond) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (session.count() <= beyond && std::chrono::steady_clock::now() < deadline) {
    session.poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GT(session.count(), beyond);
}

TEST(SimulationSession, StartRestartsAfterAStopAndContinueGoesOn) {
  SimulationSession session = makeSession(std::int64_t{1} << 50);
  EXPECT_FALSE(session.start().started) << "not before the history is loaded";
  EXPECT_FALSE(session.continueRun());
  session.historyLoaded();

  const SimulationSession::Started first = session.start();
  EXPECT_TRUE(first.started);
  EXPECT_FALSE(first.restarted) << "the first run starts from zero anyway";
  EXPECT_FALSE(session.start().started) << "Start while running changes nothing";
  EXPECT_FALSE(session.continueRun());
  runUntil(session, 5'000);
  session.stop();
  const std::int64_t stopped = pollUntilSettled(session);
  ASSERT_EQ(session.state(), SimulatorState::Stopped);

  // Continue keeps every count and adds to it.
  ASSERT_TRUE(session.continueRun());
  EXPECT_GE(session.count(), stopped);
  // Far beyond a restart stopped at once, even on a loaded machine where the
  // stop takes a while to land.
  runUntil(session, stopped + 400'000);
  session.stop();
  const std::int64_t continued = pollUntilSettled(session);
  EXPECT_GT(continued, stopped);
  EXPECT_EQ(session.tallies().at(0), continued);

  // Start after a Stop begins a new run from zero: stopped at once, it ends
  // far below where the last one did.
  const SimulationSession::Started again = session.start();
  EXPECT_TRUE(again.started);
  EXPECT_TRUE(again.restarted);
  session.stop();
  const std::int64_t restarted = pollUntilSettled(session);
  EXPECT_GT(restarted, 0);
  EXPECT_LT(restarted, continued / 2);
  EXPECT_EQ(session.tallies().at(0), restarted);
}

TEST(SimulationSession, ACappedRunCanOnlyBeginAgain) {
  SimulationSession session = makeSession(20'000);
  session.historyLoaded();
  ASSERT_TRUE(session.start().started);
  EXPECT_EQ(pollUntilSettled(session), 20'000);
  ASSERT_EQ(session.state(), SimulatorState::Capped);
  EXPECT_FALSE(session.continueRun());
  EXPECT_EQ(session.state(), SimulatorState::Capped);
  const SimulationSession::Started again = session.start();
  EXPECT_TRUE(again.started);
  EXPECT_TRUE(again.restarted);
  EXPECT_EQ(pollUntilSettled(session), 20'000);
  EXPECT_EQ(session.tallies().at(0), 20'000);
}

}  // namespace
}  // namespace quinova
