// The synthetic sample inside a history file. The sample generator records
// every drawing it invented in the table InventedDrawing (a copy of its rows);
// a stored drawing equal to one of them in every column is invented. So the
// mark follows the content: deleting or correcting the last invented drawing
// drops it, restoring a copy that holds them brings it back.

#include <sqlite3.h>

#include <sstream>

#include "store/history_store.h"
#include "store/private/drawing_rows.h"
#include "store/private/store_access.h"

namespace quinova {

namespace fs = std::filesystem;
using namespace store_detail;

namespace {

// In a history marked synthetic, a missing table has a meaning of its own: every stored drawing
// counts as invented.
constexpr std::string_view kTableExists =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'InventedDrawing'";
constexpr std::string_view kOrigin = "SELECT Value FROM HistoryInfo WHERE Key = 'origin'";

// False covers a query that finds no row as well as one that fails to prepare or step.
bool has(const SqliteDatabase& db, std::string_view sql) {
  SqliteStatement stmt = db.prepare(sql);
  return stmt.valid() && stmt.step() == SQLITE_ROW;
}

// A file without a HistoryInfo table fails at prepare and so counts as not synthetic.
bool markedSynthetic(const SqliteDatabase& db) {
  SqliteStatement origin = db.prepare(kOrigin);
  return origin.valid() && origin.step() == SQLITE_ROW && origin.columnText(0) == "synthetic";
}

// "EXISTS (a stored invented drawing equal to `row` in every column)".
std::string inventedMatch(const GameProfile& profile, std::string_view row) {
  // With columns "GameDate, Ball1" and row "g" the text ends in "WHERE i.GameDate IS g.GameDate
  // AND i.Ball1 IS g.Ball1)". The caller's query must give GameData the alias passed as `row`.
  std::string match = "EXISTS (SELECT 1 FROM InventedDrawing i WHERE ";
  std::istringstream columns(DrawingRows(profile).columnList());
  std::string column;
  bool first = true;
  while (std::getline(columns, column, ',')) {
    // Splitting at the comma leaves the blank that follows it in front of each later name.
    column.erase(0, column.find_first_not_of(' '));
    // IS holds for two NULLs where = would not, so an invented drawing with a NULL column still
    // matches its copy.
    match += (first ? "" : " AND ") + std::string("i.") + column + " IS " + std::string(row) + "." + column;
    first = false;
  }
  return match + ")";
}

}  // namespace

// The origin mark alone does not settle the answer: once the table exists, a marked history with
// no matching row left gives false.
Result<bool> store_detail::inventedIn(const HistoryStore& store, const SqliteDatabase& db) {
  if (!markedSynthetic(db)) return false;
  // A sample from before the drawings were recorded: all of it is invented.
  if (!has(db, kTableExists)) return true;
  // SELECT EXISTS yields one row holding 0 or 1, so any other step result is a failure.
  SqliteStatement stmt = db.prepare("SELECT EXISTS (SELECT 1 FROM GameData g WHERE " +
                                    inventedMatch(store.profile(), "g") + ")");
  if (!stmt.valid()) return errorFor(store, stmt.prepareCode(), db, "read");
  const int rc = stmt.step();
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  return stmt.columnInt(0) != 0;
}

// Copies GameData as it stands, so it has to run before real drawings join the sample. Once the
// table exists the call changes nothing, and rows added later stay real.
Outcome store_detail::recordInventedDrawings(const HistoryStore& store, SqliteDatabase& db) {
  if (!markedSynthetic(db) || has(db, kTableExists)) return Outcome::success();
  const int rc =
      db.exec("CREATE TABLE InventedDrawing AS SELECT " + DrawingRows(store.profile()).columnList() +
              " FROM GameData; CREATE INDEX InventedByDate ON InventedDrawing (GameDate);");
  if (rc != SQLITE_OK) return errorFor(store, rc, db, "written");
  return Outcome::success();
}

StoreStatus HistoryStore::markSynthetic() const {
  // The order matters: the old table must go and the origin must be set first, because
  // recordInventedDrawings returns early when the table exists or the mark is missing.
  return change(*this, {.body = [&](SqliteDatabase& db) {
    const int rc = db.exec(
        "DROP TABLE IF EXISTS InventedDrawing;"
        "INSERT OR REPLACE INTO HistoryInfo (Key, Value) VALUES ('origin', 'synthetic')");
    if (rc != SQLITE_OK) return errorFor(*this, rc, db, "written");
    return recordInventedDrawings(*this, db);
  }});
}

StoreResult<bool> HistoryStore::holdsInventedDrawings() const {
  SqliteDatabase db;
  StoreStatus status = openChecked(*this, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  return inventedIn(*this, db);
}

StoreStatus HistoryStore::forEachRealDrawing(std::optional<Date> from, std::optional<Date> to,
                                             const std::function<void(const DrawRecord&)>& visit) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(*this, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  const StoreResult<bool> invented = inventedIn(*this, db);
  if (!invented.ok()) return invented.status();
  if (!invented.value()) return store_detail::forEachDrawing(*this, db, from, to, visit);
  // Here inventedIn answered true for want of the table, so there is no real drawing to visit.
  if (!has(db, kTableExists)) return StoreStatus::success();
  const DrawingRows rows(profile_);
  SqliteStatement stmt = db.prepare("SELECT " + rows.columnList() +
                                    " FROM GameData g WHERE GameDate >= ?1 AND GameDate <= ?2 AND NOT " +
                                    inventedMatch(profile_, "g"));
  if (!stmt.valid()) return errorFor(*this, stmt.prepareCode(), db, "read");
  // An open end becomes a text bound outside all real dates: from 2024-03-01 with no end reads as
  // >= "2024-03-01" and <= "9999-99-99".
  stmt.bind(1, from ? isoDateText(*from) : std::string("0000-00-00"));
  stmt.bind(2, to ? isoDateText(*to) : std::string("9999-99-99"));
  // One record is refilled for each row, so a visitor that keeps a drawing must copy it.
  DrawRecord record;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    rows.read(stmt, record);
    visit(record);
  }
  // On an error `visit` has already received the earlier rows; the caller must treat them as
  // incomplete.
  if (rc != SQLITE_DONE) return errorFor(*this, rc, db, "read");
  return StoreStatus::success();
}

fs::path HistoryStore::sampleAsidePath() const {
  const fs::path history = databasePath();
  const std::string stem = history.stem().string() + "-synthetic-sample";
  const std::string extension = history.extension().string();
  std::error_code ec;
  fs::path aside = folder_ / (stem + extension);
  // For "history.db" the names tried are "history-synthetic-sample.db", then
  // "history-synthetic-sample-2.db", and so on. A failed existence test reads as free and ends the
  // loop. The name is not reserved, only found unused at this moment.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = folder_ / (stem + "-" + std::to_string(n) + extension);
  return aside;
}

StoreStatus HistoryStore::setSampleAside(const fs::path& aside) const {
  return change(*this, {.body = [&](SqliteDatabase& db) {
    // The copy is taken under the write lock, so it is the sample exactly.
    const Outcome copied = copyDatabaseTo(*this, aside);
    // Returning before the DELETE keeps the sample whole when its copy could not be made.
    if (!copied)
      return Outcome::failure(ErrorKind::BackupFailed,
                              "The sample history could not be kept as \"" + aside.string() +
                                  "\", so it was left in place and nothing was imported.");
    // The inner SELECT supplies the alias g that the match needs, and rowid carries its choice to
    // the DELETE. InventedDrawing and the origin mark stay, which is how an invented drawing put
    // back later is recognised again.
    const int rc = db.exec("DELETE FROM GameData WHERE rowid IN (SELECT rowid FROM GameData g WHERE " +
                           inventedMatch(profile_, "g") + ")");
    if (rc != SQLITE_OK) return errorFor(*this, rc, db, "written");
    return Outcome::success();
  }});
}

}  // namespace quinova
