/*
 * Derives the column list of GameData from a game's profile and from it the SQL texts, the bound
 * values and the reading of a row. The constructor sets the order of the columns; bind() and
 * read() repeat that order by hand, so a column added in one place must be added at the same
 * position in the other two.
 */
#include "store/private/drawing_rows.h"

namespace quinova {

DrawingRows::DrawingRows(const GameProfile& profile) : profile_(profile) {
  columns_.push_back("GameDate");
  for (int c = 1; c <= profile.storedBallCount(); ++c) columns_.push_back(ballColumn(c));
  if (profile.hasSeparateExtraBall()) columns_.push_back(profile.extraBallColumn);
  if (profile.isDigit()) {
    columns_.push_back("StrNum");
    columns_.push_back("Instance");
  }
}

std::string DrawingRows::columnList() const {
  std::string list;
  for (const std::string& column : columns_) list += (list.empty() ? "" : ", ") + column;
  return list;
}

std::string DrawingRows::insertSql() const {
  std::string values;
  // Three columns give "?1, ?2, ?3", the numbers bind() fills when it starts at 1.
  for (int i = 1; i <= columnCount(); ++i) values += (i == 1 ? "?" : ", ?") + std::to_string(i);
  return "INSERT INTO GameData (" + columnList() + ") VALUES (" + values + ")";
}

std::string DrawingRows::sameContent(int first) const {
  std::string where;
  int index = first;
  for (const std::string& column : columns_)
    where += (where.empty() ? "" : " AND ") + column + " = ?" + std::to_string(index++);
  return where;
}

// Returns the first index not used, where a caller can go on with values of its own.
int DrawingRows::bind(SqliteStatement& stmt, const DrawRecord& record, int first) const {
  int i = first;
  stmt.bind(i++, isoDateText(record.gameDate));
  for (int c = 1; c <= profile_.storedBallCount(); ++c) stmt.bind(i++, record.ball(c));
  if (profile_.hasSeparateExtraBall()) stmt.bind(i++, record.zentaraBall);
  if (profile_.isDigit()) {
    stmt.bind(i++, record.strNum);
    stmt.bind(i++, record.instance);
  }
  return i;
}

void DrawingRows::read(const SqliteStatement& stmt, DrawRecord& record) const {
  // A date that cannot be parsed becomes kZeroDate; the row is still read.
  record.gameDate = parseIsoDate(stmt.columnText(0)).value_or(kZeroDate);
  const int balls = profile_.storedBallCount();
  // -1 keeps a NULL ball apart from a stored 0.
  for (int c = 1; c <= balls; ++c) record.setBall(c, stmt.columnIsNull(c) ? -1 : stmt.columnInt(c));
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

}  // namespace quinova
