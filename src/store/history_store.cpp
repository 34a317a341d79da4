/*
 * Keeps one game's drawings in a SQLite file, turning SQLite result codes into statuses a user can
 * read. Reads go through openChecked, which confirms that the file belongs to the game before a
 * row is fetched. The change function is the shared write path: it takes the write lock, lets the
 * caller decline, makes the chosen backup, runs the caller's body and commits, rolling back on
 * failure. The browsing view is a separate long-lived connection, positioned by requery and
 * stepped by moveNext. A new history is built apart from this path, under a temporary name, and
 * linked into place.
 */
#include "store/history_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/path_text.h"
#include "store/private/fault_points.h"
#include "store/private/store_access.h"

namespace quinova {

namespace fs = std::filesystem;

namespace {

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a holds. The casts are needed because std::tolower is undefined for negative char values.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// firstRow binds ?1 to the date, and ?2 only when it is given an instance, so the criterion and
// the instance argument must be chosen together, as drawingOn does.
constexpr std::string_view kDateCriterion = "GameDate = ?1";
constexpr std::string_view kDateAndInstanceCriterion = "GameDate = ?1 AND Instance = ?2 COLLATE NOCASE";
// Rows of an import go in this many at a time, so memory stays flat.
constexpr std::size_t kImportBatch = 8192;

// Date order as storeInDateOrder leaves it: the midday drawing first.
std::string dateOrderBy(const GameProfile& profile) {
  // The comparison yields 0 for midday and 1 for evening, so ascending order puts midday first.
  // The rowid settles what is left in stored order.
  return profile.isDigit() ? "GameDate, (Instance = 'Evening'), rowid" : "GameDate, rowid";
}

}  // namespace

using namespace store_detail;

// Members are destroyed in reverse order, so the statement goes before the connection it was
// prepared on. Keep stmt declared after db.
struct HistoryStore::ReadView {
  SqliteDatabase db;
  SqliteStatement stmt;
};

// Nothing is opened here. The empty view exists from the start, so the view methods can use view_
// without testing it for null.
HistoryStore::HistoryStore(const GameProfile& profile, fs::path folder)
    : profile_(profile), folder_(std::move(folder)), view_(std::make_unique<ReadView>()) {}

HistoryStore::~HistoryStore() {
  closeReadView();
}

// An exact match wins over one that differs in letter case. When neither is found the exact path
// is still returned, so a caller must not take the result as proof that the file exists.
fs::path HistoryStore::databasePath() const {
  const fs::path exact = folder_ / profile_.databaseFile;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  // Stepped with an error code too: a folder that vanishes or turns
  // unreadable midway ends the search instead of throwing.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (sameNameIgnoringCase(name, profile_.databaseFile)) return it->path();
  }
  return exact;
}

// An empty path means the profile names no backup file. makeBackup skips the copy in that case,
// and changeBackupPath supplies another name.
fs::path HistoryStore::backupPath() const {
  if (profile_.backupFile.empty()) return {};
  return folder_ / profile_.backupFile;
}

// A directory under the history's name, or an error while looking, counts as no database here.
// openChecked looks for itself and reports the two cases apart.
bool HistoryStore::databaseExists() const {
  std::error_code ec;
  return fs::is_regular_file(databasePath(), ec);
}

// The game's rules are written into the table as CHECK constraints, so a bad row fails at the
// insert with SQLITE_CONSTRAINT, which errorFor reports as Rejected.
std::string HistoryStore::schemaSql() const {
  // Both ends are allowed: a column X with 1 and 49 becomes "X INTEGER NOT NULL CHECK (X BETWEEN 1
  // AND 49)".
  const auto range = [](const std::string& column, int low, int high) {
    return column + " INTEGER NOT NULL CHECK (" + column + " BETWEEN " + std::to_string(low) + " AND " +
           std::to_string(high) + ")";
  };
  // The pattern fixes the shape and the date() comparison rejects days that do not exist.
  // '2023-02-30' passes the pattern, but date() turns it into '2023-03-02', which differs, so the
  // row is refused. The fixed shape is also what lets dates be compared as text elsewhere.
  std::string sql =
      "CREATE TABLE GameData (\n"
      "  GameDate TEXT NOT NULL CHECK (GameDate GLOB "
      "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]' AND date(GameDate) = GameDate)";
  if (profile_.isDigit()) {
    // Text keeps leading zeros. With four balls "0734" passes, while "734" fails the length test
    // and "07a4" fails the digit test.
    sql += ",\n  StrNum TEXT NOT NULL CHECK (length(StrNum) = " + std::to_string(profile_.ballCount) +
           " AND StrNum NOT GLOB '*[^0-9]*')";
    sql += ",\n  Instance TEXT NOT NULL CHECK (Instance IN ('MidDay', 'Evening'))";
  }
  for (int c = 1; c <= profile_.ballCount; ++c)
    sql += ",\n  " + range(ballColumn(c), profile_.lowNumber, profile_.highNumber);
  if (profile_.extraBall == ExtraBall::BonusFromSameDrum)
    sql += ",\n  " + range(profile_.extraBallColumn, profile_.extraLow, profile_.extraHigh);
  if (profile_.extraBall == ExtraBall::SeparateDrum)
    sql += ",\n  " + range(profile_.extraBallColumn, profile_.extraLow, profile_.extraHigh);
  if (profile_.isLotto()) {
    // The numbers of one drawing are distinct; a bonus from the same drum too.
    const int distinct = profile_.storedBallCount();
    // Each pair is compared once, with a below b. Three numbers give 1-2, 1-3 and 2-3, and six
    // give 15 comparisons.
    std::string pairs;
    for (int a = 1; a <= distinct; ++a)
      for (int b = a + 1; b <= distinct; ++b)
        pairs += (pairs.empty() ? "" : " AND ") + ballColumn(a) + " <> " + ballColumn(b);
    sql += ",\n  CHECK (" + pairs + ")";
  } else {
    // The straight number and the digit columns hold the same fact twice, and this check keeps
    // them equal: "0734" needs the digits 0, 7, 3 and 4 in that order.
    std::string digits;
    for (int c = 1; c <= profile_.ballCount; ++c) digits += (digits.empty() ? "" : " || ") + ballColumn(c);
    sql += ",\n  CHECK (StrNum = " + digits + ")";
  }
  sql += "\n);\n";
  sql += "CREATE INDEX GameDataByDate ON GameData (GameDate);\n";
  // Serves drawingsWithStraight: the equality on StrNum comes first, and the matching entries then
  // already stand in date order.
  if (profile_.isDigit()) sql += "CREATE INDEX GameDataByStraight ON GameData (StrNum, GameDate);\n";
  // createEmpty stores the program name here under the key 'game', and checkHistory compares it on
  // later opens.
  sql += "CREATE TABLE HistoryInfo (Key TEXT PRIMARY KEY, Value TEXT NOT NULL);\n";
  return sql;
}

// The action is a past participle that completes "could not be ...", and the value "written" also
// changes how SQLITE_CANTOPEN is read. Call this before anything else runs on the connection,
// because the detail text is the connection's latest error.
Outcome store_detail::errorFor(const HistoryStore& store, int code, const SqliteDatabase& db,
                               std::string_view action) {
  const GameProfile& profile_ = store.profile();
  const fs::path file = store.databasePath();
  const std::string detail = db.isOpen() ? db.errorMessage() : std::string(sqlite3_errstr(code));
  // Extended result codes carry the primary code in the low byte. SQLITE_BUSY_SNAPSHOT is 517, and
  // 517 & 0xff is 5, which is SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreStatus::failure(StoreErrorKind::Locked,
                                  "The history file " + quoted(file) +
                                      " is in use by another program and could not be " +
                                      std::string(action) + ". Close the other program and try again.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return StoreStatus::failure(
          StoreErrorKind::ReadOnly,
          "The history file " + quoted(file) + " cannot be written: the file or its folder is read-only.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return StoreStatus::failure(StoreErrorKind::NotHistory,
                                  "The file " + quoted(file) + " is not a " + profile_.appTitle +
                                      " history database, or it is damaged (" + detail + ").");
    // During a write this can mean that SQLite could not create its journal beside the database,
    // so the folder is reported. For other actions the case falls through to the general Io
    // failure below.
    case SQLITE_CANTOPEN:
      if (action == "written")
        return StoreStatus::failure(StoreErrorKind::ReadOnly,
                                    "The history file " + quoted(file) +
                                        " cannot be written: its folder is read-only (" + detail + ").");
      break;
    case SQLITE_CONSTRAINT:
      return StoreStatus::failure(StoreErrorKind::Rejected, "The drawing was not stored in " + quoted(file) +
                                                                ": it breaks the rules of the game (" +
                                                                detail + ").");
    default:
      break;
  }
  return StoreStatus::failure(StoreErrorKind::Io, "The history file " + quoted(file) + " could not be " +
                                                      std::string(action) + " (" + detail + ").");
}

namespace {

void rollBackInterruptedWrite(const fs::path& file) {
  // A program killed in the middle of an append leaves a hot journal, and only
  // a writing connection may roll it back: a read-only handle would call the
  // file read-only until the next append. A short writing connection that
  // reads the schema rolls the journal back first. A journal that belongs to
  // a live writer is not hot, and the read leaves it alone.
  fs::path journal = file;
  // SQLite names a rollback journal after the database file with this suffix, so the suffix is
  // added to the full name, extension included.
  journal += "-journal";
  std::error_code ec;
  // No journal, an empty one or one whose size cannot be read ends the attempt here, which spares
  // ordinary reads a writing connection.
  if (!fs::is_regular_file(journal, ec) || fs::file_size(journal, ec) == 0 || ec) return;
  SqliteDatabase db;
  if (db.open(file, SqliteDatabase::Mode::ReadWrite) != SQLITE_OK) return;
  // The result is ignored, as is a failed open above: openChecked goes on to open the file itself
  // and reports what it meets.
  db.exec("SELECT count(*) FROM sqlite_master");
}

Outcome checkHistory(const HistoryStore& store, SqliteDatabase& db, std::string_view action) {
  // Preparing the read statement proves the file is SQLite and has every
  // column this game needs; the game tag rules out another game's file.
  const GameProfile& profile = store.profile();
  // LIMIT 0 fetches no rows; compiling the statement is enough to resolve the table and column
  // names.
  SqliteStatement probe =
      db.prepare("SELECT " + DrawingRows(profile).columnList() + " FROM GameData LIMIT 0");
  if (!probe.valid()) {
    const int code = probe.prepareCode();
    // A missing table or column gives the plain SQLITE_ERROR, which here means a database of some
    // other kind. Locks, damage and files that are not SQLite have codes of their own and go to
    // errorFor.
    if ((code & 0xff) == SQLITE_ERROR)
      return Outcome::failure(ErrorKind::NotHistory, "The file " + quoted(store.databasePath()) +
                                                         " is not a " + profile.appTitle +
                                                         " history database (" + db.errorMessage() + ").");
    return errorFor(store, code, db, action);
  }
  SqliteStatement tag = db.prepare("SELECT Value FROM HistoryInfo WHERE Key = ?1");
  // A file without the tag, or without the HistoryInfo table, is accepted on its columns alone. A
  // tag that is present must match.
  if (tag.valid()) {
    tag.bind(1, std::string_view("game"));
    if (tag.step() == SQLITE_ROW && tag.columnText(0) != profile.programName)
      return Outcome::failure(ErrorKind::NotHistory,
                              "The file " + quoted(store.databasePath()) + " holds the history of " +
                                  std::string(tag.columnText(0)) + ", not of " + profile.programName + ".");
  }
  return Outcome::success();
}

// There are three results: a failure, success with an empty optional when no row matches, or
// success with the row. If several rows match, the earliest stored is returned.
Result<std::optional<DrawRecord>> firstRow(const HistoryStore& store, const SqliteDatabase& db,
                                           std::string_view where, Date date, std::string_view instance) {
  // rowid order: the first row that meets the criterion in stored order.
  const DrawingRows rows(store.profile());
  SqliteStatement stmt = db.prepare("SELECT " + rows.columnList() + " FROM GameData WHERE " +
                                    std::string(where) + " ORDER BY rowid LIMIT 1");
  if (!stmt.valid()) return errorFor(store, stmt.prepareCode(), db, "read");
  stmt.bind(1, isoDateText(date));
  if (!instance.empty()) stmt.bind(2, instance);
  const int rc = stmt.step();
  if (rc == SQLITE_DONE) return std::optional<DrawRecord>{};
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  DrawRecord record;
  rows.read(stmt, record);
  return std::optional<DrawRecord>{record};
}

}  // namespace

// A consistent copy of the history to `target` (temporary name, then rename).
Outcome store_detail::copyDatabaseTo(const HistoryStore& store, const fs::path& target) {
  // The copy grows under this name, so an earlier good copy at the target stays untouched until
  // the final rename replaces it.
  fs::path temporary = target;
  temporary += ".partial";
  const auto failed = [&](const std::string& reason) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Outcome::failure(ErrorKind::BackupFailed, "The backup copy " + quoted(target) + " of " +
                                                         quoted(store.databasePath()) +
                                                         " could not be written (" + reason + ").");
  };

  // A second connection is used even when change calls this while holding the write lock. SQLite
  // still admits readers while the writer has not started to commit, and this reader sees the last
  // committed state.
  SqliteDatabase source;
  Outcome status = openChecked(store, source, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  std::error_code ec;
  fs::remove(temporary, ec);
  SqliteDatabase copy;
  // A copy cut short by a killed program may have left its journal behind.
  fs::path temporaryJournal = temporary;
  temporaryJournal += "-journal";
  fs::remove(temporaryJournal, ec);
  int rc = copy.open(temporary, SqliteDatabase::Mode::Create);
  if (rc != SQLITE_OK) return failed(sqlite3_errstr(rc));
  // When this returns null, SQLite leaves the error on the destination connection, which is why
  // the message is taken from copy.
  sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
  if (!backup) return failed(copy.errorMessage());
  // The source is read under one lock to the end, so the copy is consistent.
  // Another program's lock is waited for about as long as the busy timeout,
  // not for ever.
  int busyRetries = 60;
  do {
    // The argument -1 asks for the remaining pages in one step, so the source is not released
    // between parts of the copy.
    rc = sqlite3_backup_step(backup, -1);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
      // The first 60 busy results are each followed by a 50 ms pause, 3 seconds in total, and the
      // 61st ends the loop with the busy code still in rc.
      if (--busyRetries < 0) break;
      sqlite3_sleep(50);
    }
  } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
  // Finish must run after a failed step too, since it frees the backup object. It can report an
  // error of its own, so both codes are checked, and the step's failure takes precedence in the
  // message.
  const int finish = sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE || finish != SQLITE_OK)
    return failed(sqlite3_errstr(rc == SQLITE_DONE ? finish : rc));
  // The connection is closed before the rename so that no open handle still works on the file
  // under its temporary name.
  copy.close();
  fs::rename(temporary, target, ec);
  if (ec) return failed(ec.message());
  return Outcome::success();
}

Outcome store_detail::openChecked(const HistoryStore& store, SqliteDatabase& db, SqliteDatabase::Mode mode,
                                  std::string_view action) {
  const fs::path file = store.databasePath();
  std::error_code ec;
  // Tested before SQLite is involved, so that an absent file gets the kind Missing instead of a
  // general open error.
  if (!fs::exists(file, ec))
    return Outcome::failure(
        ErrorKind::Missing,
        "The history file " + quoted(file) + " was not found in the folder " + quoted(store.folder()) + ".");
  if (!fs::is_regular_file(file, ec))
    return Outcome::failure(ErrorKind::NotHistory,
                            "The history file " + quoted(file) + " is not a regular file.");
  // A writing connection needs no such help: it rolls a hot journal back itself on its first read.
  if (mode == SqliteDatabase::Mode::ReadOnly) rollBackInterruptedWrite(file);
  const int rc = db.open(file, mode);
  if (rc != SQLITE_OK) return errorFor(store, rc, db, "opened");
  Outcome status = checkHistory(store, db, action);
  // A refused file is not left open, so a caller that gets a failure from the check holds no
  // connection to it.
  if (!status) db.close();
  return status;
}

Outcome store_detail::openForWriting(const HistoryStore& store, SqliteDatabase& db) {
  // A lock met here keeps a drawing from being written, and says so.
  Outcome status = openChecked(store, db, SqliteDatabase::Mode::ReadWrite, "written");
  if (!status) return status;
  // SQLite opens a write-protected file for reading without a word; refused
  // here, before a backup or anything else is touched.
  if (sqlite3_db_readonly(db.handle(), "main") == 1) {
    // No SQLite call has failed at this point, so the code passed to errorFor is chosen by hand to
    // get the read-only message.
    db.close();
    return errorFor(store, SQLITE_READONLY, db, "written");
  }
  return status;
}

Outcome store_detail::change(const HistoryStore& store, const ChangeSteps& steps) {
  SqliteDatabase db;
  Outcome status = openForWriting(store, db);
  if (!status) return status;
  // The write lock is taken before the backup, so the copy is exactly the
  // history as it stood just before this change.
  int rc = db.exec("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return errorFor(store, rc, db, "written");
  // The outcome is a finished value by the time ROLLBACK runs, so its text still describes the
  // original error and not the rollback.
  const auto rollBack = [&](Outcome outcome) {
    db.exec("ROLLBACK");
    return outcome;
  };
  // A failure here is returned as it is, whereas false ends the change as a success with nothing
  // written. A caller that must tell this from a real change has to record it itself, as appendNew
  // does.
  if (steps.proceed) {
    const Result<bool> go = steps.proceed(db);
    if (!go.ok()) return rollBack(go.status());
    if (!go.value()) return rollBack(Outcome::success());
  }
  // The backup has to precede the first write, and if it fails the change is abandoned. AsAppend
  // makes no copy when the profile names no backup file; Always and BeforeRestore do not depend on
  // that setting.
  switch (steps.backup) {
    case ChangeBackup::None:
      break;
    case ChangeBackup::AsAppend:
      status = store.makeBackup();
      break;
    case ChangeBackup::Always:
      status = copyDatabaseTo(store, store.changeBackupPath());
      break;
    case ChangeBackup::BeforeRestore:
      status = copyDatabaseTo(store, store.beforeRestorePath());
      break;
  }
  if (!status) return rollBack(status);
  // A sample written before its drawings were recorded one by one: every
  // drawing in it is invented until this first change.
  status = recordInventedDrawings(store, db);
  if (!status) return rollBack(status);
  if (steps.body) {
    status = steps.body(db);
    if (!status) return rollBack(status);
  }
  // The reordering belongs to the same transaction as the body, so other readers do not see the
  // new rows out of place.
  if (steps.dateOrder) {
    status = storeInDateOrder(store, db);
    if (!status) return rollBack(status);
  }
  // COMMIT can still fail, for instance while another program is reading. SQLite may then leave
  // the transaction open, so it is rolled back explicitly.
  rc = db.exec("COMMIT");
  if (rc != SQLITE_OK) return rollBack(errorFor(store, rc, db, "written"));
  return Outcome::success();
}

// Opens no transaction of its own. When a record fails, the ones before it are already inserted,
// and it is the caller's rollback that removes them.
Outcome store_detail::insert(const HistoryStore& store, SqliteDatabase& db,
                             std::span<const DrawRecord> records) {
  const DrawingRows rows(store.profile());
  SqliteStatement insert = db.prepare(rows.insertSql());
  if (!insert.valid()) return errorFor(store, insert.prepareCode(), db, "written");
  for (const DrawRecord& record : records) {
    rows.bind(insert, record);
    const int rc = insert.step();
    // A stepped statement must be reset before it can take new values, so this comes before the
    // result is examined.
    insert.reset();
    if (rc != SQLITE_DONE) return errorFor(store, rc, db, "written");
  }
  return Outcome::success();
}

// Must run inside a transaction, since the table is empty for a moment between the DELETE and the
// INSERT.
Outcome store_detail::storeInDateOrder(const HistoryStore& store, SqliteDatabase& db) {
  // Rows come back in the order they were stored; after the rewrite that is
  // date order, midday before evening on a date.
  const std::string order = dateOrderBy(store.profile());
  // The temporary table numbers its rows in the sorted order. Once GameData has been emptied its
  // rowids start again at 1, so inserting in that order makes rowid order and date order the same.
  const std::string sql = "CREATE TEMP TABLE DateOrdered AS SELECT * FROM GameData ORDER BY " + order +
                          ";"
                          "DELETE FROM GameData;"
                          "INSERT INTO GameData SELECT * FROM temp.DateOrdered ORDER BY rowid;"
                          "DROP TABLE temp.DateOrdered;";
  const int rc = db.exec(sql);
  if (rc != SQLITE_OK) return errorFor(store, rc, db, "written");
  return Outcome::success();
}

// The visitor runs while the statement is still open. If a later step fails, it has already seen
// the rows before the failure, so the returned status must be checked before the collected result
// is used.
Outcome store_detail::forEachDrawing(const HistoryStore& store, const SqliteDatabase& db,
                                     std::optional<Date> from, std::optional<Date> to,
                                     const std::function<void(const DrawRecord&)>& visit) {
  const DrawingRows rows(store.profile());
  SqliteStatement stmt = db.prepare("SELECT " + rows.columnList() +
                                    " FROM GameData WHERE GameDate >= ?1 AND GameDate <= ?2 ORDER BY " +
                                    dateOrderBy(store.profile()));
  if (!stmt.valid()) return errorFor(store, stmt.prepareCode(), db, "read");
  // ISO dates sort as text in calendar order, and these two strings lie outside the dates the
  // schema accepts. An open end can therefore use the same statement.
  stmt.bind(1, from ? isoDateText(*from) : std::string("0000-00-00"));
  stmt.bind(2, to ? isoDateText(*to) : std::string("9999-99-99"));
  // One record is reused for the rows, so a visitor must copy what it wants to keep.
  DrawRecord record;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    rows.read(stmt, record);
    visit(record);
  }
  if (rc != SQLITE_DONE) return errorFor(store, rc, db, "read");
  return Outcome::success();
}

// Tells whether rows added at the end leave the table in date order. Only the first new drawing is
// compared, so the caller must pass the earliest of its batch.
Result<bool> store_detail::appendKeepsDateOrder(const HistoryStore& store, const SqliteDatabase& db,
                                                const DrawRecord& first) {
  // One pass in stored order: every row not before the one stored before it.
  const bool digit = store.profile().isDigit();
  // For digit games a 0 or 1 follows the date: midday on 2024-05-01 becomes "2024-05-010" and the
  // evening "2024-05-011". The keys have equal length, so comparing them as text gives the time
  // order.
  const std::string key = digit ? "GameDate || (Instance = 'Evening')" : "GameDate";
  // The first row has no predecessor, so lag gives NULL, and a comparison with NULL does not pass
  // the WHERE clause. A count of 0 means that the stored rows are in order.
  SqliteStatement order = db.prepare("SELECT count(*) FROM (SELECT " + key + " AS k, lag(" + key +
                                     ") OVER (ORDER BY rowid) AS previous FROM GameData) WHERE previous > k");
  if (!order.valid()) return errorFor(store, order.prepareCode(), db, "read");
  int rc = order.step();
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  if (order.columnInt(0) != 0) return false;
  SqliteStatement last = db.prepare("SELECT " + key + " FROM GameData ORDER BY rowid DESC LIMIT 1");
  if (!last.valid()) return errorFor(store, last.prepareCode(), db, "read");
  rc = last.step();
  // An empty table accepts any first drawing.
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  const std::string firstKey =
      isoDateText(first.gameDate) + (digit ? (isEveningInstance(first.instance) ? "1" : "0") : "");
  // The comparison is strict. After "2024-05-011", a first key of "2024-05-020" keeps the order,
  // while an equal key gives false and makes the import sort the table.
  return std::string(last.columnText(0)) < firstKey;
}

// Lotto games ignore the instance. A digit game asked without one gets whichever drawing of that
// date was stored first.
Result<std::optional<DrawRecord>> store_detail::drawingOn(const HistoryStore& store, const SqliteDatabase& db,
                                                          Date date, std::string_view instance) {
  if (store.profile().isDigit() && !instance.empty())
    return firstRow(store, db, kDateAndInstanceCriterion, date, instance);
  return firstRow(store, db, kDateCriterion, date, {});
}

// --- HistoryStore ---

StoreStatus HistoryStore::createEmpty() {
  // A new file gets the profile's exact spelling, while the existence test below also finds a file
  // whose name differs only in letter case.
  const fs::path file = folder_ / profile_.databaseFile;
  std::error_code ec;
  const auto exists = [&] {
    return StoreStatus::failure(StoreErrorKind::Exists,
                                "The history file " + quoted(databasePath()) + " already exists.");
  };
  const auto cannotCreate = [&](const std::string& detail) {
    return StoreStatus::failure(StoreErrorKind::ReadOnly, "A new history file " + quoted(file) +
                                                              " could not be created (" + detail + ").");
  };
  if (databaseExists()) return exists();
  // The history is made whole under a name of its own in the same folder and
  // then linked into place, which fails when another program made the file
  // first. A kill at any step leaves either no history or a whole one, never
  // an empty file that every later start would refuse.
  std::string pattern = (folder_ / ("." + profile_.databaseFile + ".new-XXXXXX")).string();
  // mkstemp replaces the X characters inside the string, so pattern holds the real name
  // afterwards. The descriptor is closed because SQLite opens the file by path.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return cannotCreate(std::strerror(errno));
  ::close(fd);
  const fs::path temporary = pattern;
  fs::path temporaryJournal = temporary;
  temporaryJournal += "-journal";
  store_faults::reach(store_faults::CreationStep::FileMade);
  // The connection is closed before the files are removed. The detail is passed in as text, so it
  // outlasts the connection it came from.
  const auto failed = [&](SqliteDatabase& db, const std::string& detail) {
    db.close();
    fs::remove(temporary, ec);
    fs::remove(temporaryJournal, ec);
    return StoreStatus::failure(
        StoreErrorKind::Io, "A new history file " + quoted(file) + " could not be created (" + detail + ").");
  };
  SqliteDatabase db;
  int rc = db.open(temporary, SqliteDatabase::Mode::ReadWrite);
  if (rc != SQLITE_OK) return failed(db, sqlite3_errstr(rc));
  // The tables and the game tag are committed together, so the file cannot end up with tables but
  // no tag.
  rc = db.exec("BEGIN IMMEDIATE;" + schemaSql());
  if (rc == SQLITE_OK) {
    SqliteStatement tag = db.prepare("INSERT INTO HistoryInfo (Key, Value) VALUES ('game', ?1)");
    tag.bind(1, profile_.programName);
    rc = tag.step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
  }
  if (rc == SQLITE_OK) rc = db.exec("COMMIT");
  if (rc != SQLITE_OK) return failed(db, db.errorMessage());
  db.close();
  // mkstemp creates the file readable and writable by its owner alone; this lets other users read
  // the finished history.
  if (::chmod(temporary.c_str(), 0644) != 0) return failed(db, std::strerror(errno));
  store_faults::reach(store_faults::CreationStep::SchemaWritten);
  // A rename would silently replace a file made in the meantime, whereas link fails with EEXIST.
  // This, and not the earlier test, decides who created the history.
  if (::link(temporary.c_str(), file.c_str()) != 0) {
    // Saved at once, because removing the temporary file may change errno.
    const int error = errno;
    fs::remove(temporary, ec);
    if (error == EEXIST) return exists();
    return cannotCreate(std::strerror(error));
  }
  // Both names now refer to the same file, so dropping the temporary one leaves the history in
  // place.
  fs::remove(temporary, ec);
  return StoreStatus::success();
}

// Prepares the query without stepping it, so no drawing is current yet; requery moves to the first
// one.
StoreStatus HistoryStore::openReadView() {
  closeReadView();
  StoreStatus status = openChecked(
      *this, view_->db,
      profile_.readViewReadOnly ? SqliteDatabase::Mode::ReadOnly : SqliteDatabase::Mode::ReadWrite);
  if (!status) return status;
  view_->stmt = view_->db.prepare("SELECT " + DrawingRows(profile_).columnList() + " FROM GameData");
  if (!view_->stmt.valid()) {
    status = errorFor(*this, view_->stmt.prepareCode(), view_->db, "read");
    // Closed only after the status is built, because errorFor reads its message from this
    // connection.
    closeReadView();
    return status;
  }
  const Result<bool> invented = inventedIn(*this, view_->db);
  // If this cannot be determined, the history counts as not synthetic and the view stays usable.
  synthetic_ = invented.ok() && invented.value();
  return status;
}

// The statement is released before its connection is closed, as SQLite requires for a clean close.
// Setting atEnd_ turns moveNext into a no-op until the next requery.
void HistoryStore::closeReadView() {
  view_->stmt = SqliteStatement();
  view_->db.close();
  atEnd_ = true;
}

bool HistoryStore::readViewOpen() const {
  return view_->db.isOpen();
}

// Starts the walk again from the first row, opening the view if needed. An empty history is a
// success with atEnd_ set, so callers must look at both.
StoreStatus HistoryStore::requery() {
  walkStatus_ = StoreStatus::success();
  if (!readViewOpen()) {
    StoreStatus status = openReadView();
    if (!status) {
      walkStatus_ = status;
      atEnd_ = true;
      return status;
    }
  }
  view_->stmt.reset();
  // Must be cleared before moveNext, which returns at once while it is set. moveNext returns
  // nothing, so its failure reaches the caller through walkStatus_.
  atEnd_ = false;
  moveNext();
  return walkStatus_;
}

void HistoryStore::moveNext() {
  if (atEnd_) return;
  const int rc = view_->stmt.step();
  if (rc == SQLITE_ROW) {
    DrawingRows(profile_).read(view_->stmt, current_);
    return;
  }
  // current_ keeps the last row read. A failed step also ends the walk, and walkStatus_ is what
  // tells it from a normal end.
  atEnd_ = true;
  // Resetting at the end releases the read lock, so appends are not held up
  // by an idle read view.
  view_->stmt.reset();
  if (rc != SQLITE_DONE) walkStatus_ = errorFor(*this, rc, view_->db, "read");
}

// Uses a connection of its own, so the position of the browsing view is not disturbed. Success
// with an empty optional means that no such drawing is stored.
StoreResult<std::optional<DrawRecord>> HistoryStore::findDrawing(Date date, std::string_view instance) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(*this, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  return drawingOn(*this, db, date, instance);
}

StoreResult<bool> HistoryStore::hasDrawing(Date date, std::string_view instance) const {
  auto found = findDrawing(date, instance);
  if (!found.ok()) return found.status();
  return found.value().has_value();
}

StoreStatus HistoryStore::forEachDrawing(std::optional<Date> from, std::optional<Date> to,
                                         const std::function<void(const DrawRecord&)>& visit) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(*this, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  return store_detail::forEachDrawing(*this, db, from, to, visit);
}

// Meant for digit games: the schema gives lotto tables no StrNum column, so there the prepare
// fails and a read failure comes back. The match is on text, so "734" does not find "0734".
StoreResult<std::vector<DrawRecord>> HistoryStore::drawingsWithStraight(std::string_view straight) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(*this, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  const DrawingRows rows(profile_);
  SqliteStatement stmt =
      db.prepare("SELECT " + rows.columnList() + " FROM GameData WHERE StrNum = ?1 ORDER BY GameDate, rowid");
  if (!stmt.valid()) return errorFor(*this, stmt.prepareCode(), db, "read");
  stmt.bind(1, straight);
  std::vector<DrawRecord> found;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    DrawRecord record;
    rows.read(stmt, record);
    found.push_back(std::move(record));
  }
  if (rc != SQLITE_DONE) return errorFor(*this, rc, db, "read");
  return found;
}

// Success does not prove that a copy exists, because a profile without a backup file passes here
// with nothing done. Changes that must have a copy use changeBackupPath instead.
StoreStatus HistoryStore::makeBackup() const {
  if (profile_.backupFile.empty()) return StoreStatus::success();
  return copyDatabaseTo(*this, backupPath());
}

// Without a configured backup name, the copy sits beside the database with its extension replaced
// by .bak.
fs::path HistoryStore::changeBackupPath() const {
  if (!profile_.backupFile.empty()) return backupPath();
  return fs::path(databasePath()).replace_extension(".bak");
}

// The suffix follows the whole file name instead of replacing the extension, so this copy does not
// collide with the .bak one.
fs::path HistoryStore::beforeRestorePath() const {
  fs::path path = databasePath();
  path += ".before-restore";
  return path;
}

// Neither looks for a drawing already stored on that date nor reorders the table; the row is
// stored last. appendNew is the variant that checks.
StoreStatus HistoryStore::append(const DrawRecord& record) const {
  return change(*this, {.backup = ChangeBackup::AsAppend, .body = [&](SqliteDatabase& db) {
                          return insert(*this, db, {&record, 1});
                        }});
}

// Success with an empty optional means the drawing was written. Success with a value means nothing
// was written, and the value is the drawing already there.
StoreResult<std::optional<DrawRecord>> HistoryStore::appendNew(const DrawRecord& record) const {
  std::optional<DrawRecord> stored;
  const StoreStatus status = change(
      *this, {.backup = ChangeBackup::AsAppend,
              // Looked for under the write lock: what is found here is what
              // the append would have doubled.
              .proceed = [&](SqliteDatabase& db) -> Result<bool> {
                auto found = drawingOn(*this, db, record.gameDate, profile_.isDigit() ? record.instance : "");
                if (!found.ok()) return found.status();
                stored = found.value();
                return !stored.has_value();
              },
              .body =
                  [&](SqliteDatabase& db) {
                    return insert(*this, db, {&record, 1});
                  }});
  if (!status) return status;
  return stored;
}

// Makes no backup, but is still one transaction: if one record is refused, none of the batch is
// kept.
StoreStatus HistoryStore::appendBatch(std::span<const DrawRecord> records) const {
  return change(*this, {.backup = ChangeBackup::None,
                        .body = [&](SqliteDatabase& db) { return insert(*this, db, records); }});
}

// The drawings must come in date order, because the first and last set the range searched for
// duplicates and the first alone decides whether the table needs sorting.
StoreStatus HistoryStore::importDrawings(std::span<const CompactDrawing> drawings,
                                         const ImportProgress& progress) {
  // Returns before createEmpty, so an empty import does not leave a new history file behind.
  if (drawings.empty()) return StoreStatus::success();
  if (!databaseExists()) {
    const StoreStatus created = createEmpty();
    // Another program may have made it in the meantime; then it is used.
    if (!created && created.kind != ErrorKind::Exists) return created;
  }
  const auto total = static_cast<std::int64_t>(drawings.size());
  // Set by proceed and read by body, which works because change runs them in that order. The
  // dateOrder step cannot be used here, as the answer is known only once the lock is held.
  bool inOrder = true;
  return change(*this, {.backup = ChangeBackup::Always,
                        // Under the write lock: a drawing stored since the import was checked
                        // would be doubled; the import is refused instead.
                        .proceed = [&](SqliteDatabase& db) -> Result<bool> {
                          std::vector<std::int64_t> storedKeys;
                          const Date first{std::chrono::days{drawings.front().day}};
                          const Date last{std::chrono::days{drawings.back().day}};
                          Outcome status = store_detail::forEachDrawing(
                              *this, db, first, last, [&](const DrawRecord& record) {
                                storedKeys.push_back(compactDrawing(profile_, record).key());
                              });
                          if (!status) return status;
                          // Rows arrive in date order, which need not be the order of their keys,
                          // and binary_search needs them sorted by key.
                          std::sort(storedKeys.begin(), storedKeys.end());
                          for (const CompactDrawing& d : drawings)
                            if (std::binary_search(storedKeys.begin(), storedKeys.end(), d.key()))
                              return Outcome::failure(ErrorKind::Conflict,
                                                      "The history file " + quoted(databasePath()) +
                                                          " changed while the import was being checked.");
                          const Result<bool> keeps =
                              appendKeepsDateOrder(*this, db, expandDrawing(profile_, drawings.front()));
                          if (!keeps.ok()) return keeps.status();
                          inOrder = keeps.value();
                          return true;
                        },
                        .body = [&](SqliteDatabase& db) -> Outcome {
                          std::vector<DrawRecord> batch;
                          batch.reserve(kImportBatch);
                          // With 20000 drawings the batches hold 8192, 8192 and 3616, and progress
                          // reports 8192, 16384 and 20000.
                          for (std::size_t i = 0; i < drawings.size(); i += kImportBatch) {
                            batch.clear();
                            for (std::size_t k = i; k < std::min(drawings.size(), i + kImportBatch); ++k)
                              batch.push_back(expandDrawing(profile_, drawings[k]));
                            const Outcome status = insert(*this, db, batch);
                            if (!status) return status;
                            // Progress counts rows inserted in the open transaction. Even at the
                            // full total, a failed sort or commit can still undo them.
                            if (progress) progress(static_cast<std::int64_t>(i + batch.size()), total);
                          }
                          // Rows older than the last stored one: the whole table goes into date order.
                          if (!inOrder) return storeInDateOrder(*this, db);
                          return Outcome::success();
                        }});
}

}  // namespace quinova
