/*
 * Gives queries made outside the store its checked read-only opening, column list and row mapping,
 * and names the copy kept before a restore.
 */
#include "store/history_store.h"

namespace quinova {

namespace fs = std::filesystem;

fs::path HistoryStore::beforeRestorePath() const {
  fs::path path = databasePath();
  path += ".before-restore";
  return path;
}

StoreStatus HistoryStore::openForQuery(SqliteDatabase& db) const {
  return openChecked(db, SqliteDatabase::Mode::ReadOnly);
}

std::string HistoryStore::drawingColumns() const {
  return selectColumns();
}

// A digit game with three stored balls and no separate extra ball gives 1 + 3 + 0 + 2 = 6.
int HistoryStore::drawingColumnCount() const {
  return 1 + profile_.storedBallCount() + (profile_.hasSeparateExtraBall() ? 1 : 0) +
         (profile_.isDigit() ? 2 : 0);
}

void HistoryStore::readDrawing(const SqliteStatement& stmt, DrawRecord& record) const {
  readRow(stmt, record);
}

}  // namespace quinova
