/*
 * Wraps SQLite's connection and statement handles in owners that release them on destruction and
 * hand them over on a move. A caller opens the database, prepares a statement on it, binds values,
 * steps through the rows and reads columns of the current row, then resets the statement to run it
 * again. Opening, stepping and exec report failure as SQLite result codes rather than exceptions.
 */
#include "store/private/sqlite_database.h"

#include <sqlite3.h>

#include <utility>

namespace quinova {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  if (!db) {
    prepareCode_ = SQLITE_MISUSE;
    return;
  }
  prepareCode_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (prepareCode_ != SQLITE_OK) {
    // After a failed prepare stmt_ is null, and step() then answers SQLITE_MISUSE.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), prepareCode_(other.prepareCode_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    prepareCode_ = other.prepareCode_;
  }
  return *this;
}

void SqliteStatement::bind(int index, int value) {
  sqlite3_bind_int(stmt_, index, value);
}

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end before step()
  // runs.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt64(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::step() {
  return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}

void SqliteStatement::reset() {
  // Bindings survive a reset, so a parameter that is not bound again keeps its value in the next
  // run.
  if (stmt_) sqlite3_reset(stmt_);
}

int SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int(stmt_, column);
}

std::int64_t SqliteStatement::columnInt64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string_view SqliteStatement::columnText(int column) const {
  // The text is fetched before its byte count, because fetching may convert the value to UTF-8 and
  // the count must be that of the converted form. The returned view points into the statement and
  // ends with the next step or reset.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

bool SqliteStatement::columnIsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// Ignores ASCII case. The test of the character after the compared part keeps a prefix from
// matching: "date" finds "Date" but not "DateText". The result is -1 when no column fits.
int SqliteStatement::columnIndex(std::string_view name) const {
  const int count = sqlite3_column_count(stmt_);
  for (int i = 0; i < count; ++i) {
    if (sqlite3_strnicmp(sqlite3_column_name(stmt_, i), name.data(), static_cast<int>(name.size())) == 0 &&
        sqlite3_column_name(stmt_, i)[name.size()] == '\0')
      return i;
  }
  return -1;
}

SqliteDatabase::~SqliteDatabase() {
  close();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
  if (this != &other) {
    close();
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

int SqliteDatabase::open(const std::filesystem::path& file, Mode mode, int busyMs) {
  close();
  // The connection gets no mutex of its own, so two threads must not use it at the same time.
  int flags = SQLITE_OPEN_NOMUTEX;
  switch (mode) {
    case Mode::ReadOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case Mode::ReadWrite:
      flags |= SQLITE_OPEN_READWRITE;
      break;
    case Mode::Create:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
  }
  const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be released.
    close();
    return rc;
  }
  sqlite3_busy_timeout(db_, busyMs);
  // Results stay primary codes, so they can be compared directly with values such as SQLITE_BUSY.
  sqlite3_extended_result_codes(db_, 0);
  return SQLITE_OK;
}

void SqliteDatabase::close() {
  if (db_) {
    // While statements are still alive, close_v2 puts off the release until the last one is
    // finalized, so a statement may outlive this object.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

int SqliteDatabase::exec(std::string_view sql) {
  // sqlite3_exec needs a terminating NUL, which a view does not promise.
  const std::string text(sql);
  return sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteDatabase::codeText(int code) {
  return sqlite3_errstr(code);
}

std::string SqliteDatabase::errorMessage() const {
  return db_ ? sqlite3_errmsg(db_) : "no connection";
}

}  // namespace quinova
