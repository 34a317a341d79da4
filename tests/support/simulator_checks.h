#pragma once
// Checks both families' simulators pass alike: they share the start, stop
// and continue steps and the polled progress.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "core/game_profile.h"
#include "core/random_source.h"
#include "core/simulation_runner.h"

namespace quinova::testing {

// Polls until the run has settled; the last progress text it showed.
template <class Simulator>
std::string pollUntilFinished(Simulator& sim) {
  using namespace std::chrono_literals;
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    const typename Simulator::Tick tick = sim.poll();
    if (tick.progressText) text = *tick.progressText;
    if (tick.finished) return text;
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the run did not settle";
      return text;
    }
    std::this_thread::sleep_for(1ms);
  }
}

// A Stop right after Start (or Continue) still shows whole batches of a
// thousand, at least one of them.
template <class Simulator>
void expectStopRightAfterStartShowsTheFirstThousand(const GameProfile& profile) {
  RandomSource random(12);
  for (int round = 0; round < 20; ++round) {
    Simulator sim(profile, random, {std::int64_t{1} << 40, 2});
    sim.historyLoaded();
    sim.StartSimulation();
    sim.StopSimulation();
    const std::string shown = pollUntilFinished(sim);
    EXPECT_GE(sim.state().simCount, 1000);
    EXPECT_EQ(sim.state().simCount % 1000, 0);
    EXPECT_EQ(shown, simulationProgressText(sim.state().simCount));
    // The same after Continue: at least one more batch.
    const std::int32_t before = sim.state().simCount;
    sim.ContinueSimulation();
    sim.StopSimulation();
    pollUntilFinished(sim);
    EXPECT_GE(sim.state().simCount, before + 1000);
  }
}

}  // namespace quinova::testing
