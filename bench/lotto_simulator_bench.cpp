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
#include <string>
#include <vector>

#include "lotto/simulator.h"
#include "simulator_bench.h"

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

}  // namespace

int main(int argc, char** argv) {
  // The inner loop each game measured as fastest on this processor.
  for (const GameId id : {GameId::Zentarix, GameId::Hexavix, GameId::Pentavix})
    benchmark::AddCustomContext(std::string(profileFor(id).programName) + " kernel",
                                kernelPathName(chosenKernelPath(profileFor(id))));
  for (const GameId id : {GameId::Zentarix, GameId::Hexavix, GameId::Pentavix})
    bench::registerSimulatorBenchmarks(
        profileFor(id).programName, [id](benchmark::State& state) { Port(state, id); },
        [id] { return makeLottoKernel(profileFor(id)); }, kRunDrawings);
  return bench::runSimulatorBenchmarks(argc, argv, {"zentarix", "hexavix", "pentavix"}, 15.0);
}
