#pragma once
// Everything a lotto main window keeps for the run besides its controls: the
// statistics of the last History press, whether they must be read again,
// and the last drawn date of the row clicked last. The window asks it what
// to do and shows the views it hands out; the history itself is read
// through a DrawingCursor the window owns.

#include <optional>

#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/random_source.h"
#include "lotto/lotto_statistics.h"

namespace quinova {

class LottoModel {
 public:
  explicit LottoModel(const GameProfile& profile);

  const GameProfile& profile() const { return profile_; }
  const LottoStatistics& stats() const { return stats_; }

  // --- History ---
  bool historyLoaded() const { return historyLoaded_; }
  bool historyStale() const { return historyStale_; }
  // A press reads the history when none has been read yet or it went stale.
  bool historyNeedsLoad() const { return !historyLoaded_ || historyStale_; }
  // Reads the history into the statistics. On failure the next press reads
  // it again from the start.
  StoreStatus loadHistory(DrawingCursor& cursor, Date today, RandomSource& random);
  // The statistics are on screen: the flags at the end of every History press.
  void finishHistoryPress();
  // A drawing was stored, corrected or deleted: the next History press reloads.
  void markHistoryStale() { historyStale_ = true; }

  // --- the lists ---
  // The last drawn date of the row clicked last; nothing before the first click.
  const std::optional<Date>& selectedDate() const { return selectedDate_; }
  void selectDate(std::optional<Date> date) { selectedDate_ = date; }

 private:
  const GameProfile& profile_;
  LottoStatistics stats_;
  bool historyLoaded_ = false;
  bool historyStale_ = false;
  std::optional<Date> selectedDate_;
};

}  // namespace quinova
