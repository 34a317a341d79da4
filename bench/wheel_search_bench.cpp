// Wheels: the size the search alone (no shipped table) reaches per case,
// beside the lower bound, the shipped table's wheel and the best size known
// from the public covering tables, and the time of the exhaustive check.
// Run by hand:
//   build/default/bench/wheel_search_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "wheels/wheel_maker.h"
#include "wheels/wheel_table.h"

namespace {

using namespace quinova::wheels;

// v becomes the pool 1 to v and k the ticket size; seconds is handed to the search options.
struct Case {
  int v, k, t, m;
  double seconds;
  int bestKnown;  // 0: not given
};

struct Row {
  Design design;
  std::string name;
  std::size_t size;
  std::uint64_t bound;
  double seconds;
  int bestKnown;
};
// Filled by searchCase during the run and printed by main afterwards, so the table can only be
// written once RunSpecifiedBenchmarks has returned.
std::vector<Row> rows;

std::string nameOf(const Case& c) {
  return "C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) +
         (c.t == c.m ? "" : " if " + std::to_string(c.m)) + ")";
}

void searchCase(benchmark::State& state, Case c) {
  for (auto _ : state) {
    WheelRequest request;
    request.ticketSize = c.k;
    request.t = c.t;
    request.m = c.m;
    for (int n = 1; n <= c.v; ++n) request.pool.push_back(n);
    WheelPlan plan;
    std::string error;
    // A refused plan or, further down, an unproved result ends the case before rows.push_back, so
    // it has no line in the final table.
    if (!planWheel(request, plan, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    SearchOptions options;
    options.seconds = c.seconds;
    // hardware_concurrency may return 0 when the count is unknown; the max turns that into one
    // thread.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    SearchControl control;
    const WheelResult result = makeWheel(plan, options, control);
    if (!result.proved) {
      state.SkipWithError("no wheel proved");
      return;
    }
    state.counters["size"] = static_cast<double>(result.tickets.size());
    state.counters["bound"] = static_cast<double>(result.lowerBound);
    state.counters["best_known"] = c.bestKnown;
    state.counters["s_to_best"] = result.secondsToBest;
    rows.push_back({Design{c.v, c.k, c.t, c.m}, nameOf(c), result.tickets.size(), result.lowerBound,
                    result.secondsToBest, c.bestKnown});
  }
}

void checkCase(benchmark::State& state, Design design, int tickets) {
  // The fixed seed gives the same tickets on every run, which keeps the times comparable.
  std::mt19937_64 random(1);
  Blocks blocks;
  std::vector<int> pool(design.v);
  for (int i = 0; i < design.v; ++i) pool[i] = i;
  for (int i = 0; i < tickets; ++i) {
    // After a shuffle the first k entries are k distinct numbers, so each mask has exactly k bits
    // set. Numbers count from 0 here: with v = 30 the bits used are 0 to 29.
    std::shuffle(pool.begin(), pool.end(), random);
    Mask block = 0;
    for (int j = 0; j < design.k; ++j) block |= Mask{1} << pool[j];
    blocks.push_back(block);
  }
  // The tickets are built before this loop, so only findUncovered is timed; DoNotOptimize keeps
  // its result from being dropped as unused.
  for (auto _ : state) benchmark::DoNotOptimize(findUncovered(design, blocks, 20).count);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Case> cases = {{13, 5, 2, 2, 2, 10}, {21, 5, 2, 2, 2, 21}, {25, 5, 2, 2, 2, 30},
                             {7, 5, 3, 3, 2, 5},   {8, 6, 4, 4, 2, 7},   {20, 6, 3, 3, 30, 71}};
  for (int k : {5, 6}) {
    for (int v = k + 2; v <= 25; ++v) {
      // These three already stand in the list above with their best known size; adding them again
      // would print them twice.
      if ((k == 5 && (v == 13 || v == 21 || v == 25))) continue;
      cases.push_back({v, k, 2, 2, 2, 0});
    }
  }
  cases.push_back({20, 6, 2, 3, 5, 0});
  cases.push_back({20, 6, 3, 4, 5, 0});
  for (const Case& c : cases) {
    // Iterations(1) stops the library from repeating a search to fill its minimum time, where each
    // pass would append another row. Real time is used because the work is spread over threads
    // that the main thread's CPU time does not count.
    benchmark::RegisterBenchmark(("search " + nameOf(c)).c_str(), searchCase, c)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("check C(30,6,3 if 6), 300 tickets", checkCase, Design{30, 6, 3, 6}, 300)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("check C(30,6,2 if 6), 300 tickets", checkCase, Design{30, 6, 2, 6}, 300)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("check C(30,5,5), 1000 tickets", checkCase, Design{30, 5, 5, 5}, 1000)
      ->Unit(benchmark::kMillisecond);
  // Initialize takes the library's own flags out of argv but leaves argv[0], which
  // defaultTablePath needs below.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The shipped table as the programs find it beside their bin folder.
  WheelTable table;
  std::string tableError;
  if (!table.load(defaultTablePath(argv[0]), tableError))
    std::fprintf(stderr, "no shipped table: %s\n", tableError.c_str());
  std::printf("\n%-16s %6s %6s %10s %8s %11s\n", "case", "size", "bound", "seconds", "shipped", "best known");
  for (const Row& row : rows) {
    // A design without a shipped wheel gives a null pointer here and prints as "-", as does a best
    // known size of 0.
    const Blocks* shipped = table.find(row.design);
    std::printf("%-16s %6zu %6llu %10.2f %8s %11s\n", row.name.c_str(), row.size,
                static_cast<unsigned long long>(row.bound), row.seconds,
                shipped ? std::to_string(shipped->size()).c_str() : "-",
                row.bestKnown ? std::to_string(row.bestKnown).c_str() : "-");
  }
  return 0;
}
