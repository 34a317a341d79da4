#pragma once
// The store's own access to a history file, shared by its sources: checked
// opening, the messages of engine failures, and the one transaction path of
// every write.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/outcome.h"
#include "store/history_store.h"
#include "store/private/drawing_rows.h"
#include "store/private/sqlite_database.h"

namespace quinova::store_detail {

enum class ChangeBackup {
  None,           // no copy first
  AsAppend,       // the profile's backup file, where it keeps one
  Always,         // changeBackupPath(), for every program
  BeforeRestore,  // beforeRestorePath(): what a restore replaces, so it can be undone
};

// What a write does, in order, on one connection holding the write lock.
struct ChangeSteps {
  ChangeBackup backup = ChangeBackup::None;
  // Looked at under the write lock, before the backup: false ends the
  // change there, nothing written and no backup made.
  std::function<Result<bool>(SqliteDatabase& db)> proceed = {};
  std::function<Outcome(SqliteDatabase& db)> body = {};
  // The table is stored in date order before the commit, since the views
  // take the first and last stored drawing.
  bool dateOrder = false;
};

// Opens the history and checks it is this game's; "read" or "written" goes
// into the messages.
Outcome openChecked(const HistoryStore& store, SqliteDatabase& db, SqliteDatabase::Mode mode,
                    std::string_view action = "read");
// Opens for writing; a read-only file is refused before anything is touched.
Outcome openForWriting(const HistoryStore& store, SqliteDatabase& db);
// The failure of an engine call while the file was `action`; it names the file.
Outcome errorFor(const HistoryStore& store, int code, const SqliteDatabase& db, std::string_view action);

// Opens for writing, takes the write lock, asks `proceed`, makes the backup,
// runs `body` and commits: one transaction. When any step fails, nothing is
// written to the history.
Outcome change(const HistoryStore& store, const ChangeSteps& steps);

// A consistent copy of the history to `target` (temporary name, then rename).
Outcome copyDatabaseTo(const HistoryStore& store, const std::filesystem::path& target);

// The synthetic sample (history_store_sample.cpp): whether an invented
// drawing is still stored, and the first record of a sample's invented
// drawings, made inside every change of a sample that has none yet.
Result<bool> inventedIn(const HistoryStore& store, const SqliteDatabase& db);
Outcome recordInventedDrawings(const HistoryStore& store, SqliteDatabase& db);

// Inside change(): adds rows; rewrites the table in date order.
Outcome insert(const HistoryStore& store, SqliteDatabase& db, std::span<const DrawRecord> records);
Outcome storeInDateOrder(const HistoryStore& store, SqliteDatabase& db);

// The drawings from `from` to `to` (either open) in date order, midday first.
Outcome forEachDrawing(const HistoryStore& store, const SqliteDatabase& db, std::optional<Date> from,
                       std::optional<Date> to, const std::function<void(const DrawRecord&)>& visit);
// True when the table is stored in date order and rows from `first` on
// appended to its end keep it so; an import then need not rewrite the table.
Result<bool> appendKeepsDateOrder(const HistoryStore& store, const SqliteDatabase& db,
                                  const DrawRecord& first);
// The first stored drawing of the date (and instance, when given).
Result<std::optional<DrawRecord>> drawingOn(const HistoryStore& store, const SqliteDatabase& db, Date date,
                                            std::string_view instance);

}  // namespace quinova::store_detail
