// Drawings per second of the lotto simulator per game: the engine on one
// thread and on all threads, beside a straightforward port measured in the
// same run (a Mersenne Twister with uniform doubles, floor(r * n) + 1 with a
// redraw on a duplicate, counts in std::vector). Goals: one thread at least
// 15 times the port, all threads at least 1.8 times one thread.
//
// Run it on a quiet machine; --benchmark_repetitions=3 shows the spread.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "core/simulation_runner.h"
#include "lotto/simulator.h"
#include "speed_ratio_reporter.h"

using namespace quinova;

namespace {

constexpr std::int64_t kRunDrawings = 40'000'000;

// The simulator's loop as first written: one uniform double per number.
struct StraightforwardPort {
  explicit StraightforwardPort(const GameProfile& p)
      : profile(p),
        gen(12345),
        mainCount(static_cast<std::size_t>(p.highNumber) + 1),
        extraCount(static_cast<std::size_t>(p.extraHigh) + 1) {}

  int randomNumber(int n) { return static_cast<int>(std::floor(dist(gen) * n)) + 1; }

  void simulateDrawing() {
    const int n = profile.highNumber;
    const int k = profile.storedBallCount();  // hexavix draws its bonus as a seventh
    int placed[8];
    for (int p = 0; p < k; ++p) {
      int x;
      bool again;
      do {
        x = randomNumber(n);
        again = false;
        for (int q = 0; q < p; ++q)
          if (placed[q] == x) again = true;
      } while (again);
      placed[p] = x;
      if (p < profile.ballCount) ++mainCount[static_cast<std::size_t>(x)];
    }
    if (profile.hasSeparateExtraBall())
      ++extraCount[static_cast<std::size_t>(randomNumber(profile.extraHigh))];
  }

  const GameProfile& profile;
  std::mt19937 gen;
  std::uniform_real_distribution<double> dist{0.0, 1.0};
  std::vector<int> mainCount;
  std::vector<int> extraCount;
};

void Port(benchmark::State& state, GameId id) {
  StraightforwardPort port(profileFor(id));
  for (auto _ : state) {
    for (int d = 0; d < 1000; ++d) port.simulateDrawing();
    benchmark::DoNotOptimize(port.mainCount.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

// A whole run through the runner, up to a cap, on the given thread count.
void Engine(benchmark::State& state, GameId id, unsigned threads) {
  RandomSource seed(777);
  for (auto _ : state) {
    SimulationRunner runner(makeLottoKernel(profileFor(id)), seed, {kRunDrawings, threads, kSimulationBatch});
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

BENCHMARK_CAPTURE(Port, zentarix, GameId::Zentarix)->UseRealTime();
BENCHMARK_CAPTURE(Engine, zentarix_one_thread, GameId::Zentarix, 1u)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, zentarix_all_threads, GameId::Zentarix, allThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Port, hexavix, GameId::Hexavix)->UseRealTime();
BENCHMARK_CAPTURE(Engine, hexavix_one_thread, GameId::Hexavix, 1u)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, hexavix_all_threads, GameId::Hexavix, allThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Port, pentavix, GameId::Pentavix)->UseRealTime();
BENCHMARK_CAPTURE(Engine, pentavix_one_thread, GameId::Pentavix, 1u)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, pentavix_all_threads, GameId::Pentavix, allThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quinova::bench::SpeedRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSpeed goals (threads: %u)\n", allThreads());
  for (const char* game : {"zentarix", "hexavix", "pentavix"}) {
    const std::string g = game;
    reporter.printRatio((g + " one thread / port").c_str(), "Engine/" + g + "_one_thread", "Port/" + g, 15.0);
    reporter.printRatio((g + " all threads / one thread").c_str(), "Engine/" + g + "_all_threads",
                        "Engine/" + g + "_one_thread", 1.8);
  }
  benchmark::Shutdown();
  return 0;
}
