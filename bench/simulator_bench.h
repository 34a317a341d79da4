#pragma once
// What the simulator benchmarks share: each game gets a straightforward port
// (the benchmark's own), a whole run of the engine on one thread and on all
// threads, and at the end the two speed ratios against their goals.
//
//   registerSimulatorBenchmarks("zentarix", portOf(GameId::Zentarix), kernelOf(GameId::Zentarix), drawings);
//   ...
//   return runSimulatorBenchmarks(argc, argv, {"zentarix", ...}, 15.0);

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/simulation_runner.h"
#include "speed_ratio_reporter.h"

namespace quinova::bench {

inline unsigned allThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

using KernelMaker = std::function<std::unique_ptr<SimulationKernel>()>;

// A whole run through the runner, up to `drawings`, on `threads` threads.
inline void measureRun(benchmark::State& state, const KernelMaker& makeKernel, std::int64_t drawings,
                       unsigned threads) {
  const RandomSource seed(777);
  for (auto _ : state) {
    SimulationRunner runner(makeKernel(), seed, {drawings, threads, kSimulationBatch});
    runner.start();
    runner.waitUntilSettled(std::chrono::minutes(5));
    benchmark::DoNotOptimize(runner.count());
  }
  state.SetItemsProcessed(state.iterations() * drawings);
}

// Port/<game> (the port draws 1,000 drawings an iteration and counts them
// itself), Engine/<game>_one_thread and Engine/<game>_all_threads.
inline void registerSimulatorBenchmarks(const std::string& game, std::function<void(benchmark::State&)> port,
                                        KernelMaker makeKernel, std::int64_t drawings) {
  benchmark::RegisterBenchmark(("Port/" + game).c_str(), port)->UseRealTime();
  for (const unsigned threads : {1u, allThreads()}) {
    const std::string name = "Engine/" + game + (threads == 1 ? "_one_thread" : "_all_threads");
    benchmark::RegisterBenchmark(
        name.c_str(), [=](benchmark::State& state) { measureRun(state, makeKernel, drawings, threads); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// Runs what is registered, then prints each game's ratios: one thread
// beside the port (`portGoal`), all threads beside one (1.8).
inline int runSimulatorBenchmarks(int argc, char** argv, const std::vector<std::string>& games,
                                  double portGoal) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SpeedRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSpeed goals (threads: %u)\n", allThreads());
  for (const std::string& g : games) {
    reporter.printRatio((g + " one thread / port").c_str(), "Engine/" + g + "_one_thread", "Port/" + g,
                        portGoal);
    reporter.printRatio((g + " all threads / one thread").c_str(), "Engine/" + g + "_all_threads",
                        "Engine/" + g + "_one_thread", 1.8);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace quinova::bench
