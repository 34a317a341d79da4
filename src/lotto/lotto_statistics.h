#pragma once
// Lotto history statistics: how often and how recently every number was
// drawn, the ranking by times drawn and the overdue order.
//
// Data flow: LoadLottoHistory walks a DrawingCursor into LottoStatistics
// (tallies, rankings, overdue orders, dates, count); the view builders in
// lotto_views.h turn that state into the texts the main window shows.
// Arrays are indexed by the number itself: slot 0 is unused.

#include <cstdint>
#include <vector>

#include "core/date.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/random_source.h"
#include "core/store_status.h"

namespace quinova {

struct NumberTally {
  std::int32_t timesDrawn = 0;
  Date lastDrawn = kZeroDate;
  friend bool operator==(const NumberTally&, const NumberTally&) = default;
};

struct NumberCount {
  int number = 0;
  std::int32_t timesDrawn = 0;
  friend bool operator==(const NumberCount&, const NumberCount&) = default;
};

struct NumberStat {
  int number = 0;
  std::int32_t timesDrawn = 0;
  Date lastDrawn = kZeroDate;
  friend bool operator==(const NumberStat&, const NumberStat&) = default;
};

struct LottoStatistics {
  std::vector<NumberTally> mainTally;    // 1..N
  std::vector<NumberTally> extraTally;   // 1..52, zentarix only (else empty)
  std::vector<NumberCount> mainRanking;  // 1..N ascending by timesDrawn: entry N is the most drawn
  std::vector<NumberCount> extraRanking;
  std::vector<NumberStat> mainOverdue;  // 1..N ascending by lastDrawn: entry 1 is drawn longest ago
  std::vector<NumberStat> extraOverdue;
  Date firstGameDate = kZeroDate;
  Date lastGameDate = kZeroDate;
  // Counts are 32-bit: a long history passes 32,767 drawings.
  std::int32_t historyGameCount = 0;
  // Drawings left out of the last computation because a stored value lies
  // outside the game's range (or the date is unreadable), with their dates.
  std::int32_t skippedCount = 0;
  std::vector<Date> skippedDates;
  friend bool operator==(const LottoStatistics&, const LottoStatistics&) = default;
};

// All arrays sized for the profile and zeroed.
LottoStatistics emptyLottoStatistics(const GameProfile& profile);

// Walks every drawing and rewrites the statistics. Returns the cursor's error
// when the walk could not be completed; the statistics are then left exactly as
// they were.
StoreStatus LoadLottoHistory(LottoStatistics& stats, DrawingCursor& cursor, const GameProfile& profile,
                             Date today, RandomSource& random);

// Quicksort with a random pivot, entries low..high ascending by timesDrawn.
void SortByTimesDrawn(std::vector<NumberCount>& ranking, int low, int high, RandomSource& random);
// Exchange sort of entries 1..size-1 ascending by lastDrawn; only a strictly
// later date swaps.
void SortByLastDrawn(std::vector<NumberStat>& stats);

// Whether a stored drawing fits the game's ranges (dates included).
bool isDrawingInRange(const GameProfile& profile, const DrawRecord& record);

}  // namespace quinova
