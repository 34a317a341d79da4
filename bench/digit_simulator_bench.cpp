// Drawings per second of the digit simulator for three and four digits: the
// engine on one thread and on all threads, beside a straightforward port in
// the same run (a Mersenne Twister with uniform doubles, one draw per digit,
// digit and straight counts in std::vector). Goals: one thread at least 25
// times the port, all threads at least 1.8 times one thread.
//
// Run it on a quiet machine; --benchmark_repetitions=3 shows the spread.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "core/simulation_runner.h"
#include "digit/digit_simulator.h"
#include "speed_ratio_reporter.h"

using namespace quinova;

namespace {

constexpr std::int64_t kRunDrawings = 200'000'000;

// The simulator's loop as first written: each digit floor(u * 10).
struct StraightforwardPort {
  explicit StraightforwardPort(int digits)
      : digitCount(digits), gen(12345), digitTally(10), straightTally(digits == 4 ? 10000 : 1000) {}

  void simulateDrawing() {
    int n = 0;
    for (int k = 0; k < digitCount; ++k) {
      const int d = static_cast<int>(std::floor(dist(gen) * 10));
      ++digitTally[static_cast<std::size_t>(d)];
      n = n * 10 + d;
    }
    ++straightTally[static_cast<std::size_t>(n)];
  }

  int digitCount;
  std::mt19937 gen;
  std::uniform_real_distribution<double> dist{0.0, 1.0};
  std::vector<int> digitTally;
  std::vector<int> straightTally;
};

void Port(benchmark::State& state, GameId id) {
  StraightforwardPort port(profileFor(id).ballCount);
  for (auto _ : state) {
    for (int d = 0; d < 1000; ++d) port.simulateDrawing();
    benchmark::DoNotOptimize(port.straightTally.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void Engine(benchmark::State& state, GameId id, unsigned threads) {
  RandomSource seed(777);
  for (auto _ : state) {
    SimulationRunner runner(makeDigitKernel(profileFor(id)), seed, {kRunDrawings, threads, kSimulationBatch});
    runner.start();
    runner.waitUntilSettled(std::chrono::minutes(5));
    benchmark::DoNotOptimize(runner.count());
  }
  state.SetItemsProcessed(state.iterations() * kRunDrawings);
}

unsigned allThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

BENCHMARK_CAPTURE(Port, ternavix, GameId::Ternavix)->UseRealTime();
BENCHMARK_CAPTURE(Engine, ternavix_one_thread, GameId::Ternavix, 1u)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, ternavix_all_threads, GameId::Ternavix, allThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Port, tetravix, GameId::Tetravix)->UseRealTime();
BENCHMARK_CAPTURE(Engine, tetravix_one_thread, GameId::Tetravix, 1u)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, tetravix_all_threads, GameId::Tetravix, allThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quinova::bench::SpeedRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSpeed goals (threads: %u)\n", allThreads());
  for (const char* game : {"ternavix", "tetravix"}) {
    const std::string g = game;
    reporter.printRatio((g + " one thread / port").c_str(), "Engine/" + g + "_one_thread", "Port/" + g, 25.0);
    reporter.printRatio((g + " all threads / one thread").c_str(), "Engine/" + g + "_all_threads",
                        "Engine/" + g + "_one_thread", 1.8);
  }
  benchmark::Shutdown();
  return 0;
}
