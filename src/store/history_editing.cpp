/*
 * Lists, counts, corrects and deletes drawings, and compares or replaces the history with its kept
 * copies. Listing and counting open a checked read-only connection of their own, while changes go
 * through change(), which hands its callbacks the database and is told which backup to make. A
 * drawing is found again by its whole content, since callers hold a DrawRecord and no row number;
 * one that no longer matches is reported as a conflict. Restoring and undoing read the copy twice,
 * once to refuse early and once inside the change.
 */
#include "store/history_editing.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <tuple>

#include "core/path_text.h"
#include "store/private/store_access.h"

namespace quinova {

namespace fs = std::filesystem;
using namespace store_detail;

namespace {

// The WHERE clause of a filter; its values go in as ?1 .. ?4.
std::string filterClause(const GameProfile& profile, const DrawingFilter& filter) {
  // The "1" is a condition that is always true, so that each part can begin with AND and an empty
  // filter selects every row. Dates are compared as ISO text, whose alphabetical order is the
  // order of the dates; both ends belong to the range.
  std::string where = "1";
  if (filter.from) where += " AND GameDate >= ?1";
  if (filter.to) where += " AND GameDate <= ?2";
  // The single value ?3 is tested against each ball column in turn. The parentheses keep the ORs
  // together; without them a matching ball would let a row past the date limits.
  if (filter.number && profile.isLotto()) {
    std::string any;
    for (int c = 1; c <= profile.storedBallCount(); ++c)
      any += (any.empty() ? "" : " OR ") + ballColumn(c) + " = ?3";
    if (profile.hasSeparateExtraBall()) any += " OR " + profile.extraBallColumn + " = ?3";
    where += " AND (" + any + ")";
  }
  if (!filter.straight.empty() && profile.isDigit()) where += " AND StrNum = ?4";
  return where;
}

// The conditions have to mirror those of filterClause() one for one: a parameter left unbound
// counts as NULL and matches no row. The numbers are fixed, so a filter with just `to` uses ?2 and
// leaves ?1 out.
void bindFilter(SqliteStatement& stmt, const GameProfile& profile, const DrawingFilter& filter) {
  if (filter.from) stmt.bind(1, isoDateText(*filter.from));
  if (filter.to) stmt.bind(2, isoDateText(*filter.to));
  if (filter.number && profile.isLotto()) stmt.bind(3, *filter.number);
  if (!filter.straight.empty() && profile.isDigit()) stmt.bind(4, filter.straight);
}

// "1/2/2004", digit games "the Evening drawing of 1/2/2004".
std::string whichDrawing(const GameProfile& profile, const DrawRecord& record) {
  if (profile.isDigit()) return "the " + record.instance + " drawing of " + dateText(record.gameDate);
  return "the drawing of " + dateText(record.gameDate);
}

// The rowid of the first stored row holding exactly `record`; 0 when none.
StoreResult<std::int64_t> storedRowId(const HistoryStore& store, const SqliteDatabase& db,
                                      const DrawRecord& record) {
  const DrawingRows rows(store.profile());
  SqliteStatement find =
      db.prepare("SELECT rowid FROM GameData WHERE " + rows.sameContent(1) + " ORDER BY rowid LIMIT 1");
  if (!find.valid()) return errorFor(store, find.prepareCode(), db, "read");
  rows.bind(find, record);
  const int rc = find.step();
  // No row matched. 0 can say so because SQLite counts from 1 when it assigns row numbers itself.
  if (rc == SQLITE_DONE) return std::int64_t{0};
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  return find.columnInt64(0);
}

StoreStatus noLongerStored(const HistoryStore& store, const DrawRecord& record) {
  std::string which = whichDrawing(store.profile(), record);
  // Both texts of whichDrawing() begin with "the", so changing one letter fits them for the start
  // of a sentence: "The drawing of 1/2/2004 is no longer ...".
  which[0] = 'T';
  return Outcome::failure(ErrorKind::Conflict, which + " is no longer in the history file " +
                                                   quoted(store.databasePath()) +
                                                   " as shown (another program may have changed it).");
}

// A row other than `exceptRowId` that holds the date (digit games: date and
// drawing) of `record`.
StoreResult<std::optional<DrawRecord>> otherDrawingOnKey(const HistoryStore& store, const SqliteDatabase& db,
                                                         const DrawRecord& record, std::int64_t exceptRowId) {
  const GameProfile& profile = store.profile();
  const DrawingRows rows(profile);
  // The row under correction is left out; otherwise a correction that keeps the date would be
  // refused because of its own old row.
  std::string sql = "SELECT " + rows.columnList() + " FROM GameData WHERE GameDate = ?1 AND rowid <> ?2";
  // "evening" and "Evening" count as the same drawing.
  if (profile.isDigit()) sql += " AND Instance = ?3 COLLATE NOCASE";
  SqliteStatement stmt = db.prepare(sql + " ORDER BY rowid LIMIT 1");
  if (!stmt.valid()) return errorFor(store, stmt.prepareCode(), db, "read");
  stmt.bind(1, isoDateText(record.gameDate));
  stmt.bindInt64(2, exceptRowId);
  if (profile.isDigit()) stmt.bind(3, record.instance);
  const int rc = stmt.step();
  // An empty optional in a successful result means the date is free, which callers must keep apart
  // from a failed read.
  if (rc == SQLITE_DONE) return std::optional<DrawRecord>{};
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  DrawRecord found;
  rows.read(stmt, found);
  return std::optional<DrawRecord>{found};
}

// The refusal of a correction, looked for on any connection: the stored
// drawing is gone, or another drawing holds the new date.
CorrectionOutcome checkCorrectionAgainst(const HistoryStore& store, const SqliteDatabase& db,
                                         const DrawRecord& stored, const DrawRecord& corrected,
                                         std::int64_t* rowId) {
  // Three results are possible: a failed status, success with the drawing that is in the way, or
  // success with nothing, which lets the correction go ahead. `rowId` may be null and is written
  // after both lookups have succeeded.
  auto id = storedRowId(store, db, stored);
  if (!id.ok()) return {id.status(), {}};
  if (id.value() == 0) return {noLongerStored(store, stored), {}};
  auto other = otherDrawingOnKey(store, db, corrected, id.value());
  if (!other.ok()) return {other.status(), {}};
  if (rowId) *rowId = id.value();
  return {StoreStatus::success(), other.value()};
}

StoreStatus deleteRow(const HistoryStore& store, SqliteDatabase& db, std::int64_t rowId) {
  SqliteStatement remove = db.prepare("DELETE FROM GameData WHERE rowid = ?1");
  if (!remove.valid()) return errorFor(store, remove.prepareCode(), db, "written");
  remove.bindInt64(1, rowId);
  // A DELETE that matches no row ends in SQLITE_DONE too, so success does not prove that a row
  // went. Callers therefore look the number up on the same connection first.
  const int rc = remove.step();
  if (rc != SQLITE_DONE) return errorFor(store, rc, db, "written");
  return StoreStatus::success();
}

StoreStatus replaceAllRows(const HistoryStore& store, SqliteDatabase& db,
                           const std::vector<DrawRecord>& rows) {
  const int rc = db.exec("DELETE FROM GameData");
  if (rc != SQLITE_OK) return errorFor(store, rc, db, "written");
  return insert(store, db, rows);
}

// std::tie keeps references, so the record has to outlive the tuple. Comparison goes by date
// first, then by drawing.
auto keyOf(const DrawRecord& r) {
  return std::tie(r.gameDate, r.instance);
}
// Begins with the same two fields as keyOf(), so sorting by content also brings the records of one
// key together; the merge in compareHistories() rests on that.
auto contentOf(const DrawRecord& r) {
  return std::tie(r.gameDate, r.instance, r.balls, r.zentaraBall, r.strNum);
}

StoreResult<HistoryCopySummary> summarizeCopy(const HistoryStore& store, const fs::path& file) {
  // Read before the history itself, so a missing or foreign copy is what gets reported first.
  auto copy = readHistoryCopy(store, file);
  if (!copy.ok()) return copy.status();
  auto current = listDrawings(store, {});
  if (!current.ok()) return current.status();
  HistoryCopySummary summary;
  summary.file = file;
  summary.count = static_cast<std::int64_t>(copy.value().size());
  summary.currentCount = static_cast<std::int64_t>(current.value().size());
  // The copy comes in row order, which need not be date order, so both ends are searched for. An
  // empty copy leaves them as they were.
  for (const DrawRecord& r : copy.value()) {
    if (!summary.first || r.gameDate < *summary.first) summary.first = r.gameDate;
    if (!summary.last || r.gameDate > *summary.last) summary.last = r.gameDate;
  }
  // Both lists are moved away here, so the counts and dates above have to be taken before this
  // line.
  summary.difference = compareHistories(store.profile(), std::move(current.value()), std::move(copy.value()));
  return summary;
}

}  // namespace

// Newest date first. On one date of a digit game the Evening drawing leads, as its comparison
// yields 1 and the others' 0; remaining ties go to the higher rowid.
StoreResult<std::vector<DrawRecord>> listDrawings(const HistoryStore& store, const DrawingFilter& filter) {
  const GameProfile& profile = store.profile();
  SqliteDatabase db;
  Outcome status = openChecked(store, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  // "+GameDate": the matches are sorted after one pass over the table, which
  // beats visiting every row through the date index in date order.
  const std::string order = profile.isDigit() ? "+GameDate DESC, (Instance = 'Evening') DESC, rowid DESC"
                                              : "+GameDate DESC, rowid DESC";
  const DrawingRows columns(profile);
  SqliteStatement stmt = db.prepare("SELECT " + columns.columnList() + " FROM GameData WHERE " +
                                    filterClause(profile, filter) + " ORDER BY " + order);
  if (!stmt.valid()) return errorFor(store, stmt.prepareCode(), db, "read");
  bindFilter(stmt, profile, filter);
  std::vector<DrawRecord> rows;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    rows.emplace_back();
    columns.read(stmt, rows.back());
  }
  // The loop also ends on an error. SQLITE_DONE alone means the last row was seen, so a list cut
  // short is not passed off as complete.
  if (rc != SQLITE_DONE) return errorFor(store, rc, db, "read");
  return rows;
}

StoreResult<std::int64_t> countDrawings(const HistoryStore& store, const DrawingFilter& filter) {
  SqliteDatabase db;
  Outcome status = openChecked(store, db, SqliteDatabase::Mode::ReadOnly);
  if (!status) return status;
  // Uses the same filterClause() as listDrawings(), so for an unchanged file the count equals the
  // length of that list.
  SqliteStatement stmt =
      db.prepare("SELECT COUNT(*) FROM GameData WHERE " + filterClause(store.profile(), filter));
  if (!stmt.valid()) return errorFor(store, stmt.prepareCode(), db, "read");
  bindFilter(stmt, store.profile(), filter);
  const int rc = stmt.step();
  // COUNT(*) yields one row even when nothing matches, so any other result is an error.
  if (rc != SQLITE_ROW) return errorFor(store, rc, db, "read");
  return stmt.columnInt64(0);
}

CorrectionOutcome correctDrawing(const HistoryStore& store, const DrawRecord& stored,
                                 const DrawRecord& corrected) {
  // Looked at under the write lock, before the backup: a refused correction
  // does not rewrite the backup, and no other writer can slip in between.
  std::optional<DrawRecord> refusedBy;
  // Found by the check in proceed and used by body, so the row deleted is the very one that was
  // checked.
  std::int64_t rowId = 0;
  const Outcome status = change(store, {.backup = ChangeBackup::Always,
                                        .proceed = [&](SqliteDatabase& db) -> Result<bool> {
                                          CorrectionOutcome outcome =
                                              checkCorrectionAgainst(store, db, stored, corrected, &rowId);
                                          if (!outcome.status) return outcome.status;
                                          refusedBy = outcome.alreadyStored;
                                          // A taken date is no error: false calls the change off,
                                          // and the drawing in the way goes back beside a success
                                          // status. Callers have to look at both fields.
                                          return !refusedBy.has_value();
                                        },
                                        .body =
                                            [&](SqliteDatabase& db) {
                                              // The correction is a delete followed by an insert,
                                              // so the corrected drawing passes through the same
                                              // insert() that replaceAllRows() uses and does not
                                              // necessarily keep its rowid.
                                              Outcome removed = deleteRow(store, db, rowId);
                                              if (!removed) return removed;
                                              return insert(store, db, {&corrected, 1});
                                            },
                                        .dateOrder = true});
  if (!status) return {status, {}};
  return {Outcome::success(), refusedBy};
}

StoreStatus deleteDrawings(const HistoryStore& store, std::span<const DrawRecord> drawings) {
  // Leaving here keeps an empty selection from rewriting the backup.
  if (drawings.empty()) return StoreStatus::success();
  return change(store, {.backup = ChangeBackup::Always, .body = [&](SqliteDatabase& db) -> Outcome {
                          for (const DrawRecord& drawing : drawings) {
                            // Found one at a time, so two selected copies of
                            // one drawing remove two rows.
                            auto id = storedRowId(store, db, drawing);
                            if (!id.ok()) return id.status();
                            // One drawing that cannot be found ends the body with a failure; those
                            // after it are not looked up.
                            if (id.value() == 0) return noLongerStored(store, drawing);
                            Outcome removed = deleteRow(store, db, id.value());
                            if (!removed) return removed;
                          }
                          return Outcome::success();
                        }});
}

// Sorts both lists and merges them key by key. Example for one key with A, B in `current` and B,
// C, D in `other`: B cancels out, A and C become a change, and D counts as added.
HistoryDifference compareHistories(const GameProfile& profile, std::vector<DrawRecord> current,
                                   std::vector<DrawRecord> other) {
  // A lotto drawing is known by its date alone. Differing texts in `instance` would otherwise put
  // two records of one date under different keys.
  if (profile.isLotto()) {
    for (DrawRecord& r : current) r.instance.clear();
    for (DrawRecord& r : other) r.instance.clear();
  }
  const auto byContent = [](const DrawRecord& a, const DrawRecord& b) { return contentOf(a) < contentOf(b); };
  std::sort(current.begin(), current.end(), byContent);
  std::sort(other.begin(), other.end(), byContent);
  HistoryDifference difference;
  std::size_t i = 0, j = 0;
  // Runs until both lists are used up, so keys left at the end of just one of them still come out
  // as removed or added.
  while (i < current.size() || j < other.size()) {
    // One key's drawings on both sides: equal ones cancel out, the rest pair
    // up as changes, what is left over was added or removed.
    const DrawRecord& next =
        (j == other.size() || (i < current.size() && keyOf(current[i]) < keyOf(other[j]))) ? current[i]
                                                                                           : other[j];
    // Holds references into an element of `current` or `other`. The two loops below therefore copy
    // the records; moving them out would empty the text that the key is still compared with.
    const auto key = keyOf(next);
    std::vector<DrawRecord> mine, theirs;
    while (i < current.size() && keyOf(current[i]) == key) mine.push_back(current[i++]);
    while (j < other.size() && keyOf(other[j]) == key) theirs.push_back(other[j++]);
    std::vector<DrawRecord> onlyMine;
    for (DrawRecord& r : mine) {
      // A match is erased once used, so two equal rows on one side need two on the other to cancel
      // out.
      auto same = std::find(theirs.begin(), theirs.end(), r);
      if (same != theirs.end())
        theirs.erase(same);
      else
        onlyMine.push_back(std::move(r));
    }
    // Both remainders are still in content order and are paired by position. At most one of the
    // two loops after the pairing has anything left to do.
    std::size_t k = 0;
    for (; k < onlyMine.size() && k < theirs.size(); ++k)
      difference.changed.emplace_back(onlyMine[k], theirs[k]);
    for (std::size_t m = k; m < onlyMine.size(); ++m) difference.removed.push_back(onlyMine[m]);
    for (std::size_t m = k; m < theirs.size(); ++m) difference.added.push_back(theirs[m]);
  }
  return difference;
}

StoreResult<std::vector<DrawRecord>> readHistoryCopy(const HistoryStore& store, const fs::path& file) {
  const GameProfile& profile = store.profile();
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    return Outcome::failure(ErrorKind::NoCopy, "There is no copy of the history to put back: " +
                                                   quoted(file) + " was not found.");
  SqliteDatabase db;
  int rc = db.open(file, SqliteDatabase::Mode::ReadOnly);
  // From here on a failure of any kind is told as "not a history database", with the particular
  // cause in brackets.
  const auto notHistory = [&](const std::string& detail) {
    return StoreStatus::failure(
        StoreErrorKind::NotHistory,
        "The copy " + quoted(file) + " is not a " + profile.appTitle + " history database (" + detail + ").");
  };
  if (rc != SQLITE_OK) return notHistory(db.isOpen() ? db.errorMessage() : SqliteDatabase::codeText(rc));
  // Refuses a copy whose tag names another game. One without the table or the entry passes on to
  // the query below, which needs this game's columns.
  SqliteStatement tag = db.prepare("SELECT Value FROM HistoryInfo WHERE Key = 'game'");
  if (tag.valid() && tag.step() == SQLITE_ROW && tag.columnText(0) != profile.programName)
    return notHistory("it holds the history of " + std::string(tag.columnText(0)));
  const DrawingRows columns(profile);
  SqliteStatement stmt = db.prepare("SELECT " + columns.columnList() + " FROM GameData ORDER BY rowid");
  // Preparing fails when GameData or one of this game's columns is absent, which is how a database
  // of another make is recognised.
  if (!stmt.valid()) return notHistory(db.errorMessage());
  std::vector<DrawRecord> rows;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    rows.emplace_back();
    columns.read(stmt, rows.back());
  }
  if (rc != SQLITE_DONE) return notHistory(db.errorMessage());
  return rows;
}

StoreResult<HistoryCopySummary> summarizeBackup(const HistoryStore& store) {
  return summarizeCopy(store, store.changeBackupPath());
}

StoreResult<HistoryCopySummary> summarizeBeforeRestore(const HistoryStore& store) {
  return summarizeCopy(store, store.beforeRestorePath());
}

bool hasBeforeRestoreCopy(const HistoryStore& store) {
  // With the error code passed in, a path that cannot be examined counts as no copy and throws
  // nothing.
  std::error_code ec;
  return fs::is_regular_file(store.beforeRestorePath(), ec);
}

StoreStatus restoreBackup(const HistoryStore& store) {
  const fs::path backup = store.changeBackupPath();
  // A missing or foreign backup is refused before the second copy is written.
  auto check = readHistoryCopy(store, backup);
  if (!check.ok()) return check.status();
  // BeforeRestore and not Always, because Always would rewrite the backup, the very file the body
  // is about to read.
  return change(store, {.backup = ChangeBackup::BeforeRestore, .body = [&](SqliteDatabase& db) {
                          // Read again under the write lock: no change can
                          // have rewritten it since.
                          auto rows = readHistoryCopy(store, backup);
                          if (!rows.ok()) return rows.status();
                          return replaceAllRows(store, db, rows.value());
                        }});
}

StoreStatus undoRestore(const HistoryStore& store) {
  const fs::path kept = store.beforeRestorePath();
  auto check = readHistoryCopy(store, kept);
  if (!check.ok()) return check.status();
  // Always fits here, as the copy being read is the other file. The history as it stands goes into
  // the backup, so restoreBackup() can bring it back once more.
  StoreStatus status = change(store, {.backup = ChangeBackup::Always, .body = [&](SqliteDatabase& db) {
                                        auto rows = readHistoryCopy(store, kept);
                                        if (!rows.ok()) return rows.status();
                                        return replaceAllRows(store, db, rows.value());
                                      }});
  // After a failed change the copy stays where it is, so the undo can be tried again.
  if (!status) return status;
  // Put back once: the history now holds it, and the backup the restored one.
  std::error_code ec;
  // An error in removing is ignored, since the history has been put back by now; while the file
  // remains, hasBeforeRestoreCopy() keeps returning true.
  fs::remove(kept, ec);
  return StoreStatus::success();
}

}  // namespace quinova
