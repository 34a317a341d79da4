#pragma once
// Browsing and changing a stored history beyond a plain append: the drawings
// listed with filters, a correction, the deletion of several drawings, and
// the restore of the change backup with the undo of that restore.
//
// Every change runs through the store's one write path, so the history as it
// stood is copied first and the change is one transaction: a killed program leaves
// the history as it was before or after, never half changed. A drawing to
// correct or delete is found by its full content, so a row that another
// program changed in the meantime is never hit by mistake.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/draw_record.h"
#include "core/store_status.h"
#include "store/history_store.h"

namespace quinova {

struct DrawingFilter {
  std::optional<Date> from;  // both ends included
  std::optional<Date> to;
  // Lotto games: a drawing holding this number in any box, extra ball too.
  std::optional<int> number;
  // Digit games: the straight number, leading zeros kept ("0734").
  std::string straight;
};

// Every drawing that passes the filter, newest first: later date first, the
// evening before the midday drawing, the later stored first.
StoreResult<std::vector<DrawRecord>> listDrawings(const HistoryStore& store, const DrawingFilter& filter);
// How many drawings pass the filter.
StoreResult<std::int64_t> countDrawings(const HistoryStore& store, const DrawingFilter& filter);

// A correction either changes the history or comes back refused: the
// drawing that already holds the new date (digit games: date and drawing),
// or a failure of the store (kind Conflict when the stored drawing is gone).
// Nothing is written in either case; failures say what failed, the caller
// says what was not done.
struct CorrectionOutcome {
  StoreStatus status;
  std::optional<DrawRecord> alreadyStored;
  bool ok() const { return status.ok() && !alreadyStored; }
};

// Replaces `stored` by `corrected`: backup, one transaction, date order.
CorrectionOutcome correctDrawing(const HistoryStore& store, const DrawRecord& stored,
                                 const DrawRecord& corrected);
// Removes every drawing in one transaction after the backup; when one of
// them is no longer stored, nothing is removed.
StoreStatus deleteDrawings(const HistoryStore& store, std::span<const DrawRecord> drawings);

// How a history would change into another one, drawings matched by date
// (digit games: date and drawing).
struct HistoryDifference {
  std::vector<DrawRecord> added;                           // only in the other one
  std::vector<DrawRecord> removed;                         // only in the current one
  std::vector<std::pair<DrawRecord, DrawRecord>> changed;  // current, other
  bool empty() const { return added.empty() && removed.empty() && changed.empty(); }
};
HistoryDifference compareHistories(const GameProfile& profile, std::vector<DrawRecord> current,
                                   std::vector<DrawRecord> other);

// A copy of the history (the backup, or the copy kept by a restore) next to
// the history it would replace.
struct HistoryCopySummary {
  std::filesystem::path file;
  std::int64_t count = 0;
  std::optional<Date> first;  // its date range; nothing when it holds no drawing
  std::optional<Date> last;
  std::int64_t currentCount = 0;
  HistoryDifference difference;  // from the current history to the copy
};

// Reads a copy of this game's history; its failures name the copy.
StoreResult<std::vector<DrawRecord>> readHistoryCopy(const HistoryStore& store,
                                                     const std::filesystem::path& file);
// What the change backup holds and how it differs from the current history.
StoreResult<HistoryCopySummary> summarizeBackup(const HistoryStore& store);
// The same for the copy a restore kept; a missing copy is a failure of kind NoCopy.
StoreResult<HistoryCopySummary> summarizeBeforeRestore(const HistoryStore& store);
bool hasBeforeRestoreCopy(const HistoryStore& store);

// Puts the backup's drawings in place of the history's, keeping the history
// as it stood in beforeRestorePath(). The backup itself is left as it is.
StoreStatus restoreBackup(const HistoryStore& store);
// Puts the copy kept by the last restore back (making the change backup
// first, as every change does) and then drops that copy.
StoreStatus undoRestore(const HistoryStore& store);

}  // namespace quinova
