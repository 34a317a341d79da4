#pragma once
// The one mapping between a drawing and the columns of GameData: every
// SELECT, INSERT and match on a drawing's content takes the columns in this
// order (GameDate, Ball1.., the separate extra ball, StrNum, Instance).

#include <string>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"
#include "store/private/sqlite_database.h"

namespace quinova {

class DrawingRows {
 public:
  explicit DrawingRows(const GameProfile& profile);

  int columnCount() const { return static_cast<int>(columns_.size()); }
  // "GameDate, Ball1, ..." for a SELECT.
  std::string columnList() const;
  // INSERT of one drawing, its values bound as ?1 .. ?columnCount().
  std::string insertSql() const;
  // Every column equal to a bound value, from ?first on: a drawing found by
  // its full content.
  std::string sameContent(int first) const;

  // Binds the drawing's values from index `first`; returns the next index.
  int bind(SqliteStatement& stmt, const DrawRecord& record, int first = 1) const;
  // The drawing in the first columns of a row selected with columnList(). A
  // stored NULL number reads as -1, an unreadable date as kZeroDate.
  void read(const SqliteStatement& stmt, DrawRecord& record) const;

 private:
  const GameProfile& profile_;
  std::vector<std::string> columns_;
};

}  // namespace quinova
