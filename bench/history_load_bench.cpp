// Loading and tallying a 1,000,000-drawing zentarix history beside a bare
// SQLite scan of the same columns. The goal: the full load within 1.5 times
// the bare scan.
//
// The synthetic history is written once to $QUINOVA_BENCH_DIR (default: the
// system's temporary folder) and reused by later runs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/synthetic_history.h"
#include "lotto/lotto_statistics.h"
#include "store/history_store.h"
#include "store/sample_history_file.h"

using namespace quinova;
namespace fs = std::filesystem;

namespace {

// Times two ways of reading the same database file: bare SQLite stepping through seven columns,
// and the store's read view feeding LoadLottoHistory. Both take the file from historyFolder, which
// builds it on first use and ends the process if that fails. Each reports iterations times
// kDrawings as its items, so the two items_per_second figures can be divided directly.
constexpr std::int64_t kDrawings = 1'000'000;

const fs::path& historyFolder() {
  // The initialiser runs once per process. The first call comes from a benchmark's set-up, ahead
  // of its timing loop, so writing the history is not measured.
  static const fs::path folder = [] {
    const char* dir = std::getenv("QUINOVA_BENCH_DIR");
    fs::path f = fs::path(dir ? dir : fs::temp_directory_path().string()) / "quinova-bench-zentarix-1m";
    const GameProfile& p = profileFor(GameId::Zentarix);
    HistoryStore store(p, f);
    // An existing database is reused as it is, so a change to the seed or dates below takes effect
    // only once the folder is deleted. analysis_bench.cpp uses the same folder name and arguments;
    // change them together.
    if (!store.databaseExists()) {
      fs::create_directories(f);
      std::int64_t written = 0;
      // Tuesdays and Fridays from year 1 on: enough drawing days for a million drawings.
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

void BM_BareScan(benchmark::State& state) {
  const fs::path file = HistoryStore(profileFor(GameId::Zentarix), historyFolder()).databasePath();
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT GameDate, Ball1, Ball2, Ball3, Ball4, Ball5, ZentaraBall FROM GameData", -1,
                     &stmt, nullptr);
  for (auto _ : state) {
    long sum = 0;
    std::size_t chars = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      chars += static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
      benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
      for (int c = 1; c <= 6; ++c) sum += sqlite3_column_int(stmt, c);
    }
    // Rewinds the statement for the next pass, so the SQL is prepared only once, outside the
    // timing.
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kDrawings);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

void BM_LoadLottoHistory(benchmark::State& state) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  HistoryStore store(p, historyFolder());
  if (!store.openReadView()) state.SkipWithError("cannot open the history");
  RandomSource random(1);
  LottoStatistics stats = emptyLottoStatistics(p);
  for (auto _ : state) {
    const StoreStatus status = LoadLottoHistory(stats, store, p, makeDate(2026, 12, 15), random);
    // stats is reused between iterations. A load that added to the old totals would show 2,000,000
    // on the second pass and fail here.
    if (!status || stats.historyGameCount != kDrawings) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(stats.mainRanking.data());
  }
  state.SetItemsProcessed(state.iterations() * kDrawings);
}

}  // namespace

BENCHMARK(BM_BareScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadLottoHistory)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
