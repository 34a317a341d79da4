#pragma once
// Access to one game's GameData table in its SQLite history file.
//
// The read view is a forward cursor over every row (requery / atEnd / current
// / moveNext) that the history loads walk; the look-ups, the backup and the
// append each open a short-lived connection of their own, so the read view
// can stay open beside them. Every failure comes back as a value whose kind
// callers branch on and whose message names the file and what is wrong;
// nothing is written to a file that failed to open. No SQLite type leaves
// the store: its connections, statements and column mapping are private
// (store/private/).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/compact_drawing.h"
#include "core/draw_record.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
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
  bool readViewOpen() const;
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
  // True when the history was written by the sample generator, not typed in.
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

  // Writes the drawings of a checked import, in date order, none of them
  // stored when the import was checked. The history file is created when
  // there is none; then the change backup, one transaction, and the table
  // left in date order. When the history gained any of these drawings since
  // the check, nothing is written and the failure is of kind Conflict.
  // `progress` hears (written, total) after each batch.
  using ImportProgress = std::function<void(std::int64_t done, std::int64_t total)>;
  StoreStatus importDrawings(std::span<const CompactDrawing> drawings, const ImportProgress& progress = {});

  // The backup a change keeps: the profile's backup file where it names one,
  // otherwise the history file's name with the extension ".bak".
  std::filesystem::path changeBackupPath() const;
  // The second copy a restore keeps of the history it replaces.
  std::filesystem::path beforeRestorePath() const;

  // The CREATE statements of this game's history file.
  std::string schemaSql() const;

 private:
  struct ReadView;  // the connection and statement the cursor walks

  const GameProfile& profile_;
  std::filesystem::path folder_;
  std::unique_ptr<ReadView> view_;
  DrawRecord current_;
  bool atEnd_ = true;
  bool synthetic_ = false;
  StoreStatus walkStatus_;
};

}  // namespace quinova
