#pragma once
// Access to one game's GameData table in its SQLite history file.
//
// The read view is a forward cursor over every row (requery / atEnd / current
// / moveNext) that the history loads walk; the look-ups, the backup and the
// append each open a short-lived connection of their own, so the read view
// can stay open beside them. Every failure comes back as a StoreStatus whose
// message names the file and what is wrong; nothing is written to a file that
// failed to open.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_record.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "store/sqlite_database.h"
#include "core/store_status.h"

namespace quinova {

class HistoryStore final : public DrawingCursor {
 public:
  HistoryStore(const GameProfile& profile, std::filesystem::path folder);
  ~HistoryStore() override;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const GameProfile& profile() const { return profile_; }
  const std::filesystem::path& folder() const { return folder_; }

  // The database file: databaseFile in the folder, or the one entry there
  // whose name differs from it only in letter case.
  std::filesystem::path databasePath() const;
  std::filesystem::path backupPath() const;
  bool databaseExists() const;

  // Creates a new, empty history of this game. Refuses to touch an existing file.
  StoreStatus createEmpty();

  // --- the read view ---
  StoreStatus openReadView();
  void closeReadView();
  bool readViewOpen() const { return readDb_.isOpen(); }
  // Re-reads the file so that rows appended since are seen; the cursor stands
  // on the first row afterwards.
  StoreStatus requery() override;
  bool atEnd() const override { return atEnd_; }
  // The row under the cursor. A stored NULL number reads as -1, an unreadable
  // date as kZeroDate.
  const DrawRecord& current() const override { return current_; }
  void moveNext() override;
  // An error met while walking (the cursor is then at its end).
  StoreStatus walkStatus() const override { return walkStatus_; }
  // True while the history holds a drawing the sample generator invented
  // (as of the last openReadView(); holdsInventedDrawings() asks again).
  bool isSynthetic() const { return synthetic_; }

  // --- look-ups, each on a connection of its own ---
  // The first drawing of the date (digit games: and of the instance,
  // "MidDay" or "Evening"), or nothing.
  StoreResult<std::optional<DrawRecord>> findDrawing(Date date, std::string_view instance = {}) const;
  // Every drawing of a straight number, oldest first.
  StoreResult<std::vector<DrawRecord>> drawingsWithStraight(std::string_view straight) const;
  // Whether a drawing of that date (and instance) is already stored.
  StoreResult<bool> hasDrawing(Date date, std::string_view instance = {}) const;
  // Every drawing from `from` to `to` (either open), in date order (midday
  // before evening), handed to `visit` one at a time.
  StoreStatus forEachDrawing(std::optional<Date> from, std::optional<Date> to,
                             const std::function<void(const DrawRecord&)>& visit) const;
  // The same on a connection of change(), under its write lock.
  StoreStatus forEachDrawingIn(const SqliteDatabase& db, std::optional<Date> from, std::optional<Date> to,
                               const std::function<void(const DrawRecord&)>& visit) const;
  // Inside change(): true when the table is stored in date order and rows of
  // `first` (and later) appended to its end keep it so; an import then
  // need not rewrite the table.
  StoreResult<bool> appendKeepsDateOrder(const SqliteDatabase& db, const DrawRecord& first) const;

  // --- writing ---
  // Consistent copy of the database to backupFile (temporary name, then
  // rename); does nothing when the profile names no backup file.
  StoreStatus makeBackup() const;
  // Backup (where the profile keeps one), then one transaction adding the
  // row. A failed backup appends nothing.
  StoreStatus append(const DrawRecord& record) const;
  // Like append, but a drawing whose date (digit games: date and instance) is
  // already stored is refused: nothing is written, no backup is made, and the
  // stored drawing comes back. Nothing comes back when the row was added. The
  // test runs under the write lock, so no other writer slips in between.
  StoreResult<std::optional<DrawRecord>> appendNew(const DrawRecord& record) const;
  // Many rows in one transaction, without a backup: for the sample generator.
  StoreStatus appendBatch(std::span<const DrawRecord> records) const;
  // Marks every drawing now stored as invented by the sample generator.
  StoreStatus markSynthetic() const;

  // --- the synthetic sample (history_store_sample.cpp) ---
  // Whether any drawing the sample generator invented is still stored: a
  // deleted or corrected one no longer counts, a restored one again.
  StoreResult<bool> holdsInventedDrawings() const;
  // The stored drawings that were not invented, as forEachDrawing.
  StoreStatus forEachRealDrawing(std::optional<Date> from, std::optional<Date> to,
                                 const std::function<void(const DrawRecord&)>& visit) const;
  // Where setSampleAside() keeps the sample: beside the history, named
  // "<history name>-synthetic-sample<extension>" (a number added when taken).
  std::filesystem::path sampleAsidePath() const;
  // Starts a real history from a sample: copies the whole file to `aside`
  // (sampleAsidePath()), then removes every invented drawing in one
  // transaction; drawings typed in or imported stay.
  StoreStatus setSampleAside(const std::filesystem::path& aside) const;

  // --- the one write path of every change beyond a plain append ---
  // (import, correction, deletion, restore)
  enum class ChangeBackup {
    None,      // no copy first
    AsAppend,  // the profile's backup file, where it keeps one
    Always,    // changeBackupPath(), for every program
    BeforeRestore,  // beforeRestorePath(): what a restore replaces, so it can be undone
  };
  // The backup a change keeps: the profile's backup file where it names one,
  // otherwise the history file's name with the extension ".bak".
  std::filesystem::path changeBackupPath() const;
  // The second copy a restore keeps of the history it replaces.
  std::filesystem::path beforeRestorePath() const;
  // Opens the file for writing (a read-only file is refused before anything
  // is touched), takes the write lock, makes the backup, runs `body` inside
  // one transaction and commits. With `dateOrder` the table is stored in date
  // order (date, then midday before evening) before the commit, since the
  // views take the first and last stored drawing. When the backup, `body` or
  // the commit fails, nothing is written to the history.
  StoreStatus change(ChangeBackup backup, bool dateOrder,
                     const std::function<StoreStatus(SqliteDatabase& db)>& body) const;
  // Adds rows inside a transaction of change().
  StoreStatus insertInto(SqliteDatabase& db, std::span<const DrawRecord> records) const;
  // Rewrites GameData in date order inside a transaction of change().
  StoreStatus storeInDateOrder(SqliteDatabase& db) const;
  // The message of an engine failure while the file was `action` ("read",
  // "written"); it names the file.
  StoreStatus errorFor(int code, const SqliteDatabase& db, std::string_view action) const;

  // --- queries of the features beyond the designed windows (history_store_queries.cpp) ---
  // Opens the history read-only on a connection of the caller's, checked as
  // this game's history.
  StoreStatus openForQuery(SqliteDatabase& db) const;
  // The columns readDrawing() reads, in its order, for a SELECT.
  std::string drawingColumns() const;
  int drawingColumnCount() const;
  // The drawing in the first columns of a row selected with drawingColumns().
  void readDrawing(const SqliteStatement& stmt, DrawRecord& record) const;

  // The CREATE statements of this game's history file.
  std::string schemaSql() const;

 private:
  StoreStatus openChecked(SqliteDatabase& db, SqliteDatabase::Mode mode, std::string_view action = "read") const;
  StoreStatus checkHistory(SqliteDatabase& db, std::string_view action) const;
  StoreStatus openForWriting(SqliteDatabase& db) const;
  std::string selectColumns() const;
  StoreStatus copyDatabaseTo(const std::filesystem::path& target) const;
  StoreStatus prepareInsert(SqliteDatabase& db, SqliteStatement& insert) const;
  void readRow(const SqliteStatement& stmt, DrawRecord& record) const;
  StoreStatus insertRows(SqliteDatabase& db, std::span<const DrawRecord> records, bool backupFirst,
                         std::optional<DrawRecord>* alreadyStored = nullptr) const;
  StoreResult<std::optional<DrawRecord>> firstRow(std::string_view where, Date date,
                                                  std::string_view instance) const;
  StoreResult<std::optional<DrawRecord>> firstRowOn(const SqliteDatabase& db, std::string_view where,
                                                    Date date, std::string_view instance) const;
  void rollBackInterruptedWrite(const std::filesystem::path& file) const;
  // The sample's record of its invented drawings, on a connection already open.
  StoreResult<bool> inventedIn(const SqliteDatabase& db) const;
  StoreStatus recordInventedDrawings(SqliteDatabase& db) const;
  std::string inventedMatch(std::string_view row) const;

  const GameProfile& profile_;
  std::filesystem::path folder_;
  SqliteDatabase readDb_;
  SqliteStatement readStmt_;
  DrawRecord current_;
  bool atEnd_ = true;
  bool synthetic_ = false;
  StoreStatus walkStatus_;
};

}  // namespace quinova
