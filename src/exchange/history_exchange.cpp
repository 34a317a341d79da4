/*
 * Connects an import plan and a CSV export to a game's HistoryStore. An import takes two calls on
 * the same plan: planImport fills and classifies it without changing the store, then writeImport
 * hands the drawings it wants added to the store. An export streams drawings from the store into a
 * partial file that takes the final name only when everything succeeded.
 */
#include "exchange/history_exchange.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/path_text.h"

namespace quinova {

namespace fs = std::filesystem;

namespace {}  // namespace

StoreStatus planImport(const HistoryStore& store, const fs::path& file, const ImportLayout& layout,
                       Date today, ImportPlan& plan, const ImportPlan::Progress& progress) {
  std::string error;
  if (!plan.read(store.profile(), file, layout, today, progress, error))
    return Outcome::failure(ErrorKind::Unreadable, error);
  std::vector<CompactDrawing> stored;
  // The file is read first because its dates limit which stored drawings are loaded. Without a
  // history file, `stored` stays empty and the plan is still classified. If the store cannot be
  // read, the plan is returned unclassified along with the failure.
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
  const StoreStatus status = store.importDrawings(plan.toAdd(), progress);
  if (status) return status;
  // The store says what failed; what that means for the import is said here.
  const char* notDone = status.kind == ErrorKind::Conflict ? "Nothing was imported; run the import again."
                                                           : "Nothing was imported.";
  return Outcome::failure(status.kind, status.message + " " + notDone);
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
  // The column order must match exportHeader. A bonus from the same drum has no branch of its own
  // here, so it can only come out of this loop.
  for (int c = 1; c <= profile.storedBallCount(); ++c) line += "," + std::to_string(record.ball(c));
  if (profile.hasSeparateExtraBall()) line += "," + std::to_string(record.zentaraBall);
  return line;
}

StoreStatus exportHistory(const HistoryStore& store, const fs::path& file, std::optional<Date> from,
                          std::optional<Date> to, std::int64_t* written) {
  fs::path partial = file;
  // The partial file lies beside the target, "a.csv.partial" for "a.csv", so the rename below
  // stays in one directory and an earlier export survives a failure up to then.
  partial += ".partial";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out)
    return Outcome::failure(ErrorKind::WriteFailed, "The file " + quoted(file) + " could not be written (" +
                                                        std::strerror(errno) + ").");
  const GameProfile& profile = store.profile();
  std::int64_t count = 0;
  bool ok = std::fprintf(out, "%s\n", exportHeader(profile).c_str()) > 0;
  StoreStatus status = store.forEachDrawing(from, to, [&](const DrawRecord& record) {
    ok = ok && std::fprintf(out, "%s\n", exportLine(profile, record).c_str()) > 0;
    ++count;
  });
  // fclose stands first so that the file is closed even after a failed write. It also flushes, so
  // a full disk may show only here.
  ok = std::fclose(out) == 0 && ok;
  std::error_code ec;
  // A failure of the store keeps its own message, even when writing failed too.
  if (status && !ok)
    status = Outcome::failure(ErrorKind::WriteFailed, "The file " + quoted(file) + " could not be written (" +
                                                          std::strerror(errno) + ").");
  if (status) {
    fs::rename(partial, file, ec);
    if (ec)
      status = Outcome::failure(ErrorKind::WriteFailed,
                                "The file " + quoted(file) + " could not be written (" + ec.message() + ").");
  }
  if (!status) {
    fs::remove(partial, ec);
    return status;
  }
  if (written) *written = count;
  return status;
}

}  // namespace quinova
