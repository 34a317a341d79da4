// Analysing a 1,000,000-drawing zentarix history beside loading the same
// history, both over the store's read view in the same run: the counts, last
// dates and gaps of both groups and the patterns and pairs in one pass, then
// every test the window shows (fairness, the one-number test, the group chance
// of the longest gap, each pattern's goodness of fit, the pairs' extremes).
// The goal: the analysis within 1.5 times the load's time.
//
// The synthetic history is written once to $QUINOVA_BENCH_DIR (default: the
// system's temporary folder), the same file the history load benchmark uses.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "analysis/fairness_test.h"
#include "analysis/frequency_tally.h"
#include "analysis/gaps_table.h"
#include "analysis/pattern_test.h"
#include "core/synthetic_history.h"
#include "lotto/lotto_statistics.h"
#include "speed_ratio_reporter.h"
#include "store/history_store.h"
#include "store/sample_history_file.h"

using namespace quinova;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDrawings = 1'000'000;

const fs::path& historyFolder() {
  static const fs::path folder = [] {
    const char* dir = std::getenv("QUINOVA_BENCH_DIR");
    fs::path f = fs::path(dir ? dir : fs::temp_directory_path().string()) / "quinova-bench-zentarix-1m";
    const GameProfile& p = profileFor(GameId::Zentarix);
    HistoryStore store(p, f);
    if (!store.databaseExists()) {
      fs::create_directories(f);
      std::int64_t written = 0;
      const StoreStatus status =
          writeSyntheticHistory(p, f, makeDate(1, 1, 1), makeDate(9999, 12, 31), 2024, kDrawings, &written);
      if (!status || written != kDrawings) {
        std::fprintf(stderr, "could not write the benchmark history: %s\n", status.message.c_str());
        std::exit(1);
      }
    }
    return f;
  }();
  return folder;
}

void BM_LoadHistory(benchmark::State& state) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  HistoryStore store(p, historyFolder());
  if (!store.openReadView()) state.SkipWithError("cannot open the history");
  RandomSource random(1);
  LottoStatistics stats = emptyLottoStatistics(p);
  for (auto _ : state) {
    const StoreStatus status = LoadLottoHistory(stats, store, p, makeDate(2026, 12, 15), random);
    if (!status || stats.historyGameCount != kDrawings) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(stats.mainRanking.data());
  }
  state.SetItemsProcessed(state.iterations() * kDrawings);
}

void analyse(benchmark::State& state, const DrawingSpan& span) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  HistoryStore store(p, historyFolder());
  if (!store.openReadView()) state.SkipWithError("cannot open the history");
  FrequencyOptions options;
  options.span = span;
  for (auto _ : state) {
    FrequencyTallies tallies;
    const StoreStatus status = tallyFrequencies(p, store, options, tallies);
    if (!status || tallies.groups.size() != 2 || tallies.patterns.patterns.size() != 6)
      state.SkipWithError("analysis failed");
    double pValues = 0;
    for (const NumberGroup& g : tallies.groups) {
      pValues += testFairness(g).pValue;
      pValues += testLargestCount(g).groupChance;
      pValues += gapRows(g).front().groupChance;
      pValues += longestCurrentGap(g).groupChance;
    }
    for (const PatternTally& pattern : tallies.patterns.patterns) pValues += testPattern(pattern).pValue;
    pValues += summarisePairs(tallies.patterns.pairs).pValue;
    benchmark::DoNotOptimize(pValues);
  }
  state.SetItemsProcessed(state.iterations() * kDrawings);
}

void BM_AnalyseWholeHistory(benchmark::State& state) {
  analyse(state, DrawingSpan::wholeHistory());
}
// The newest drawings wait in a ring until the end of the walk.
void BM_AnalyseLast1000(benchmark::State& state) {
  analyse(state, DrawingSpan::last(1000));
}

}  // namespace

BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AnalyseWholeHistory)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AnalyseLast1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  historyFolder();  // written before any timing
  bench::SpeedRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSpeed goal: analysis time / load time <= 1.5\n");
  for (const char* name : {"BM_AnalyseWholeHistory", "BM_AnalyseLast1000"}) {
    const double load = reporter.rate("BM_LoadHistory"), analysis = reporter.rate(name);
    if (load <= 0 || analysis <= 0) continue;
    const double ratio = load / analysis;  // rates are drawings per second
    std::printf("%-24s %6.2fx the load's time (goal 1.5x) %s\n", name, ratio,
                ratio <= 1.5 ? "met" : "NOT MET");
  }
  benchmark::Shutdown();
  return 0;
}
