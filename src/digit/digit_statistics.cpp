/*
 * Turns stored drawings into counts and rankings in two stages. The walk tallies usable drawings
 * into a local DigitStatistics, sorts the digits, leaves the straights unsorted and replaces the
 * caller's object only on success; the straight sort then works on that object. Rankings are
 * ascending, so the most drawn entries sit at the high end. Both stages need the same profile,
 * since it sets the table sizes and the pivot rule.
 */
#include "digit/digit_statistics.h"

#include <utility>

#include "digit/digit_texts.h"

namespace quinova {

int straightNumberCount(const GameProfile& profile) {
  int n = 1;
  for (int k = 0; k < profile.ballCount; ++k) n *= 10;
  return n;
}

// Writes digits from the right and stops when the number runs out, so leading zeros remain from
// the initial fill: with three balls 45 gives "045". A number too long for the game would lose its
// leading digits.
std::string straightNumberText(const GameProfile& profile, int number) {
  std::string text(static_cast<std::size_t>(profile.ballCount), '0');
  for (std::size_t k = text.size(); k-- > 0 && number > 0; number /= 10)
    text[k] = static_cast<char>('0' + number % 10);
  return text;
}

PivotRule pivotRuleFor(const GameProfile& profile) {
  return digitTexts(profile).pivotRule;
}

std::int32_t sortProgressCap(const GameProfile& profile) {
  return digitTexts(profile).progressCap;
}

DigitStatistics emptyDigitStatistics(const GameProfile& profile) {
  DigitStatistics stats;
  stats.straightStats.assign(static_cast<std::size_t>(straightNumberCount(profile)), {});
  stats.straightRanking.assign(1, {});
  stats.digitRanking.assign(10, {});
  return stats;
}

bool isDigitDrawingUsable(const GameProfile& profile, const DrawRecord& record) {
  if (record.gameDate == kZeroDate) return false;
  for (int k = 1; k <= profile.ballCount; ++k)
    if (record.ball(k) < 0 || record.ball(k) > 9) return false;
  return true;
}

StoreStatus TallyDigitHistory(DigitStatistics& stats, DrawingCursor& cursor, const GameProfile& profile,
                              Date today, RandomSource& random, SortProgress* progress) {
  const DigitTexts& texts = digitTexts(profile);
  DigitStatistics fresh = emptyDigitStatistics(profile);
  // Drawings can be corrected, deleted and restored: the latest date is the
  // newest one stored now, not the largest ever seen.
  fresh.lastGameDate = kZeroDate;
  // Starts at today so that earlier drawings can lower it. An empty history leaves it at today, so
  // readers must test historyGameCount rather than this date.
  fresh.firstGameDate = today;
  fresh.pastYearStart = today - std::chrono::days{365};

  StoreStatus status = cursor.requery();
  if (status) {
    for (; !cursor.atEnd(); cursor.moveNext()) {
      const DrawRecord& row = cursor.current();
      if (!isDigitDrawingUsable(profile, row)) {
        ++fresh.skippedCount;
        fresh.skippedDates.push_back(row.gameDate);
        continue;
      }
      const Date d = row.gameDate;
      int n = 0;
      for (int k = 1; k <= profile.ballCount; ++k) {
        const int v = row.ball(k);
        DigitStat& digit = fresh.digitStats[static_cast<std::size_t>(v)];
        ++digit.timesDrawn;
        if (d > digit.lastDrawn) digit.lastDrawn = d;
        // Builds the straight number in drawing order: 7, 1, 2 gives 7, then 71, then 712.
        n = n * 10 + v;
      }
      StraightStat& straight = fresh.straightStats[static_cast<std::size_t>(n)];
      ++straight.timesDrawn;
      if (d > straight.lastDrawn) {
        straight.lastDrawn = d;
        // Nesting this test loses nothing: a straight's lastDrawn is at most lastGameDate, so a
        // date newer than lastGameDate has also passed the outer test.
        if (d > fresh.lastGameDate) fresh.lastGameDate = d;
      }
      if (texts.keepsPastYear && d >= fresh.pastYearStart) {
        fresh.pastYearList.push_back(
            {straightNumberText(profile, n) + (isEveningInstance(row.instance) ? " (E)" : " (M)"),
             straight.timesDrawn, d, n});
      }
      ++fresh.historyGameCount;
      if (d < fresh.firstGameDate) fresh.firstGameDate = d;
    }
    status = cursor.walkStatus();
  }
  // A walk cut short leaves the last good statistics as they were.
  if (!status) return status;

  // Distinct straights cannot outnumber drawings, so a slot per drawing is enough. Drawings 123,
  // 123, 456 fill slots 1 and 2 and leave slot 3 with count 0; the ascending sort later moves such
  // empty slots below the filled ones.
  fresh.straightRanking.assign(static_cast<std::size_t>(fresh.historyGameCount) + 1, {});
  std::size_t slot = 1;
  const int count = straightNumberCount(profile);
  for (int n = 0; n < count; ++n) {
    const std::int32_t times = fresh.straightStats[static_cast<std::size_t>(n)].timesDrawn;
    if (times > 0) fresh.straightRanking[slot++] = {straightNumberText(profile, n), times, n};
  }
  for (int i = 0; i < 10; ++i)
    fresh.digitRanking[static_cast<std::size_t>(i)] = {
        std::string(1, static_cast<char>('0' + i)), fresh.digitStats[static_cast<std::size_t>(i)].timesDrawn,
        i};
  SortRanking(fresh.digitRanking, 0, 9, texts.pivotRule, random, progress);

  stats = std::move(fresh);
  return status;
}

void SortStraightRanking(DigitStatistics& stats, const GameProfile& profile, RandomSource& random,
                         SortProgress* progress) {
  SortRanking(stats.straightRanking, 1, stats.historyGameCount, pivotRuleFor(profile), random, progress);
}

StoreStatus LoadDigitHistory(DigitStatistics& stats, DrawingCursor& cursor, const GameProfile& profile,
                             Date today, RandomSource& random, SortProgress* progress) {
  StoreStatus status = TallyDigitHistory(stats, cursor, profile, today, random, progress);
  if (!status) return status;
  // Switched on only after the tally, so a bar that was off does not move during the digit sort.
  // It is still on at return.
  if (progress) {
    progress->on = true;
    progress->count = 0;
  }
  SortStraightRanking(stats, profile, random, progress);
  return status;
}

namespace {

// The partition sort around the middle slot. The written procedure sorts
// lo..j, then i..hi; the two ranges are disjoint and the pivot choice does not
// depend on anything outside them, so sorting the smaller one by recursion and
// the larger one in this loop gives the same order with a shallow stack.
void sortMiddle(std::vector<RankEntry>& a, int lo, int hi, SortProgress* progress) {
  while (lo < hi) {
    // The pivot is kept as a value because swaps can move its slot. Counts 3, 1, 2 take pivot 1:
    // slots 0 and 1 swap to give 1, 3, 2, and the loop goes on with slots 1..2.
    const std::int32_t pivot = a[static_cast<std::size_t>((lo + hi) / 2)].count;
    int i = lo;
    int j = hi;
    while (j >= i) {
      if (progress) progress->step();
      while (a[static_cast<std::size_t>(i)].count < pivot && i < hi) ++i;
      while (pivot < a[static_cast<std::size_t>(j)].count && j > lo) --j;
      // The scans have crossed, so a swap here would put both entries back on the wrong sides.
      if (j < i) break;
      std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
    const bool left = lo < j;
    const bool right = i < hi;
    if (left && right) {
      if (j - lo < hi - i) {
        sortMiddle(a, lo, j, progress);
        lo = i;
      } else {
        sortMiddle(a, i, hi, progress);
        hi = j;
      }
    } else if (left) {
      hi = j;
    } else if (right) {
      lo = i;
    } else {
      return;
    }
  }
}

// The partition sort around a random slot. The pivot draws must come in the
// written order (smaller side first), so only the second, larger side becomes
// the loop: that keeps the stack shallow when many counts are equal.
void sortRandom(std::vector<RankEntry>& a, int lo, int hi, RandomSource& random, SortProgress* progress) {
  auto at = [&a](int k) -> RankEntry& { return a[static_cast<std::size_t>(k)]; };
  while (lo < hi) {
    if (progress) progress->step();
    // Two slots are ordered directly, without taking a value from the random source.
    if (hi - lo == 1) {
      if (at(hi).count < at(lo).count) std::swap(at(lo), at(hi));
      return;
    }
    const int r = random.randomInRange(lo, hi);
    std::swap(at(r), at(hi));
    const std::int32_t p = at(hi).count;
    int i = lo;
    int j = hi;
    // Each pass scans again from both ends; entries already swapped satisfy the tests and are
    // passed over. Counts 5, 2, 9 with pivot 4 parked in hi become 2, 5, 9, 4, and the next pass
    // ends with i and j both at slot 1.
    do {
      i = lo;
      j = hi;
      while (i < j && at(i).count <= p) ++i;
      while (j > i && at(j).count >= p) --j;
      if (i < j) std::swap(at(i), at(j));
    } while (i < j);
    // Slot i is the first one above the pivot, or hi when there is none, so this swap puts the
    // pivot in its final place and both sides can leave it out.
    std::swap(at(i), at(hi));
    if (i - lo < hi - i) {
      sortRandom(a, lo, i - 1, random, progress);
      lo = i + 1;
    } else {
      sortRandom(a, i + 1, hi, random, progress);
      hi = i - 1;
    }
  }
}

}  // namespace

// Both bounds are inclusive, and a range with lo >= hi is left alone. SortStraightRanking relies
// on this for an empty history, where it passes 1..0.
void SortRanking(std::vector<RankEntry>& list, int lo, int hi, PivotRule rule, RandomSource& random,
                 SortProgress* progress) {
  if (rule == PivotRule::MiddleSlot)
    sortMiddle(list, lo, hi, progress);
  else
    sortRandom(list, lo, hi, random, progress);
}

}  // namespace quinova
