/*
 * Turns stored drawings into the counts, dates and orders that the views and picks read.
 * LoadLottoHistory starts from emptyLottoStatistics, lets isDrawingInRange decide which rows
 * count, fills the tallies and then derives the orders from them. The work happens in a local
 * object that replaces the caller's statistics only after a complete walk. The simulator ranks its
 * own counts with SortByTimesDrawn as well.
 */
#include "lotto/lotto_statistics.h"

#include <utility>

namespace quinova {

LottoStatistics emptyLottoStatistics(const GameProfile& profile) {
  LottoStatistics stats;
  // One entry more than the highest number lets a number be its own index: a highNumber of 52
  // needs 53 entries.
  const auto n = static_cast<std::size_t>(profile.highNumber) + 1;
  stats.mainTally.assign(n, {});
  stats.mainRanking.assign(n, {});
  stats.mainOverdue.assign(n, {});
  if (profile.hasSeparateExtraBall()) {
    const auto e = static_cast<std::size_t>(profile.extraHigh) + 1;
    stats.extraTally.assign(e, {});
    stats.extraRanking.assign(e, {});
    stats.extraOverdue.assign(e, {});
  }
  return stats;
}

// Has to pass before a row is tallied, because ball values become array indexes there and one
// above highNumber would land past the end. One bad ball rejects the whole drawing.
bool isDrawingInRange(const GameProfile& profile, const DrawRecord& record) {
  if (record.gameDate == kZeroDate) return false;
  for (int c = 1; c <= profile.ballCount; ++c) {
    const int v = record.ball(c);
    if (v < profile.lowNumber || v > profile.highNumber) return false;
  }
  if (profile.hasSeparateExtraBall() &&
      (record.zentaraBall < profile.extraLow || record.zentaraBall > profile.extraHigh))
    return false;
  return true;
}

namespace {

// Writes into ranking and overdue in place, so both must already have the tally's size. Each entry
// carries its number because sorting breaks the link between position and number.
void buildOrders(const std::vector<NumberTally>& tally, std::vector<NumberCount>& ranking,
                 std::vector<NumberStat>& overdue, RandomSource& random) {
  const int n = static_cast<int>(tally.size()) - 1;
  for (int i = 1; i <= n; ++i) ranking[i] = {i, tally[i].timesDrawn};
  SortByTimesDrawn(ranking, 1, n, random);
  for (int i = 1; i <= n; ++i) overdue[i] = {i, tally[i].timesDrawn, tally[i].lastDrawn};
  SortByLastDrawn(overdue);
}

}  // namespace

StoreStatus LoadLottoHistory(LottoStatistics& stats, DrawingCursor& cursor, const GameProfile& profile,
                             Date today, RandomSource& random) {
  LottoStatistics fresh = emptyLottoStatistics(profile);
  // Drawings can be corrected, deleted and restored: the latest date is the
  // newest one stored now.
  fresh.lastGameDate = kZeroDate;
  // The search for the earliest date starts high so that older rows can lower it; starting from
  // kZeroDate, no accepted date would ever be smaller.
  fresh.firstGameDate = today;

  StoreStatus status = cursor.requery();
  if (status) {
    const int k = profile.ballCount;
    const bool extra = profile.hasSeparateExtraBall();
    for (; !cursor.atEnd(); cursor.moveNext()) {
      const DrawRecord& row = cursor.current();
      if (!isDrawingInRange(profile, row)) {
        ++fresh.skippedCount;
        fresh.skippedDates.push_back(row.gameDate);
        continue;
      }
      const Date d = row.gameDate;
      for (int c = 1; c <= k; ++c) {
        NumberTally& t = fresh.mainTally[static_cast<std::size_t>(row.ball(c))];
        ++t.timesDrawn;
        // Keeping the maximum lets rows arrive in any order. The first row with a new latest date
        // is later than the stored date of each of its numbers, so updating lastGameDate inside
        // this branch cannot miss it.
        if (d > t.lastDrawn) {
          t.lastDrawn = d;
          if (d > fresh.lastGameDate) fresh.lastGameDate = d;
        }
      }
      if (extra) {
        NumberTally& t = fresh.extraTally[static_cast<std::size_t>(row.zentaraBall)];
        ++t.timesDrawn;
        if (d > t.lastDrawn) t.lastDrawn = d;
      }
      ++fresh.historyGameCount;
      if (d < fresh.firstGameDate) fresh.firstGameDate = d;
    }
    status = cursor.walkStatus();
  }
  // A walk cut short leaves the last good statistics as they were: a partial
  // count must never be shown or picked from.
  if (!status) return status;
  // An empty history has no first game, not one dated today.
  if (fresh.historyGameCount == 0) fresh.firstGameDate = kZeroDate;

  // Sorting waits for the complete tallies, and a failed walk draws no random pivots.
  buildOrders(fresh.mainTally, fresh.mainRanking, fresh.mainOverdue, random);
  if (profile.hasSeparateExtraBall())
    buildOrders(fresh.extraTally, fresh.extraRanking, fresh.extraOverdue, random);
  stats = std::move(fresh);
  return status;
}

void SortByTimesDrawn(std::vector<NumberCount>& a, int low, int high, RandomSource& random) {
  // Recursion on the smaller side first, as the routine has always done; the
  // arrays hold at most a few thousand entries.
  if (low >= high) return;
  // Two entries need no pivot, so this case takes nothing from the random source.
  if (high - low == 1) {
    if (a[low].timesDrawn > a[high].timesDrawn) std::swap(a[low], a[high]);
    return;
  }
  const int r = random.randomInRange(low, high);
  std::swap(a[high], a[r]);
  const std::int32_t pivot = a[high].timesDrawn;
  int i = low;
  int j = high;
  // The pivot waits at high while larger entries on the left trade places with smaller ones on the
  // right. Counts 5, 2, 9, 4 with pivot 4 become 2, 5, 9, 4; the next pass meets at the 5.
  do {
    i = low;
    j = high;
    while (i < j && a[i].timesDrawn <= pivot) ++i;
    while (j > i && a[j].timesDrawn >= pivot) --j;
    if (i < j) std::swap(a[i], a[j]);
  } while (i < j);
  // Puts the pivot in its final place, between the two parts still to sort: 2, 5, 9, 4 becomes 2,
  // 4, 9, 5.
  std::swap(a[i], a[high]);
  if (i - low < high - i) {
    SortByTimesDrawn(a, low, i - 1, random);
    SortByTimesDrawn(a, i + 1, high, random);
  } else {
    SortByTimesDrawn(a, i + 1, high, random);
    SortByTimesDrawn(a, low, i - 1, random);
  }
}

void SortByLastDrawn(std::vector<NumberStat>& s) {
  const int n = static_cast<int>(s.size()) - 1;
  // Equal dates need not stay in number order: if 1 and 2 share a date and 3 has an earlier one,
  // swapping 1 with 3 gives 3, 2, 1.
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (s[i].lastDrawn > s[j].lastDrawn) std::swap(s[i], s[j]);
}

}  // namespace quinova
