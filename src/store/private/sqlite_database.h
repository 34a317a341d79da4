#pragma once
// A small owning wrapper over an SQLite connection and its statements. Values
// always go in as bound parameters. Private to the store: nothing outside
// src/store includes it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quinova {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool valid() const { return stmt_ != nullptr; }
  int prepareCode() const { return prepareCode_; }

  void bind(int index, int value);
  void bind(int index, std::string_view text);
  void bindInt64(int index, std::int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  void reset();

  int columnInt(int column) const;
  std::int64_t columnInt64(int column) const;
  std::string_view columnText(int column) const;
  bool columnIsNull(int column) const;
  int columnIndex(std::string_view name) const;  // -1 when absent

  sqlite3_stmt* handle() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepareCode_ = 0;
};

class SqliteDatabase {
 public:
  enum class Mode { ReadOnly, ReadWrite, Create };

  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(SqliteDatabase&& other) noexcept;
  SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Returns the SQLite result code; the connection waits up to busyMs for a
  // lock held by another connection.
  int open(const std::filesystem::path& file, Mode mode, int busyMs = 3000);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  int exec(std::string_view sql);
  SqliteStatement prepare(std::string_view sql) const { return SqliteStatement(db_, sql); }
  std::string errorMessage() const;
  // The engine's text for a result code, for a connection that did not open.
  static std::string codeText(int code);
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace quinova
