#include "store/history_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/path_text.h"

namespace quinova {

namespace fs = std::filesystem;

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

HistoryStore::HistoryStore(const GameProfile& profile, fs::path folder)
    : profile_(profile), folder_(std::move(folder)) {}

HistoryStore::~HistoryStore() { closeReadView(); }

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

fs::path HistoryStore::backupPath() const {
  if (profile_.backupFile.empty()) return {};
  return folder_ / profile_.backupFile;
}

bool HistoryStore::databaseExists() const {
  std::error_code ec;
  return fs::is_regular_file(databasePath(), ec);
}

std::string HistoryStore::schemaSql() const {
  const auto range = [](const std::string& column, int low, int high) {
    return column + " INTEGER NOT NULL CHECK (" + column + " BETWEEN " + std::to_string(low) +
           " AND " + std::to_string(high) + ")";
  };
  std::string sql =
      "CREATE TABLE GameData (\n"
      "  GameDate TEXT NOT NULL CHECK (GameDate GLOB "
      "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]' AND date(GameDate) = GameDate)";
  if (profile_.isDigit()) {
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
    std::string pairs;
    for (int a = 1; a <= distinct; ++a)
      for (int b = a + 1; b <= distinct; ++b)
        pairs += (pairs.empty() ? "" : " AND ") + ballColumn(a) + " <> " + ballColumn(b);
    sql += ",\n  CHECK (" + pairs + ")";
  } else {
    std::string digits;
    for (int c = 1; c <= profile_.ballCount; ++c)
      digits += (digits.empty() ? "" : " || ") + ballColumn(c);
    sql += ",\n  CHECK (StrNum = " + digits + ")";
  }
  sql += "\n);\n";
  sql += "CREATE INDEX GameDataByDate ON GameData (GameDate);\n";
  if (profile_.isDigit()) sql += "CREATE INDEX GameDataByStraight ON GameData (StrNum, GameDate);\n";
  sql += "CREATE TABLE HistoryInfo (Key TEXT PRIMARY KEY, Value TEXT NOT NULL);\n";
  return sql;
}

StoreStatus HistoryStore::errorFor(int code, const SqliteDatabase& db, std::string_view action) const {
  const fs::path file = databasePath();
  const std::string detail = db.isOpen() ? db.errorMessage() : std::string(sqlite3_errstr(code));
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreStatus::failure(StoreErrorKind::Locked,
                                  "The history file " + quoted(file) +
                                      " is in use by another program and could not be " +
                                      std::string(action) + ". Close the other program and try again.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return StoreStatus::failure(StoreErrorKind::ReadOnly,
                                  "The history file " + quoted(file) +
                                      " cannot be written: the file or its folder is read-only.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return StoreStatus::failure(StoreErrorKind::NotHistory,
                                  "The file " + quoted(file) + " is not a " + profile_.appTitle +
                                      " history database, or it is damaged (" + detail + ").");
    case SQLITE_CANTOPEN:
      if (action == "written")
        return StoreStatus::failure(StoreErrorKind::ReadOnly,
                                    "The history file " + quoted(file) +
                                        " cannot be written: its folder is read-only (" + detail + ").");
      break;
    case SQLITE_CONSTRAINT:
      return StoreStatus::failure(StoreErrorKind::Io, "The drawing was not stored in " + quoted(file) +
                                                          ": it breaks the rules of the game (" +
                                                          detail + ").");
    default:
      break;
  }
  return StoreStatus::failure(StoreErrorKind::Io, "The history file " + quoted(file) + " could not be " +
                                                      std::string(action) + " (" + detail + ").");
}

StoreStatus HistoryStore::checkHistory(SqliteDatabase& db, std::string_view action) const {
  // Preparing the read statement proves the file is SQLite and has every
  // column this game needs; the game tag rules out another game's file.
  SqliteStatement probe = db.prepare("SELECT " + selectColumns() + " FROM GameData LIMIT 0");
  if (!probe.valid()) {
    const int code = probe.prepareCode();
    if ((code & 0xff) == SQLITE_ERROR)
      return StoreStatus::failure(StoreErrorKind::NotHistory,
                                  "The file " + quoted(databasePath()) + " is not a " +
                                      profile_.appTitle + " history database (" + db.errorMessage() +
                                      ").");
    return errorFor(code, db, action);
  }
  SqliteStatement tag = db.prepare("SELECT Value FROM HistoryInfo WHERE Key = ?1");
  if (tag.valid()) {
    tag.bind(1, std::string_view("game"));
    if (tag.step() == SQLITE_ROW && tag.columnText(0) != profile_.programName)
      return StoreStatus::failure(StoreErrorKind::NotHistory,
                                  "The file " + quoted(databasePath()) + " holds the history of " +
                                      std::string(tag.columnText(0)) + ", not of " +
                                      profile_.programName + ".");
  }
  return StoreStatus::success();
}

StoreStatus HistoryStore::openChecked(SqliteDatabase& db, SqliteDatabase::Mode mode,
                                      std::string_view action) const {
  const fs::path file = databasePath();
  std::error_code ec;
  if (!fs::exists(file, ec))
    return StoreStatus::failure(StoreErrorKind::Missing, "The history file " + quoted(file) +
                                                             " was not found in the folder " +
                                                             quoted(folder_) + ".");
  if (!fs::is_regular_file(file, ec))
    return StoreStatus::failure(StoreErrorKind::NotHistory,
                                "The history file " + quoted(file) + " is not a regular file.");
  if (mode == SqliteDatabase::Mode::ReadOnly) rollBackInterruptedWrite(file);
  const int rc = db.open(file, mode);
  if (rc != SQLITE_OK) return errorFor(rc, db, "opened");
  StoreStatus status = checkHistory(db, action);
  if (!status) db.close();
  return status;
}

StoreStatus HistoryStore::openForWriting(SqliteDatabase& db) const {
  // A lock met here keeps a drawing from being written, and says so.
  StoreStatus status = openChecked(db, SqliteDatabase::Mode::ReadWrite, "written");
  if (!status) return status;
  // SQLite opens a write-protected file for reading without a word; refused
  // here, before a backup or anything else is touched.
  if (sqlite3_db_readonly(db.handle(), "main") == 1) {
    db.close();
    return errorFor(SQLITE_READONLY, db, "written");
  }
  return status;
}

void HistoryStore::rollBackInterruptedWrite(const fs::path& file) const {
  // A program killed in the middle of an append leaves a hot journal, and only
  // a writing connection may roll it back: a read-only handle would call the
  // file read-only until the next append. A short writing connection that
  // reads the schema rolls the journal back first. A journal that belongs to
  // a live writer is not hot, and the read leaves it alone.
  fs::path journal = file;
  journal += "-journal";
  std::error_code ec;
  if (!fs::is_regular_file(journal, ec) || fs::file_size(journal, ec) == 0 || ec) return;
  SqliteDatabase db;
  if (db.open(file, SqliteDatabase::Mode::ReadWrite) != SQLITE_OK) return;
  db.exec("SELECT count(*) FROM sqlite_master");
}

StoreStatus HistoryStore::createEmpty() {
  const fs::path file = folder_ / profile_.databaseFile;
  std::error_code ec;
  const auto exists = [&] {
    return StoreStatus::failure(StoreErrorKind::Io, "The history file " + quoted(databasePath()) + " already exists.");
  };
  if (databaseExists()) return exists();
  // The file is made exclusively: when another program made it first, this
  // call fails and leaves that file alone. From here on the file is ours, and
  // only ours is removed on a failure.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    if (error == EEXIST) return exists();
    return StoreStatus::failure(StoreErrorKind::ReadOnly, "A new history file " + quoted(file) +
                                                              " could not be created (" +
                                                              std::strerror(error) + ").");
  }
  ::close(fd);
  const auto failed = [&](SqliteDatabase& db, const std::string& detail) {
    db.close();
    fs::remove(file, ec);
    return StoreStatus::failure(StoreErrorKind::Io, "A new history file " + quoted(file) +
                                                        " could not be created (" + detail + ").");
  };
  SqliteDatabase db;
  int rc = db.open(file, SqliteDatabase::Mode::ReadWrite);
  if (rc != SQLITE_OK) return failed(db, sqlite3_errstr(rc));
  rc = db.exec("BEGIN IMMEDIATE;" + schemaSql());
  if (rc == SQLITE_OK) {
    SqliteStatement tag = db.prepare("INSERT INTO HistoryInfo (Key, Value) VALUES ('game', ?1)");
    tag.bind(1, profile_.programName);
    rc = tag.step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
  }
  if (rc == SQLITE_OK) rc = db.exec("COMMIT");
  if (rc != SQLITE_OK) return failed(db, db.errorMessage());
  return StoreStatus::success();
}

std::string HistoryStore::selectColumns() const {
  std::string columns = "GameDate";
  for (int c = 1; c <= profile_.storedBallCount(); ++c) columns += ", " + ballColumn(c);
  if (profile_.hasSeparateExtraBall()) columns += ", " + profile_.extraBallColumn;
  if (profile_.isDigit()) columns += ", StrNum, Instance";
  return columns;
}

void HistoryStore::readRow(const SqliteStatement& stmt, DrawRecord& record) const {
  record.gameDate = parseIsoDate(stmt.columnText(0)).value_or(kZeroDate);
  const int balls = profile_.storedBallCount();
  for (int c = 1; c <= balls; ++c)
    record.setBall(c, stmt.columnIsNull(c) ? -1 : stmt.columnInt(c));
  int next = balls + 1;
  if (profile_.hasSeparateExtraBall()) {
    record.zentaraBall = stmt.columnIsNull(next) ? -1 : stmt.columnInt(next);
    ++next;
  }
  if (profile_.isDigit()) {
    record.strNum.assign(stmt.columnText(next));
    record.instance.assign(stmt.columnText(next + 1));
  }
}

StoreStatus HistoryStore::openReadView() {
  closeReadView();
  StoreStatus status = openChecked(readDb_, profile_.readViewReadOnly ? SqliteDatabase::Mode::ReadOnly
                                                                      : SqliteDatabase::Mode::ReadWrite);
  if (!status) return status;
  readStmt_ = readDb_.prepare("SELECT " + selectColumns() + " FROM GameData");
  if (!readStmt_.valid()) {
    status = errorFor(readStmt_.prepareCode(), readDb_, "read");
    closeReadView();
    return status;
  }
  SqliteStatement origin = readDb_.prepare("SELECT Value FROM HistoryInfo WHERE Key = 'origin'");
  synthetic_ = origin.valid() && origin.step() == SQLITE_ROW && origin.columnText(0) == "synthetic";
  return status;
}

void HistoryStore::closeReadView() {
  readStmt_ = SqliteStatement();
  readDb_.close();
  atEnd_ = true;
}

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
  readStmt_.reset();
  atEnd_ = false;
  moveNext();
  return walkStatus_;
}

void HistoryStore::moveNext() {
  if (atEnd_) return;
  const int rc = readStmt_.step();
  if (rc == SQLITE_ROW) {
    readRow(readStmt_, current_);
    return;
  }
  atEnd_ = true;
  // Resetting at the end releases the read lock, so appends are not held up
  // by an idle read view.
  readStmt_.reset();
  if (rc != SQLITE_DONE) walkStatus_ = errorFor(rc, readDb_, "read");
}

StoreResult<std::optional<DrawRecord>> HistoryStore::firstRow(std::string_view where, Date date,
                                                              std::string_view instance) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  return firstRowOn(db, where, date, instance);
}

StoreResult<std::optional<DrawRecord>> HistoryStore::firstRowOn(const SqliteDatabase& db,
                                                                std::string_view where, Date date,
                                                                std::string_view instance) const {
  // rowid order: the first row that meets the criterion in stored order.
  SqliteStatement stmt =
      db.prepare("SELECT " + selectColumns() + " FROM GameData WHERE " + std::string(where) + " ORDER BY rowid LIMIT 1");
  if (!stmt.valid()) return errorFor(stmt.prepareCode(), db, "read");
  stmt.bind(1, isoDateText(date));
  if (!instance.empty()) stmt.bind(2, instance);
  const int rc = stmt.step();
  if (rc == SQLITE_DONE) return std::optional<DrawRecord>{};
  if (rc != SQLITE_ROW) return errorFor(rc, db, "read");
  DrawRecord record;
  readRow(stmt, record);
  return std::optional<DrawRecord>{record};
}

namespace {
constexpr std::string_view kDateCriterion = "GameDate = ?1";
constexpr std::string_view kDateAndInstanceCriterion = "GameDate = ?1 AND Instance = ?2 COLLATE NOCASE";
}  // namespace

StoreResult<std::optional<DrawRecord>> HistoryStore::findDrawing(Date date, std::string_view instance) const {
  if (profile_.isDigit() && !instance.empty()) return firstRow(kDateAndInstanceCriterion, date, instance);
  return firstRow(kDateCriterion, date, {});
}

StoreResult<bool> HistoryStore::hasDrawing(Date date, std::string_view instance) const {
  auto found = findDrawing(date, instance);
  if (!found.ok()) return found.status();
  return found.value().has_value();
}

namespace {
// Date order as storeInDateOrder leaves it: the midday drawing first.
std::string dateOrderBy(const GameProfile& profile) {
  return profile.isDigit() ? "GameDate, (Instance = 'Evening'), rowid" : "GameDate, rowid";
}
}  // namespace

StoreStatus HistoryStore::forEachDrawing(std::optional<Date> from, std::optional<Date> to,
                                         const std::function<void(const DrawRecord&)>& visit) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  return forEachDrawingIn(db, from, to, visit);
}

StoreStatus HistoryStore::forEachDrawingIn(const SqliteDatabase& db, std::optional<Date> from,
                                           std::optional<Date> to,
                                           const std::function<void(const DrawRecord&)>& visit) const {
  SqliteStatement stmt = db.prepare("SELECT " + selectColumns() +
                                    " FROM GameData WHERE GameDate >= ?1 AND GameDate <= ?2 ORDER BY " +
                                    dateOrderBy(profile_));
  if (!stmt.valid()) return errorFor(stmt.prepareCode(), db, "read");
  stmt.bind(1, from ? isoDateText(*from) : std::string("0000-00-00"));
  stmt.bind(2, to ? isoDateText(*to) : std::string("9999-99-99"));
  DrawRecord record;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    readRow(stmt, record);
    visit(record);
  }
  if (rc != SQLITE_DONE) return errorFor(rc, db, "read");
  return StoreStatus::success();
}

StoreResult<bool> HistoryStore::appendKeepsDateOrder(const SqliteDatabase& db, const DrawRecord& first) const {
  // One pass in stored order: every row not before the one stored before it.
  const std::string key = profile_.isDigit() ? "GameDate || (Instance = 'Evening')" : "GameDate";
  SqliteStatement order = db.prepare("SELECT count(*) FROM (SELECT " + key + " AS k, lag(" + key +
                                     ") OVER (ORDER BY rowid) AS previous FROM GameData) WHERE previous > k");
  if (!order.valid()) return errorFor(order.prepareCode(), db, "read");
  int rc = order.step();
  if (rc != SQLITE_ROW) return errorFor(rc, db, "read");
  if (order.columnInt(0) != 0) return false;
  SqliteStatement last = db.prepare("SELECT " + key + " FROM GameData ORDER BY rowid DESC LIMIT 1");
  if (!last.valid()) return errorFor(last.prepareCode(), db, "read");
  rc = last.step();
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) return errorFor(rc, db, "read");
  const std::string firstKey =
      isoDateText(first.gameDate) + (profile_.isDigit() ? (isEveningInstance(first.instance) ? "1" : "0") : "");
  return std::string(last.columnText(0)) < firstKey;
}

StoreResult<std::vector<DrawRecord>> HistoryStore::drawingsWithStraight(std::string_view straight) const {
  SqliteDatabase db;
  StoreStatus status = openChecked(db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  SqliteStatement stmt =
      db.prepare("SELECT " + selectColumns() + " FROM GameData WHERE StrNum = ?1 ORDER BY GameDate, rowid");
  if (!stmt.valid()) return errorFor(stmt.prepareCode(), db, "read");
  stmt.bind(1, straight);
  std::vector<DrawRecord> rows;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    DrawRecord record;
    readRow(stmt, record);
    rows.push_back(std::move(record));
  }
  if (rc != SQLITE_DONE) return errorFor(rc, db, "read");
  return rows;
}

StoreStatus HistoryStore::makeBackup() const {
  if (profile_.backupFile.empty()) return StoreStatus::success();
  return copyDatabaseTo(backupPath());
}

fs::path HistoryStore::changeBackupPath() const {
  if (!profile_.backupFile.empty()) return backupPath();
  return fs::path(databasePath()).replace_extension(".bak");
}

StoreStatus HistoryStore::copyDatabaseTo(const fs::path& target) const {
  fs::path temporary = target;
  temporary += ".partial";
  const auto failed = [&](const std::string& reason) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return StoreStatus::failure(StoreErrorKind::BackupFailed,
                                "The backup copy " + quoted(target) + " of " + quoted(databasePath()) +
                                    " could not be written (" + reason +
                                    "). Nothing was added to the history.");
  };

  SqliteDatabase source;
  StoreStatus status = openChecked(source, SqliteDatabase::Mode::ReadOnly);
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
  sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
  if (!backup) return failed(copy.errorMessage());
  // The source is read under one lock to the end, so the copy is consistent.
  // Another program's lock is waited for about as long as the busy timeout,
  // not for ever.
  int busyRetries = 60;
  do {
    rc = sqlite3_backup_step(backup, -1);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
      if (--busyRetries < 0) break;
      sqlite3_sleep(50);
    }
  } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
  const int finish = sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE || finish != SQLITE_OK) return failed(sqlite3_errstr(rc == SQLITE_DONE ? finish : rc));
  copy.close();
  fs::rename(temporary, target, ec);
  if (ec) return failed(ec.message());
  return StoreStatus::success();
}

StoreStatus HistoryStore::prepareInsert(SqliteDatabase& db, SqliteStatement& insert) const {
  std::string columns = "GameDate";
  std::string values = "?1";
  int index = 1;
  const auto add = [&](const std::string& column) {
    columns += ", " + column;
    values += ", ?" + std::to_string(++index);
  };
  if (profile_.isDigit()) {
    add("StrNum");
    add("Instance");
  }
  for (int c = 1; c <= profile_.storedBallCount(); ++c) add(ballColumn(c));
  if (profile_.hasSeparateExtraBall()) add(profile_.extraBallColumn);
  insert = db.prepare("INSERT INTO GameData (" + columns + ") VALUES (" + values + ")");
  if (!insert.valid()) return errorFor(insert.prepareCode(), db, "written");
  return StoreStatus::success();
}

StoreStatus HistoryStore::insertInto(SqliteDatabase& db, std::span<const DrawRecord> records) const {
  SqliteStatement insert;
  StoreStatus status = prepareInsert(db, insert);
  if (!status) return status;
  for (const DrawRecord& record : records) {
    int i = 1;
    insert.bind(i++, isoDateText(record.gameDate));
    if (profile_.isDigit()) {
      insert.bind(i++, record.strNum);
      insert.bind(i++, record.instance);
    }
    for (int c = 1; c <= profile_.storedBallCount(); ++c) insert.bind(i++, record.ball(c));
    if (profile_.hasSeparateExtraBall()) insert.bind(i++, record.zentaraBall);
    const int rc = insert.step();
    insert.reset();
    if (rc != SQLITE_DONE) return errorFor(rc, db, "written");
  }
  return StoreStatus::success();
}

StoreStatus HistoryStore::storeInDateOrder(SqliteDatabase& db) const {
  // Rows come back in the order they were stored; after the rewrite that is
  // date order, midday before evening on a date.
  const std::string order = dateOrderBy(profile_);
  const std::string sql =
      "CREATE TEMP TABLE DateOrdered AS SELECT * FROM GameData ORDER BY " + order + ";"
      "DELETE FROM GameData;"
      "INSERT INTO GameData SELECT * FROM temp.DateOrdered ORDER BY rowid;"
      "DROP TABLE temp.DateOrdered;";
  const int rc = db.exec(sql);
  if (rc != SQLITE_OK) return errorFor(rc, db, "written");
  return StoreStatus::success();
}

StoreStatus HistoryStore::change(ChangeBackup backup, bool dateOrder,
                                 const std::function<StoreStatus(SqliteDatabase& db)>& body) const {
  SqliteDatabase db;
  StoreStatus status = openForWriting(db);
  if (!status) return status;
  // The write lock is taken before the backup, so the copy is exactly the
  // history as it stood just before this change.
  int rc = db.exec("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return errorFor(rc, db, "written");
  const auto rollBack = [&](StoreStatus failure) {
    db.exec("ROLLBACK");
    return failure;
  };
  if (backup == ChangeBackup::AsAppend) status = makeBackup();
  if (backup == ChangeBackup::Always) status = copyDatabaseTo(changeBackupPath());
  if (backup == ChangeBackup::BeforeRestore) status = copyDatabaseTo(beforeRestorePath());
  if (!status) return rollBack(status);
  status = body(db);
  if (!status) return rollBack(status);
  if (dateOrder) {
    status = storeInDateOrder(db);
    if (!status) return rollBack(status);
  }
  rc = db.exec("COMMIT");
  if (rc != SQLITE_OK) return rollBack(errorFor(rc, db, "written"));
  return StoreStatus::success();
}

StoreStatus HistoryStore::insertRows(SqliteDatabase& db, std::span<const DrawRecord> records,
                                     bool backupFirst, std::optional<DrawRecord>* alreadyStored) const {
  // The write lock is taken before the backup, so the copy is exactly the
  // history as it stood just before this append.
  int rc = db.exec("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return errorFor(rc, db, "written");
  if (alreadyStored) {
    // Looked for under the write lock: what is found here is what the append
    // would have doubled.
    const DrawRecord& record = records.front();
    auto found = profile_.isDigit()
                     ? firstRowOn(db, kDateAndInstanceCriterion, record.gameDate, record.instance)
                     : firstRowOn(db, kDateCriterion, record.gameDate, {});
    if (!found.ok() || found.value()) {
      db.exec("ROLLBACK");
      if (!found.ok()) return found.status();
      *alreadyStored = found.value();
      return StoreStatus::success();
    }
  }
  if (backupFirst) {
    const StoreStatus backup = makeBackup();
    if (!backup) {
      db.exec("ROLLBACK");
      return backup;
    }
  }
  StoreStatus status = insertInto(db, records);
  if (!status) {
    db.exec("ROLLBACK");
    return status;
  }
  rc = db.exec("COMMIT");
  if (rc != SQLITE_OK) {
    status = errorFor(rc, db, "written");
    db.exec("ROLLBACK");
    return status;
  }
  return StoreStatus::success();
}

StoreStatus HistoryStore::append(const DrawRecord& record) const {
  SqliteDatabase db;
  StoreStatus status = openForWriting(db);
  if (!status) return status;
  return insertRows(db, std::span<const DrawRecord>(&record, 1), true);
}

StoreResult<std::optional<DrawRecord>> HistoryStore::appendNew(const DrawRecord& record) const {
  SqliteDatabase db;
  StoreStatus status = openForWriting(db);
  if (!status) return status;
  std::optional<DrawRecord> stored;
  status = insertRows(db, std::span<const DrawRecord>(&record, 1), true, &stored);
  if (!status) return status;
  return stored;
}

StoreStatus HistoryStore::appendBatch(std::span<const DrawRecord> records) const {
  SqliteDatabase db;
  StoreStatus status = openForWriting(db);
  if (!status) return status;
  return insertRows(db, records, false);
}

StoreStatus HistoryStore::markSynthetic() const {
  SqliteDatabase db;
  StoreStatus status = openForWriting(db);
  if (!status) return status;
  const int rc = db.exec("INSERT OR REPLACE INTO HistoryInfo (Key, Value) VALUES ('origin', 'synthetic')");
  if (rc != SQLITE_OK) return errorFor(rc, db, "written");
  return StoreStatus::success();
}

}  // namespace quinova
