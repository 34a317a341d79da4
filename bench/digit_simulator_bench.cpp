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
#include <vector>

#include "digit/digit_simulator.h"
#include "simulator_bench.h"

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

}  // namespace

int main(int argc, char** argv) {
  for (const GameId id : {GameId::Ternavix, GameId::Tetravix})
    bench::registerSimulatorBenchmarks(
        profileFor(id).programName, [id](benchmark::State& state) { Port(state, id); },
        [id] { return makeDigitKernel(profileFor(id)); }, kRunDrawings);
  return bench::runSimulatorBenchmarks(argc, argv, {"ternavix", "tetravix"}, 25.0);
}
