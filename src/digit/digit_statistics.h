#pragma once
// Digit-game history statistics (ternavix, tetravix).
//
// Map of the digit engine, in the order the data flows:
//   digit_statistics  TallyDigitHistory walks a DrawingCursor into
//                     DigitStatistics (straight and digit tallies, rankings,
//                     dates, count, tetravix's past-year list);
//                     SortRanking orders any RankEntry list.
//   digit_texts       the per-program texts and row layouts (one table each).
//   digit_views       the history view: big labels, titles, List1 rows.
//   check_number      Check # answers, the asked-number view, the straight
//                     number behind a list row and the details rows.
//   past_year         tetravix's Past Year sort and rows.
//   overdue_straights ternavix's overdue list, its sort and rows.
//   digit_model       everything a main window owns: statistics and flags.
//
// Arrays are indexed by the number itself (straight 0..999 / 0..9999, digit
// 0..9); straightRanking keeps slot 0 unused so that its slots are 1..count.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/random_source.h"
#include "core/store_status.h"

namespace quinova {

// Counts are 32-bit: two drawings a day pass 32,767 within 45 years.
struct StraightStat {
  std::int32_t timesDrawn = 0;
  Date lastDrawn = kZeroDate;
  friend bool operator==(const StraightStat&, const StraightStat&) = default;
};

struct DigitStat {
  std::int32_t timesDrawn = 0;
  Date lastDrawn = kZeroDate;
  friend bool operator==(const DigitStat&, const DigitStat&) = default;
};

// One slot of a ranking; rankings are ordered by count only.
struct RankEntry {
  std::string text;
  std::int32_t count = 0;
  int number = 0;  // the straight number or digit the text writes
  friend bool operator==(const RankEntry&, const RankEntry&) = default;
};

// One drawing of the past 365 days (tetravix).
struct PastYearEntry {
  std::string text;        // "0712 (E)" / "0712 (M)"
  std::int32_t count = 0;  // times drawn so far in the walk, this drawing included
  Date drawDate = kZeroDate;
  int number = 0;  // the straight number of the text
  friend bool operator==(const PastYearEntry&, const PastYearEntry&) = default;
};

// How SortRanking picks its pivot: tetravix takes the middle slot (the same
// order every time), ternavix a random slot.
enum class PivotRule { MiddleSlot, RandomSlot };

// The progress bar of a sort. The sort never yields; each step only moves the
// count, which the window mirrors through onStep.
struct SortProgress {
  bool on = false;         // sortProgressOn
  std::int32_t count = 0;  // sortProgressCount
  std::int32_t cap = 0;    // the bar's maximum
  std::function<void(std::int32_t)> onStep;

  void step() {
    if (!on) return;
    if (count < cap) ++count;
    if (onStep) onStep(count);
  }
};

struct DigitStatistics {
  std::vector<StraightStat> straightStats;  // 0..999 / 0..9999
  std::array<DigitStat, 10> digitStats{};
  std::vector<RankEntry> straightRanking;  // slots 1..historyGameCount (slot 0 unused)
  std::vector<RankEntry> digitRanking;     // slots 0..9
  Date firstGameDate = kZeroDate;
  Date lastGameDate = kZeroDate;
  std::int32_t historyGameCount = 0;
  // tetravix: every drawing on or after pastYearStart, in the order read. The
  // list grows with the history: a full year of two drawings a day is 732.
  Date pastYearStart = kZeroDate;
  std::vector<PastYearEntry> pastYearList;
  // Drawings left out because a digit lies outside 0..9 (or the date is
  // unreadable), with their dates, so the window can say so once.
  std::int32_t skippedCount = 0;
  std::vector<Date> skippedDates;

  std::int32_t pastYearCount() const { return static_cast<std::int32_t>(pastYearList.size()); }
  friend bool operator==(const DigitStatistics&, const DigitStatistics&) = default;
};

// 1000 for ternavix, 10000 for tetravix.
int straightNumberCount(const GameProfile& profile);
// The number as text, zero-filled to the game's digit count (7 gives "007").
std::string straightNumberText(const GameProfile& profile, int number);
PivotRule pivotRuleFor(const GameProfile& profile);
// The progress bar's maximum and the cap of the progress count.
std::int32_t sortProgressCap(const GameProfile& profile);

// Tables sized for the game and zeroed.
DigitStatistics emptyDigitStatistics(const GameProfile& profile);

// Whether a stored drawing can be tallied: every digit 0..9 and a real date.
bool isDigitDrawingUsable(const GameProfile& profile, const DrawRecord& record);

// The walk of a history load: tallies every drawing, gathers the past-year
// list (games that keep one), fills straightRanking in ascending number order
// and digitRanking sorted. straightRanking is left unsorted so that the
// window can announce the sort first. lastGameDate is the newest stored
// drawing's (kZeroDate for an empty history). Returns the cursor's error when the walk could not be
// completed; the statistics are then left exactly
// as they were.
StoreStatus TallyDigitHistory(DigitStatistics& stats, DrawingCursor& cursor, const GameProfile& profile,
                              Date today, RandomSource& random, SortProgress* progress = nullptr);
// Sorts straightRanking slots 1..historyGameCount.
void SortStraightRanking(DigitStatistics& stats, const GameProfile& profile, RandomSource& random,
                         SortProgress* progress = nullptr);
// Both of the above, for callers that need no pause between them.
StoreStatus LoadDigitHistory(DigitStatistics& stats, DrawingCursor& cursor, const GameProfile& profile,
                             Date today, RandomSource& random, SortProgress* progress = nullptr);

// Sorts slots lo..hi ascending by count, in place. MiddleSlot: the partition
// sort around the middle slot; RandomSlot: the partition sort around a slot
// drawn from `random`. Equal counts keep the order the procedure leaves.
void SortRanking(std::vector<RankEntry>& list, int lo, int hi, PivotRule rule, RandomSource& random,
                 SortProgress* progress = nullptr);

}  // namespace quinova
