// The Browse Drawings table's query over a 100,000-drawing pentavix history
// (every drawing holding 17, newest first) beside the straightforward way:
// walking the whole history through the read view, keeping the matches and
// sorting them. The goal: the window's list no slower than the walk (both
// read every row once; the list sorts only the matches).
//
// The synthetic history is written once to $QUINOVA_BENCH_DIR (default: the
// system's temporary folder) and reused by later runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/synthetic_history.h"
#include "store/history_editing.h"
#include "store/sample_history_file.h"

using namespace quinova;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDrawings = 100'000;
constexpr int kNumber = 17;

const GameProfile& game() {
  return profileFor(GameId::Pentavix);
}

const fs::path& historyFolder() {
  static const fs::path folder = [] {
    const char* dir = std::getenv("QUINOVA_BENCH_DIR");
    fs::path f = fs::path(dir ? dir : fs::temp_directory_path().string()) / "quinova-bench-pentavix-100k";
    HistoryStore store(game(), f);
    if (!store.databaseExists()) {
      fs::create_directories(f);
      std::int64_t written = 0;
      const StoreStatus status = writeSyntheticHistory(game(), f, makeDate(1700, 1, 1), makeDate(2024, 1, 1),
                                                       17, kDrawings, &written);
      if (!status || written != kDrawings) {
        std::fprintf(stderr, "could not write the benchmark history: %s\n", status.message.c_str());
        std::exit(1);
      }
    }
    return f;
  }();
  return folder;
}

void BM_WalkFilterAndSort(benchmark::State& state) {
  HistoryStore store(game(), historyFolder());
  store.openReadView();
  for (auto _ : state) {
    std::vector<DrawRecord> rows;
    for (store.requery(); !store.atEnd(); store.moveNext()) {
      const DrawRecord& r = store.current();
      if (std::find(r.balls.begin(), r.balls.begin() + game().ballCount, kNumber) !=
          r.balls.begin() + game().ballCount)
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.gameDate > b.gameDate; });
    benchmark::DoNotOptimize(rows.data());
  }
}

void BM_BrowseList(benchmark::State& state) {
  HistoryStore store(game(), historyFolder());
  DrawingFilter filter;
  filter.number = kNumber;
  for (auto _ : state) {
    auto rows = listDrawings(store, filter);
    benchmark::DoNotOptimize(rows.value().data());
  }
}

void BM_BrowseListAll(benchmark::State& state) {
  HistoryStore store(game(), historyFolder());
  for (auto _ : state) {
    auto rows = listDrawings(store, {});
    benchmark::DoNotOptimize(rows.value().data());
  }
}

}  // namespace

BENCHMARK(BM_WalkFilterAndSort)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BrowseList)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BrowseListAll)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
