/*
 * Passes SQL on to a SqliteDatabase of its own; when opening fails it stays closed, and exec() and
 * firstValue() then report failure without touching the database.
 */
#include "store/foreign_connection.h"

#include <sqlite3.h>

#include "store/private/sqlite_database.h"

namespace quinova {

struct ForeignConnection::Connection {
  SqliteDatabase db;
};

ForeignConnection::ForeignConnection(const std::filesystem::path& file, Mode mode, int busyMs)
    : connection_(std::make_unique<Connection>()) {
  const SqliteDatabase::Mode how = mode == Mode::ReadOnly    ? SqliteDatabase::Mode::ReadOnly
                                   : mode == Mode::ReadWrite ? SqliteDatabase::Mode::ReadWrite
                                                             : SqliteDatabase::Mode::Create;
  // SQLite can leave a handle behind even when opening fails, so it is closed here; callers learn
  // of the failure from isOpen().
  if (connection_->db.open(file, how, busyMs) != SQLITE_OK) connection_->db.close();
}

// Defaulted here because unique_ptr can delete Connection only where the type is complete.
ForeignConnection::~ForeignConnection() = default;

bool ForeignConnection::isOpen() const {
  return connection_->db.isOpen();
}

bool ForeignConnection::exec(std::string_view sql) {
  return isOpen() && connection_->db.exec(sql) == SQLITE_OK;
}

std::optional<std::string> ForeignConnection::firstValue(std::string_view sql) {
  if (!isOpen()) return std::nullopt;
  SqliteStatement stmt = connection_->db.prepare(sql);
  if (!stmt.valid() || stmt.step() != SQLITE_ROW) return std::nullopt;
  // Copied because the column's text ends with the statement.
  return std::string(stmt.columnText(0));
}

void ForeignConnection::close() {
  connection_->db.close();
}

}  // namespace quinova
