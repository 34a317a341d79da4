/*
 * Checks how a digit history becomes statistics, and how those statistics are ranked. The load
 * tests feed hand-made or generated drawings through LoadDigitHistory, directly or through a
 * fixture, and then compare counts, dates, the ranking and the past-year list. The sort tests run
 * SortRanking beside two plain recursive transcriptions and demand the same slot order even among
 * equal counts, because that order shows in the ranking. For the random rule both sides start from
 * the same seed and must also use up the same number of random draws.
 */
#include "digit/digit_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/synthetic_history.h"
#include "support/failing_cursor.h"
#include "support/statistics_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;
using testing::loadDigitRows;
using testing::terna;
using testing::tetra;

// The fixture loader takes the same day as today, so the past-year tests can count back from it to
// land exactly on the edge of the window.
const Date kToday = testing::kFixtureToday;

// Builds a ranking from text and count pairs. The entry's number is left unset, since the sorts
// compare counts alone.
std::vector<RankEntry> entries(std::initializer_list<std::pair<const char*, int>> items) {
  std::vector<RankEntry> list;
  for (const auto& [text, count] : items) list.push_back({text, count});
  return list;
}

// Joins the texts in slot order from slot `from` on. With one-letter texts a whole ordering, ties
// included, can be checked as one short string.
std::string texts(const std::vector<RankEntry>& list, std::size_t from = 0) {
  std::string all;
  for (std::size_t i = from; i < list.size(); ++i) all += list[i].text;
  return all;
}

// The two sorts transcribed step by step, recursion and all, to check the
// window's versions (which loop on one side to keep the stack shallow).
void referenceMiddle(std::vector<RankEntry>& a, int lo, int hi) {
  if (lo >= hi) return;
  // The pivot is a copy, not a reference: the swaps below may move another entry into the middle
  // slot while the scans still compare against the old count.
  const RankEntry pivot = a[(lo + hi) / 2];
  int i = lo, j = hi;
  // Both scans stop on a count equal to the pivot, so equal entries are swapped too. That makes
  // the sort unstable, and the tie order depends on these exact steps.
  while (j >= i) {
    while (a[i].count < pivot.count && i < hi) ++i;
    while (pivot.count < a[j].count && j > lo) --j;
    // Once the scans have crossed, a swap would undo the split. When they meet on one slot the
    // entry is swapped with itself, and both indexes still move on, which ends the loop.
    if (j < i) break;
    std::swap(a[i], a[j]);
    ++i;
    --j;
  }
  // Here j < i, and the two ranges do not overlap. An entry left between them already equals the
  // pivot count and stays put.
  if (lo < j) referenceMiddle(a, lo, j);
  if (i < hi) referenceMiddle(a, i, hi);
}

void referenceRandom(std::vector<RankEntry>& a, int lo, int hi, RandomSource& random) {
  if (lo >= hi) return;
  // Two slots are settled without a random draw. Drawing here would shift the pivots of the ranges
  // sorted later.
  if (hi - lo == 1) {
    if (a[hi].count < a[lo].count) std::swap(a[lo], a[hi]);
    return;
  }
  // Maps a real from 0 up to but not including 1 onto lo..hi. With lo = 2, hi = 5 and a real of
  // 0.5, r is 2 + 2 = 4.
  const int r = lo + static_cast<int>((hi - lo + 1) * random.nextReal());
  std::swap(a[r], a[hi]);
  // The pivot is now parked in the last slot, so its count is enough for the comparisons until it
  // is swapped back in.
  const int p = a[hi].count;
  int i, j;
  // Each round scans again from both ends. The left scan passes counts up to p and the right scan
  // counts from p up, so entries equal to the pivot are not exchanged, unlike in the middle-slot
  // sort.
  do {
    i = lo;
    j = hi;
    while (i < j && a[i].count <= p) ++i;
    while (j > i && a[j].count >= p) --j;
    if (i < j) std::swap(a[i], a[j]);
  } while (i < j);
  // The scans have met on the first count above p, or on the parked pivot itself. This swap puts
  // the pivot in its final slot, and neither recursion touches it again.
  std::swap(a[i], a[hi]);
  // The shorter side goes first. The order matters beyond stack depth: both sides draw from one
  // random source, so taking them the other way round would give them different pivots.
  if (i - lo < hi - i) {
    referenceRandom(a, lo, i - 1, random);
    referenceRandom(a, i + 1, hi, random);
  } else {
    referenceRandom(a, i + 1, hi, random);
    referenceRandom(a, lo, i - 1, random);
  }
}

// Counts are drawn below `spread`, so a small spread gives many ties and a spread of 1 makes all
// counts equal. The text is the starting index, which lets a comparison tell tied entries apart.
std::vector<RankEntry> randomList(int n, int spread, std::uint64_t seed) {
  RandomSource data(seed);
  std::vector<RankEntry> list(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) list[i] = {std::to_string(i), static_cast<std::int32_t>(data.below(spread))};
  return list;
}

TEST(DigitLoad, KeyOf0070CountsStraight70AndItsDigits) {
  const DigitStatistics s = loadDigitRows(tetra(), {digitRow(makeDate(2004, 6, 1), {0, 0, 7, 0}, false)});
  EXPECT_EQ(s.straightStats[70].timesDrawn, 1);
  EXPECT_EQ(s.straightStats[70].lastDrawn, makeDate(2004, 6, 1));
  // Digits are counted by position, not once per drawing: 0070 adds three to digit 0.
  EXPECT_EQ(s.digitStats[0].timesDrawn, 3);
  EXPECT_EQ(s.digitStats[7].timesDrawn, 1);
  EXPECT_EQ(s.digitStats[1].timesDrawn, 0);
  // The ranking has one slot per counted drawing plus slot 0, which holds no ranked number.
  ASSERT_EQ(s.straightRanking.size(), 2u);
  EXPECT_EQ(s.straightRanking[1], (RankEntry{"0070", 1, 70}));
}

TEST(DigitLoad, CountsLastDatesFirstAndLastDrawing) {
  const Date d1 = makeDate(2010, 3, 4), d2 = makeDate(2010, 3, 5), d0 = makeDate(2009, 1, 2);
  // Out of date order, as a table without order may return them.
  const DigitStatistics s =
      loadDigitRows(terna(), {digitRow(d2, {0, 0, 7}, false), digitRow(d1, {0, 0, 7}, true),
                              digitRow(d2, {0, 0, 7}, true), digitRow(d0, {9, 1, 9}, false)});
  // Two drawings on the same date count separately, so all four rows are included.
  EXPECT_EQ(s.historyGameCount, 4);
  EXPECT_EQ(s.straightStats[7].timesDrawn, 3);
  EXPECT_EQ(s.straightStats[7].lastDrawn, d2);
  EXPECT_EQ(s.straightStats[919].lastDrawn, d0);
  // 919 holds the digit 9 twice, so a single drawing gives it a count of two.
  EXPECT_EQ(s.digitStats[9].timesDrawn, 2);
  EXPECT_EQ(s.digitStats[9].lastDrawn, d0);
  EXPECT_EQ(s.digitStats[0].lastDrawn, d2);
  EXPECT_EQ(s.firstGameDate, d0);
  EXPECT_EQ(s.lastGameDate, d2);
  // Ranking: most drawn in the last slot, slots past the distinct numbers empty.
  ASSERT_EQ(s.straightRanking.size(), 5u);
  EXPECT_EQ(s.straightRanking[4], (RankEntry{"007", 3, 7}));
  EXPECT_EQ(s.straightRanking[3], (RankEntry{"919", 1, 919}));
  EXPECT_EQ(s.straightRanking[1], (RankEntry{"", 0}));
  EXPECT_TRUE(s.pastYearList.empty()) << "ternavix keeps no past-year list";
}

TEST(DigitLoad, EmptyHistoryStartsFirstDateAtTodayAndHasNoLastDate) {
  DigitStatistics s = emptyDigitStatistics(tetra());
  // A leftover date from an earlier load, to show that an empty walk resets it.
  s.lastGameDate = makeDate(2020, 1, 1);
  VectorCursor none;
  RandomSource random(3);
  ASSERT_TRUE(LoadDigitHistory(s, none, tetra(), kToday, random).ok());
  EXPECT_EQ(s.historyGameCount, 0);
  EXPECT_EQ(s.firstGameDate, kToday);
  EXPECT_EQ(s.lastGameDate, kZeroDate) << "a date no longer stored is not kept";
  EXPECT_EQ(s.straightRanking.size(), 1u);
}

// The three bad rows are a digit of 10, a missing ball and a missing date. They add nothing to the
// counts, and their dates are listed in the order the rows were read, not by date.
TEST(DigitLoad, DrawingsWithADigitOutsideTheRangeAreSkippedAndCounted) {
  DrawRecord nullBall = digitRow(makeDate(2011, 1, 1), {1, 2, 3, 4}, false);
  nullBall.setBall(3, -1);  // the store reads a NULL as -1
  DrawRecord noDate = digitRow(kZeroDate, {1, 2, 3, 4}, false);
  const DigitStatistics s =
      loadDigitRows(tetra(), {digitRow(makeDate(2011, 1, 2), {1, 2, 3, 4}, true),
                              digitRow(makeDate(2011, 1, 3), {1, 10, 3, 4}, true), nullBall, noDate});
  EXPECT_EQ(s.historyGameCount, 1);
  EXPECT_EQ(s.straightStats[1234].timesDrawn, 1);
  EXPECT_EQ(s.skippedCount, 3);
  EXPECT_EQ(s.skippedDates, (std::vector<Date>{makeDate(2011, 1, 3), makeDate(2011, 1, 1), kZeroDate}));
}

TEST(DigitLoad, CountsPast32767Drawings) {
  // 34000 does not fit a signed 16-bit integer, so a narrower counter would wrap.
  std::vector<DrawRecord> rows(34000, digitRow(makeDate(2001, 1, 1), {4, 4, 4}, false));
  for (int n = 0; n < 1000; ++n)
    if (n != 444) rows.push_back(digitRow(makeDate(2002, 1, 1), {n / 100, n / 10 % 10, n % 10}, true));
  const DigitStatistics s = loadDigitRows(terna(), std::move(rows));
  EXPECT_EQ(s.historyGameCount, 34999);
  EXPECT_EQ(s.straightStats[444].timesDrawn, 34000);
  // Every position of the other 999 numbers holds a 4 a hundred times, less 444 itself.
  EXPECT_EQ(s.digitStats[4].timesDrawn, 34000 * 3 + 300 - 3);
  EXPECT_EQ(s.straightRanking[34999], (RankEntry{"444", 34000, 444}));
}

// The window includes both today and the day 365 days before it. Each entry holds the label, the
// number's running count, the date and the number.
TEST(DigitLoad, PastYearBoundariesMarksAndRunningCounts) {
  const Date first = kToday - std::chrono::days{365};
  const DigitStatistics s =
      loadDigitRows(tetra(), {digitRow(kToday - std::chrono::days{366}, {0, 7, 1, 2}, true),
                              digitRow(first, {0, 7, 1, 2}, false), digitRow(first, {0, 7, 1, 2}, true),
                              digitRow(kToday, {3, 9, 0, 1}, false), digitRow(kToday, {0, 7, 1, 2}, true)});
  EXPECT_EQ(s.pastYearStart, first);
  ASSERT_EQ(s.pastYearCount(), 4);
  // The count is 2 although this is the first entry: the drawing of 366 days ago is too old for
  // the list but still adds to the running count.
  EXPECT_EQ(s.pastYearList[0], (PastYearEntry{"0712 (M)", 2, first, 712}));
  EXPECT_EQ(s.pastYearList[1], (PastYearEntry{"0712 (E)", 3, first, 712}));
  EXPECT_EQ(s.pastYearList[2], (PastYearEntry{"3901 (M)", 1, kToday, 3901}));
  EXPECT_EQ(s.pastYearList[3], (PastYearEntry{"0712 (E)", 4, kToday, 712}));
}

TEST(DigitLoad, AFullYearOfTwoDrawingsADayIsKeptWhole) {
  std::vector<DrawRecord> rows;
  generateSyntheticDrawings(tetra(), kToday - std::chrono::days{400}, kToday, 9, 0,
                            [&](const DrawRecord& r) { rows.push_back(r); });
  const DigitStatistics s = loadDigitRows(tetra(), rows);
  // Today and the 365 days before it make 366 days. The generated history starts earlier, so the
  // list has to cut it off.
  EXPECT_EQ(s.pastYearCount(), 732) << "366 days of two drawings each";
}

TEST(DigitLoad, AWalkThatBreaksOffLeavesTheLastGoodStatistics) {
  for (GameId id : {GameId::Ternavix, GameId::Tetravix}) {
    const GameProfile& p = profileFor(id);
    std::vector<DrawRecord> rows;
    generateSyntheticDrawings(p, kToday - std::chrono::days{500}, kToday, 4, 0,
                              [&](const DrawRecord& r) { rows.push_back(r); });
    const DigitStatistics lastGood = loadDigitRows(p, rows);
    DigitStatistics s = lastGood;
    // The cursor gives out halfway, when a loader that filled the statistics in place would
    // already have changed them.
    testing::FailingCursor broken(rows, rows.size() / 2);
    RandomSource random(2);
    const StoreStatus status = LoadDigitHistory(s, broken, p, kToday, random);
    EXPECT_EQ(status.kind, StoreErrorKind::Locked) << p.programName;
    EXPECT_TRUE(s == lastGood) << p.programName << ": a partial walk replaced the statistics";
  }
}

TEST(DigitLoad, InvariantsOnASyntheticHistory) {
  for (GameId id : {GameId::Ternavix, GameId::Tetravix}) {
    const GameProfile& p = profileFor(id);
    std::vector<DrawRecord> rows;
    generateSyntheticDrawings(p, makeDate(2015, 1, 1), makeDate(2019, 12, 31), 21, 0,
                              [&](const DrawRecord& r) { rows.push_back(r); });
    const DigitStatistics s = loadDigitRows(p, rows, 77);
    ASSERT_EQ(s.historyGameCount, static_cast<std::int32_t>(rows.size()));
    long straightSum = 0, digitSum = 0;
    for (const StraightStat& st : s.straightStats) straightSum += st.timesDrawn;
    for (const DigitStat& d : s.digitStats) digitSum += d.timesDrawn;
    // Each drawing adds one to a single straight number and one for each of its balls to the
    // digits, which fixes both sums.
    EXPECT_EQ(straightSum, s.historyGameCount);
    EXPECT_EQ(digitSum, long(p.ballCount) * s.historyGameCount);
    // Starts at 2 because slot 0 lies outside the ranking; slot 1 is the first one compared.
    for (std::size_t i = 2; i < s.straightRanking.size(); ++i)
      ASSERT_LE(s.straightRanking[i - 1].count, s.straightRanking[i].count) << p.programName;
    for (std::size_t i = 1; i < s.straightRanking.size(); ++i) {
      const RankEntry& e = s.straightRanking[i];
      if (e.count == 0) continue;
      ASSERT_EQ(e.text.size(), static_cast<std::size_t>(p.ballCount));
      // std::stoul reads base 10 by default, so the leading zeros do no harm: "0070" gives index
      // 70.
      EXPECT_EQ(s.straightStats[std::stoul(e.text)].timesDrawn, e.count);
    }
    for (std::size_t i = 1; i < s.digitRanking.size(); ++i)
      EXPECT_LE(s.digitRanking[i - 1].count, s.digitRanking[i].count);
  }
}

// The pivot count 3 in slot 2 first swaps a with e, then c with d, giving e b d c a. The left part
// then becomes b e d, and the tied c and a change places.
TEST(SortRankingMiddle, HandTracedOrderWithEqualCounts) {
  auto list = entries({{"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 1}});
  RandomSource unused(1);
  SortRanking(list, 0, 4, PivotRule::MiddleSlot, unused);
  EXPECT_EQ(texts(list), "bedac");
}

TEST(SortRankingMiddle, SortsOnlyTheGivenSlots) {
  // x and y are out of order on purpose: a sort that strayed past slots 1 to 3 would move them.
  auto list = entries({{"x", 9}, {"a", 3}, {"b", 1}, {"c", 2}, {"y", 0}});
  RandomSource unused(1);
  SortRanking(list, 1, 3, PivotRule::MiddleSlot, unused);
  EXPECT_EQ(texts(list), "xbcay");
}

TEST(SortRankingMiddle, MatchesTheWrittenProcedureAndIsRepeatable) {
  for (int n : {1, 2, 3, 10, 100, 1001, 10000}) {
    for (int spread : {1, 2, 5, 60}) {
      auto mine = randomList(n, spread, static_cast<std::uint64_t>(n + spread));
      auto reference = mine;
      RandomSource unused(1);
      SortRanking(mine, 0, n - 1, PivotRule::MiddleSlot, unused);
      referenceMiddle(reference, 0, n - 1);
      ASSERT_EQ(mine, reference) << n << "/" << spread;
    }
  }
}

TEST(SortRankingRandom, TwoSlotsSwapOnlyWhenOutOfOrder) {
  RandomSource random(5);
  auto list = entries({{"a", 2}, {"b", 1}});
  SortRanking(list, 0, 1, PivotRule::RandomSlot, random);
  EXPECT_EQ(texts(list), "ba");
  auto equal = entries({{"a", 1}, {"b", 1}});
  SortRanking(equal, 0, 1, PivotRule::RandomSlot, random);
  EXPECT_EQ(texts(equal), "ab");
}

TEST(SortRankingRandom, MatchesTheWrittenProcedureDrawForDraw) {
  for (int n : {3, 10, 100, 1000, 5000}) {
    for (int spread : {1, 2, 5, 60}) {
      for (std::uint64_t seed : {1u, 2u, 99u}) {
        auto mine = randomList(n, spread, static_cast<std::uint64_t>(n * 3 + spread));
        auto reference = mine;
        // Two sources with one seed, so that neither sort uses up the other's draws.
        RandomSource a(seed), b(seed);
        SortRanking(mine, 0, n - 1, PivotRule::RandomSlot, a);
        referenceRandom(reference, 0, n - 1, b);
        ASSERT_EQ(mine, reference) << n << "/" << spread << "/" << seed;
        // Equal next values show that both sources stand at the same point. A skipped or extra
        // draw would show here even if the order came out the same.
        EXPECT_EQ(a.next64(), b.next64()) << "the same number of draws";
      }
    }
  }
}

// Any order of the four tied entries is correct, while e with count 0 must come first. Twenty
// seeds have to give at least two orders.
TEST(SortRankingRandom, EqualCountsMayComeOutInAnotherOrderWithAnotherSeed) {
  std::set<std::string> orders;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    auto list = entries({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 0}});
    RandomSource random(seed);
    SortRanking(list, 0, 4, PivotRule::RandomSlot, random);
    EXPECT_EQ(list[0].text, "e");
    orders.insert(texts(list));
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST(SortRanking, BothRulesSortALongRankingOfMostlyEmptySlots) {
  // The ranking of a long history holds mostly empty slots with count 0.
  std::vector<RankEntry> list(60001);
  for (int i = 1; i <= 1000; ++i) list[i] = {std::to_string(i), 50 + i % 7};
  // Under the random rule, entries equal to the pivot stay on its left, so a run of zeros shrinks
  // by about one slot per split. Recursing into the longer side would go tens of thousands of
  // levels deep.
  for (PivotRule rule : {PivotRule::MiddleSlot, PivotRule::RandomSlot}) {
    auto copy = list;
    RandomSource random(4);
    SortRanking(copy, 1, 60000, rule, random);
    for (int i = 2; i <= 60000; ++i) ASSERT_LE(copy[i - 1].count, copy[i].count);
    // The 59000 empty slots fill 1 to 59000, so the first number drawn is in 59001 with the lowest
    // count, 50.
    EXPECT_EQ(copy[59001].count, 50);
  }
}

TEST(SortProgress, CountsOnlyWhileOnAndStopsAtTheCap) {
  auto list = randomList(5000, 100, 8);
  RandomSource random(2);
  std::int32_t last = -1;
  int calls = 0;
  SortProgress progress;
  progress.cap = 999;
  progress.onStep = [&](std::int32_t value) {
    last = value;
    ++calls;
  };
  SortRanking(list, 0, 4999, PivotRule::RandomSlot, random, &progress);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(progress.count, 0);
  progress.on = true;
  // A fresh list, as the first one is already sorted. The same seed gives the same entries.
  auto again = randomList(5000, 100, 8);
  SortRanking(again, 0, 4999, PivotRule::RandomSlot, random, &progress);
  // Steps are still reported after the cap is reached, with the value held at 999.
  EXPECT_GT(calls, 999);
  EXPECT_EQ(progress.count, 999);
  EXPECT_EQ(last, 999);
}

// The width is the game's ball count, which also sets how many numbers there are: three digits
// give 1000, four give 10000.
TEST(StraightNumberText, ZeroFilledToTheGameWidth) {
  EXPECT_EQ(straightNumberText(terna(), 7), "007");
  EXPECT_EQ(straightNumberText(terna(), 0), "000");
  EXPECT_EQ(straightNumberText(tetra(), 712), "0712");
  EXPECT_EQ(straightNumberText(tetra(), 9999), "9999");
  EXPECT_EQ(straightNumberCount(terna()), 1000);
  EXPECT_EQ(straightNumberCount(tetra()), 10000);
}

}  // namespace
}  // namespace quinova
