#pragma once
// Everything a digit main window owns for the run: the history statistics,
// the flags shared with the results dialog, the sort progress, and the
// past-year (tetravix) or overdue (ternavix) list. The window asks it what
// to do and shows the views it hands out.

#include <vector>

#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/random_source.h"
#include "digit/digit_statistics.h"
#include "digit/digit_texts.h"
#include "digit/overdue_straights.h"

namespace quinova {

class DigitModel {
 public:
  explicit DigitModel(const GameProfile& profile);

  const GameProfile& profile() const { return profile_; }
  const DigitTexts& texts() const { return texts_; }
  const DigitStatistics& stats() const { return stats_; }

  // --- History ---
  // A press reads the history when none has been read yet or it went stale.
  bool historyNeedsLoad() const { return !historyLoaded || historyStale; }
  // The walk; leaves straightRanking unsorted for the window to announce.
  StoreStatus tallyHistory(DrawingCursor& cursor, Date today, RandomSource& random);
  // The ranking sort, with the progress bar on and counting from zero.
  void sortHistory(RandomSource& random);
  // The flags at the end of every History press.
  void finishHistoryPress();

  // The results dialog stored a drawing: the next History press reloads.
  void markHistoryStale();

  // --- Past Year (tetravix) ---
  bool pastYearNeedsSort() const { return !pastYearSorted || pastYearStale; }
  void sortPastYear();
  const std::vector<PastYearEntry>& pastYearList() const { return stats_.pastYearList; }

  // --- Overdue (ternavix) ---
  bool overdueNeedsBuild() const { return !overdueSorted || overdueStale; }
  void buildOverdue();
  const std::vector<OverdueEntry>& overdueList() const { return overdueList_; }

  bool historyLoaded = false;
  bool historyStale = false;
  bool pastYearSorted = false;
  bool pastYearStale = false;
  bool overdueSorted = false;
  bool overdueStale = false;
  SortProgress sortProgress;

 private:
  const GameProfile& profile_;
  const DigitTexts& texts_;
  DigitStatistics stats_;
  std::vector<OverdueEntry> overdueList_;
};

}  // namespace quinova
