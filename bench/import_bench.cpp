// Importing a 200,000-row CSV file into an empty history beside SQLite alone
// inserting the same rows into the same table in one transaction with one
// prepared statement. The goal: the whole import (read, check, compare,
// write, date order) within 2 times the bare insert. The peak resident
// memory after 50,000 and after 200,000 rows shows whether it stays flat.
//
// The file is written once to $QUINOVA_BENCH_DIR (default: the system's
// temporary folder) and reused by later runs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/history_exchange.h"
#include "speed_ratio_reporter.h"
#include "store/sample_history_file.h"

using namespace quinova;
namespace fs = std::filesystem;

namespace {

// Times whole CSV imports against hand-written SQLite inserts of the same records, and records the
// process's peak memory for two file sizes. sourceFolder makes the source history and its CSV
// export together; sourceRows reads records back from that history for the bare insert and for the
// smaller files. Each pass writes into a folder emptied by freshTarget, so no rows are left from
// the pass before. main runs the benchmarks through a SpeedRatioReporter and then prints the
// import's rate over the bare insert's.
constexpr std::int64_t kRows = 200'000;
const GameProfile& game() {
  return profileFor(GameId::Tetravix);
}

fs::path benchDir() {
  const char* dir = std::getenv("QUINOVA_BENCH_DIR");
  return fs::path(dir ? dir : fs::temp_directory_path().string());
}

// The source history (two drawings a day from 1750 on) and its export.
const fs::path& sourceFolder() {
  static const fs::path folder = [] {
    fs::path f = benchDir() / "quinova-bench-import-source";
    HistoryStore store(game(), f);
    // If either the database or the CSV is missing, both are rebuilt, so the export matches the
    // history beside it.
    if (!store.databaseExists() || !fs::exists(f / "import.csv")) {
      fs::remove_all(f);
      fs::create_directories(f);
      std::int64_t written = 0;
      StoreStatus status =
          writeSyntheticHistory(game(), f, makeDate(1750, 1, 1), makeDate(2024, 12, 31), 99, kRows, &written);
      // Exports only after a successful write; otherwise status keeps the first error for the
      // message below.
      if (status) status = exportHistory(store, f / "import.csv", std::nullopt, std::nullopt);
      if (!status || written != kRows) {
        std::fprintf(stderr, "could not write the benchmark file: %s\n", status.message.c_str());
        std::exit(1);
      }
    }
    return f;
  }();
  return folder;
}

// Deletes the last target and returns an empty folder. Callers hold their store in a scope that
// ends with each pass, so it is gone before the next call removes its files.
fs::path freshTarget() {
  const fs::path f = benchDir() / "quinova-bench-import-target";
  fs::remove_all(f);
  fs::create_directories(f);
  return f;
}

// Copies the first count records in the order forEachDrawing visits them. The callback cannot stop
// the walk, so a small count still visits the whole history but stores no more rows.
std::vector<DrawRecord> sourceRows(std::int64_t count) {
  std::vector<DrawRecord> rows;
  HistoryStore(game(), sourceFolder()).forEachDrawing(std::nullopt, std::nullopt, [&](const DrawRecord& r) {
    if (static_cast<std::int64_t>(rows.size()) < count) rows.push_back(r);
  });
  return rows;
}

void BM_BareInsert(benchmark::State& state) {
  // Loaded ahead of the loop, so reading the source is not part of the insert's time.
  const std::vector<DrawRecord> rows = sourceRows(kRows);
  for (auto _ : state) {
    // Clearing the folder and creating the empty table stay out of the timing. Opening the
    // connection, preparing, inserting, committing and closing are all timed.
    state.PauseTiming();
    const fs::path folder = freshTarget();
    HistoryStore store(game(), folder);
    if (!store.createEmpty()) state.SkipWithError("cannot create the history");
    state.ResumeTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.databasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Without an explicit transaction SQLite would commit every insert on its own, which is far
    // slower.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO GameData (GameDate, StrNum, Instance, Ball1, Ball2, Ball3, Ball4) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                       -1, &insert, nullptr);
    for (const DrawRecord& r : rows) {
      const std::string date = isoDateText(r.gameDate);
      // SQLITE_TRANSIENT makes SQLite copy the text. Resetting a statement keeps its bindings, and
      // date is destroyed at the end of each pass while still bound.
      sqlite3_bind_text(insert, 1, date.c_str(), static_cast<int>(date.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, r.strNum.c_str(), static_cast<int>(r.strNum.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, r.instance.c_str(), static_cast<int>(r.instance.size()), SQLITE_TRANSIENT);
      // Parameters 1 to 3 hold the date and the two text columns, so ball 1 goes to parameter 4
      // and ball 4 to parameter 7.
      for (int c = 1; c <= 4; ++c) sqlite3_bind_int(insert, 3 + c, r.ball(c));
      if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert failed");
      sqlite3_reset(insert);
    }
    // The statement must be finalized before sqlite3_close, which refuses to close a connection
    // that still has one.
    sqlite3_finalize(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      state.SkipWithError("commit failed");
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// ru_maxrss is the process's high-water mark, in kilobytes on Linux; it does not fall when memory
// is freed.
long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void importOnce(benchmark::State& state, const fs::path& file, std::int64_t expected) {
  const fs::path folder = freshTarget();
  HistoryStore store(game(), folder);
  std::string error;
  ImportPlan plan;
  StoreStatus status = planImport(store, file, detectLayout(game(), readFirstRecords(file, 61, error)),
                                  makeDate(2025, 1, 1), plan);
  if (status) status = writeImport(store, plan);
  // The target starts empty, so every row of the file must be planned as an addition: 50,000 or
  // 200,000 depending on the file. Any other count fails the run.
  if (!status || plan.report().toAdd != expected)
    state.SkipWithError(("import failed: " + status.message).c_str());
}

void BM_Import(benchmark::State& state) {
  const fs::path file = sourceFolder() / "import.csv";
  for (auto _ : state) importOnce(state, file, kRows);
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Peak memory of imports of growing files, in one process: 50,000 rows
// first, then all 200,000.
void BM_ImportMemory(benchmark::State& state) {
  const std::int64_t rows = state.range(0);
  const fs::path part = benchDir() / ("quinova-bench-import-" + std::to_string(rows) + ".csv");
  // The row count is part of the file name, so each size has its own file, written on first use
  // and reused after that.
  if (!fs::exists(part)) {
    std::FILE* out = std::fopen(part.c_str(), "wb");
    std::fprintf(out, "%s\n", exportHeader(game()).c_str());
    for (const DrawRecord& r : sourceRows(rows)) std::fprintf(out, "%s\n", exportLine(game(), r).c_str());
    std::fclose(out);
  }
  for (auto _ : state) importOnce(state, part, rows);
  state.counters["peak_rss_MB"] = static_cast<double>(peakResidentKb()) / 1024.0;
  state.counters["file_MB"] = static_cast<double>(fs::file_size(part)) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(BM_BareInsert)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportMemory)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  quinova::bench::SpeedRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Rates: the import's rate over the bare insert's; 0.5 = within 2 times.
  reporter.printRatio("import / bare SQLite insert", "BM_Import", "BM_BareInsert", 0.5);
  benchmark::Shutdown();
  return 0;
}
