#include "exchange/history_exchange.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/path_text.h"

namespace quinova {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBatch = 8192;

}  // namespace

StoreStatus planImport(const HistoryStore& store, const fs::path& file, const ImportLayout& layout,
                       Date today, ImportPlan& plan, const ImportPlan::Progress& progress) {
  std::string error;
  if (!plan.read(store.profile(), file, layout, today, progress, error))
    return StoreStatus::failure(StoreErrorKind::Io, error);
  std::vector<CompactDrawing> stored;
  if (const auto span = plan.dateSpan(); span && store.databaseExists()) {
    const StoreStatus status = store.forEachDrawing(span->first, span->second, [&](const DrawRecord& record) {
      stored.push_back(compactDrawing(store.profile(), record));
    });
    if (!status) return status;
  }
  plan.classify(std::move(stored));
  return StoreStatus::success();
}

StoreStatus writeImport(HistoryStore& store, const ImportPlan& plan, const ImportPlan::Progress& progress) {
  const std::vector<CompactDrawing>& drawings = plan.toAdd();
  if (drawings.empty()) return StoreStatus::success();
  if (!store.databaseExists()) {
    const StoreStatus created = store.createEmpty();
    if (!created) return created;
  }
  const GameProfile& profile = store.profile();
  const auto total = static_cast<std::int64_t>(drawings.size());
  return store.change(HistoryStore::ChangeBackup::Always, false, [&](SqliteDatabase& db) {
    // Under the write lock: a drawing stored since the report was made would
    // be doubled; the import is refused instead.
    std::vector<std::int64_t> storedKeys;
    const Date first{std::chrono::days{drawings.front().day}};
    const Date last{std::chrono::days{drawings.back().day}};
    StoreStatus status = store.forEachDrawingIn(db, first, last, [&](const DrawRecord& record) {
      storedKeys.push_back(compactDrawing(profile, record).key());
    });
    if (!status) return status;
    std::sort(storedKeys.begin(), storedKeys.end());
    for (const CompactDrawing& d : drawings)
      if (std::binary_search(storedKeys.begin(), storedKeys.end(), d.key()))
        return StoreStatus::failure(StoreErrorKind::Io,
                                    "The history file " + quoted(store.databasePath()) +
                                        " changed while the import was being checked. Nothing was imported; "
                                        "run the import again.");
    const StoreResult<bool> inOrder =
        store.appendKeepsDateOrder(db, expandDrawing(profile, drawings.front()));
    if (!inOrder.ok()) return inOrder.status();

    std::vector<DrawRecord> batch;
    batch.reserve(kBatch);
    for (std::size_t i = 0; i < drawings.size(); i += kBatch) {
      batch.clear();
      for (std::size_t k = i; k < std::min(drawings.size(), i + kBatch); ++k)
        batch.push_back(expandDrawing(profile, drawings[k]));
      status = store.insertInto(db, batch);
      if (!status) return status;
      if (progress) progress(static_cast<std::int64_t>(i + batch.size()), total);
    }
    // Rows older than the last stored one: the whole table goes into date order.
    if (!inOrder.value()) return store.storeInDateOrder(db);
    return StoreStatus::success();
  });
}

std::string exportHeader(const GameProfile& profile) {
  if (profile.isDigit()) return "Date,Drawing,Number";
  std::string header = "Date";
  for (int c = 1; c <= profile.ballCount; ++c) header += ",Number " + std::to_string(c);
  if (profile.hasSeparateExtraBall()) header += "," + profile.extraBallColumn;
  if (profile.extraBall == ExtraBall::BonusFromSameDrum) header += "," + profile.extraBallLabel;
  return header;
}

std::string exportLine(const GameProfile& profile, const DrawRecord& record) {
  std::string line = isoDateText(record.gameDate);
  if (profile.isDigit())
    return line + (isEveningInstance(record.instance) ? ",Evening," : ",Midday,") + record.strNum;
  for (int c = 1; c <= profile.storedBallCount(); ++c) line += "," + std::to_string(record.ball(c));
  if (profile.hasSeparateExtraBall()) line += "," + std::to_string(record.zentaraBall);
  return line;
}

StoreStatus exportHistory(const HistoryStore& store, const fs::path& file, std::optional<Date> from,
                          std::optional<Date> to, std::int64_t* written) {
  fs::path partial = file;
  partial += ".partial";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out)
    return StoreStatus::failure(
        StoreErrorKind::ReadOnly,
        "The file " + quoted(file) + " could not be written (" + std::strerror(errno) + ").");
  const GameProfile& profile = store.profile();
  std::int64_t count = 0;
  bool ok = std::fprintf(out, "%s\n", exportHeader(profile).c_str()) > 0;
  StoreStatus status = store.forEachDrawing(from, to, [&](const DrawRecord& record) {
    ok = ok && std::fprintf(out, "%s\n", exportLine(profile, record).c_str()) > 0;
    ++count;
  });
  ok = std::fclose(out) == 0 && ok;
  std::error_code ec;
  if (status && !ok)
    status = StoreStatus::failure(StoreErrorKind::Io, "The file " + quoted(file) + " could not be written (" +
                                                          std::strerror(errno) + ").");
  if (status) {
    fs::rename(partial, file, ec);
    if (ec)
      status = StoreStatus::failure(
          StoreErrorKind::Io, "The file " + quoted(file) + " could not be written (" + ec.message() + ").");
  }
  if (!status) {
    fs::remove(partial, ec);
    return status;
  }
  if (written) *written = count;
  return status;
}

}  // namespace quinova
