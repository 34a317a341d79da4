/*
 * Checks the lotto statistics from bottom to top: first the two sorts on hand-made lists, then
 * whole loads, then the texts and rows that the views build from loaded statistics. Drawings come
 * either from a seeded generator, where only general rules can be checked, or from a few literal
 * rows, where exact counts and dates are known. Most load tests go through loadLottoRows; the
 * reload and failure tests call LoadLottoHistory themselves because they load twice into the same
 * statistics. The per-number lists are indexed from 1, so slot 0 holds no number.
 */
#include "lotto/lotto_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/synthetic_history.h"
#include "lotto/lotto_views.h"
#include "support/failing_cursor.h"
#include "support/statistics_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::loadLottoRows;
using testing::lottoRow;

// The fixed date keeps loads independent of the machine's clock.
const Date kToday = testing::kFixtureToday;

// Collects the generated drawings in the order the generator hands them out. Callers rely on that
// order being oldest first: the invariant test takes rows.front() and rows.back() as the first and
// last game dates.
std::vector<DrawRecord> synthetic(const GameProfile& p, int days, std::uint64_t seed) {
  std::vector<DrawRecord> rows;
  generateSyntheticDrawings(p, makeDate(2000, 1, 1), makeDate(2000, 1, 1) + std::chrono::days{days}, seed, 0,
                            [&](const DrawRecord& r) { rows.push_back(r); });
  return rows;
}

TEST(SortByLastDrawn, EqualDatesKeepTheExchangeSortOrder) {
  const Date a = makeDate(2004, 1, 1), b = makeDate(2004, 2, 1);
  // The empty first entry fills the unused slot 0. Sorting places 1 to 3 swaps number 1 (date b)
  // with number 3 (date a), giving 3, 2, 1; the two b entries are equal and stay put. A stable
  // sort would give 3, 1, 2 instead, so the expected order pins the sort's behaviour on ties.
  std::vector<NumberStat> s = {{}, {1, 1, b}, {2, 1, b}, {3, 1, a}};
  SortByLastDrawn(s);
  EXPECT_EQ(s[1].number, 3);
  EXPECT_EQ(s[2].number, 2);
  EXPECT_EQ(s[3].number, 1);
}

TEST(SortByTimesDrawn, SortsAscendingAndKeepsEveryEntry) {
  RandomSource data(11);
  // Covers the empty and one-entry lists, the sizes of the three games (39, 52 and 59) and a much
  // longer list.
  for (int n : {0, 1, 2, 3, 5, 39, 52, 59, 500}) {
    // A small spread gives many equal counts, a large one few.
    for (int spread : {1, 3, 1000}) {
      std::vector<NumberCount> ranking(static_cast<std::size_t>(n) + 1);
      for (int i = 1; i <= n; ++i) ranking[i] = {i, static_cast<std::int32_t>(data.below(spread))};
      auto expected = ranking;
      // The sort takes its own random source, seeded from the case: n = 5 and spread = 3 give 38.
      // Only the ascending order is asserted, so the order among equal counts is left open.
      RandomSource random(static_cast<std::uint64_t>(n * 7 + spread));
      SortByTimesDrawn(ranking, 1, n, random);
      for (int i = 2; i <= n; ++i)
        ASSERT_LE(ranking[i - 1].timesDrawn, ranking[i].timesDrawn) << n << "/" << spread;
      const auto byNumber = [](const NumberCount& x, const NumberCount& y) { return x.number < y.number; };
      // Sorting back by number allows an entry-by-entry comparison with the untouched copy, which
      // shows a lost, doubled or mismatched entry that the ascending check alone would miss. For n
      // = 0 the range is empty, because slot 0 is the only element.
      std::sort(ranking.begin() + 1, ranking.end(), byNumber);
      for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(ranking[i].number, expected[i].number);
        ASSERT_EQ(ranking[i].timesDrawn, expected[i].timesDrawn);
      }
    }
  }
}

TEST(LoadLottoHistory, InvariantsHoldForEveryLottoGame) {
  for (GameId id : {GameId::Zentarix, GameId::Hexavix, GameId::Pentavix}) {
    const GameProfile& p = profileFor(id);
    const auto rows = synthetic(p, 3000, 5);
    const LottoStatistics s = loadLottoRows(p, rows);
    const int n = p.highNumber;
    ASSERT_EQ(s.historyGameCount, static_cast<std::int32_t>(rows.size()));
    long sum = 0;
    for (int i = 1; i <= n; ++i) {
      sum += s.mainTally[i].timesDrawn;
      // A count of zero and the zero date must go together; either one without the other means the
      // tally was updated halfway.
      EXPECT_EQ(s.mainTally[i].timesDrawn == 0, s.mainTally[i].lastDrawn == kZeroDate);
    }
    // Each counted drawing adds one to ballCount different tallies, so three drawings of a
    // five-ball game sum to 15. Hexavix's bonus ball must stay out, or the sum would be too large.
    EXPECT_EQ(sum, long(p.ballCount) * s.historyGameCount) << p.programName;
    // Count how often each number turns up in the two sorted lists. Exactly once in each proves
    // they are permutations of 1..n, which matching counts and dates alone would not.
    std::vector<int> seenRank(n + 1, 0), seenOverdue(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
      const NumberCount& r = s.mainRanking[i];
      ++seenRank[r.number];
      EXPECT_EQ(r.timesDrawn, s.mainTally[r.number].timesDrawn);
      // Place 1 has no predecessor, as slot 0 is not part of the order.
      if (i > 1) {
        EXPECT_LE(s.mainRanking[i - 1].timesDrawn, r.timesDrawn);
      }
      const NumberStat& o = s.mainOverdue[i];
      ++seenOverdue[o.number];
      EXPECT_EQ(o.lastDrawn, s.mainTally[o.number].lastDrawn);
      EXPECT_EQ(o.timesDrawn, s.mainTally[o.number].timesDrawn);
      if (i > 1) {
        EXPECT_LE(s.mainOverdue[i - 1].lastDrawn, o.lastDrawn);
      }
    }
    for (int i = 1; i <= n; ++i)
      EXPECT_TRUE(seenRank[i] == 1 && seenOverdue[i] == 1) << p.programName << " " << i;
    EXPECT_EQ(s.firstGameDate, rows.front().gameDate);
    EXPECT_EQ(s.lastGameDate, rows.back().gameDate);
    if (p.hasSeparateExtraBall()) {
      long extra = 0;
      // One extra ball per drawing, so the extra tallies add up to the number of games.
      for (int i = 1; i <= 52; ++i) extra += s.extraTally[i].timesDrawn;
      EXPECT_EQ(extra, s.historyGameCount);
      // 52 extra balls plus the unused slot 0.
      EXPECT_EQ(s.extraRanking.size(), 53u);
    } else {
      EXPECT_TRUE(s.extraTally.empty());
    }
  }
}

TEST(LoadLottoHistory, CountsAndDatesOfASmallHistory) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  const Date d1 = makeDate(2004, 6, 1), d2 = makeDate(2004, 6, 4), d3 = makeDate(2004, 6, 8);
  // Out of date order on purpose: no result depends on the reading order.
  const LottoStatistics s =
      loadLottoRows(p, {lottoRow(d3, {1, 2, 3, 4, 5}, 1), lottoRow(d1, {1, 7, 8, 9, 10}, 52),
                        lottoRow(d2, {1, 2, 11, 12, 13}, 52)});
  EXPECT_EQ(s.historyGameCount, 3);
  EXPECT_EQ(s.mainTally[1].timesDrawn, 3);
  // Number 1 is in all three drawings and the newest is read first, so the older ones that follow
  // must not overwrite its date.
  EXPECT_EQ(s.mainTally[1].lastDrawn, d3);
  EXPECT_EQ(s.mainTally[2].timesDrawn, 2);
  EXPECT_EQ(s.mainTally[7].lastDrawn, d1);
  EXPECT_EQ(s.extraTally[52].timesDrawn, 2);
  // Extra ball 52 fell on d1 and d2 but not on d3, so its date is d2 and not the history's last
  // date.
  EXPECT_EQ(s.extraTally[52].lastDrawn, d2);
  EXPECT_EQ(s.firstGameDate, d1);
  EXPECT_EQ(s.lastGameDate, d3);
  // Number 1 was drawn three times, number 2 twice and the others at most once. The top two places
  // therefore have no ties and can be checked by number.
  EXPECT_EQ(s.mainRanking[52].number, 1);
  EXPECT_EQ(s.mainRanking[51].number, 2);
  EXPECT_EQ(s.extraRanking[52].number, 52);
  // Never-drawn numbers come first in the overdue order.
  EXPECT_EQ(s.mainOverdue[1].lastDrawn, kZeroDate);
  // Numbers 1 to 5 all share d3, so only the date of the last place is checked, not which number
  // holds it.
  EXPECT_EQ(s.mainOverdue[52].lastDrawn, d3);
}

TEST(LoadLottoHistory, EmptyHistory) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  const LottoStatistics s = loadLottoRows(p, {});
  EXPECT_EQ(s.historyGameCount, 0);
  EXPECT_EQ(s.firstGameDate, kZeroDate);
  EXPECT_EQ(s.lastGameDate, kZeroDate);
  // Says it is empty and where drawings come from: no date, no ranking of numbers never drawn.
  const LottoView view = lottoHistoryView(p, s);
  EXPECT_EQ(view.title, "The history is empty");
  EXPECT_NE(view.hint.find("History > Import"), std::string::npos);
  EXPECT_NE(view.hint.find("Enter Results"), std::string::npos);
  EXPECT_TRUE(view.list1.empty());
  EXPECT_TRUE(view.list2.empty());
  for (const std::string& ball : view.ballLabels) EXPECT_EQ(ball, "");
  // With no last date the caption falls back to the plain program caption, and the two status
  // texts below end at their colon.
  EXPECT_EQ(lottoResultsCaption(p, s.lastGameDate), p.mainCaption);
  EXPECT_EQ(firstGameStatusText(s.firstGameDate), "First Game in History:");
  EXPECT_EQ(lastGameStatusText(s.lastGameDate), "Last Game in History:");
}

// Of the four drawings three are refused: 40 is above pentavix's highest number 39, 0 is below 1,
// and the last has the zero date.
TEST(LoadLottoHistory, SkipsAndReportsDrawingsOutOfRange) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  const Date bad1 = makeDate(2004, 6, 2), bad2 = makeDate(2004, 6, 3);
  const LottoStatistics s =
      loadLottoRows(p, {lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5}), lottoRow(bad1, {1, 2, 3, 4, 40}),
                        lottoRow(bad2, {0, 2, 3, 4, 5}), lottoRow(kZeroDate, {1, 2, 3, 4, 5})});
  EXPECT_EQ(s.historyGameCount, 1);
  // Two of the refused drawings also contain number 1. A count of 1 shows that a bad drawing is
  // dropped whole, not just its bad ball; otherwise this would be 3.
  EXPECT_EQ(s.mainTally[1].timesDrawn, 1);
  EXPECT_EQ(s.skippedCount, 3);
  // The dates are listed in reading order, and a refused zero date is listed too.
  EXPECT_EQ(s.skippedDates, (std::vector<Date>{bad1, bad2, kZeroDate}));
}

TEST(LoadLottoHistory, LastGameDateIsTheNewestStoredAndRecountStartsFromZero) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  const Date early = makeDate(2004, 6, 1), late = makeDate(2004, 6, 9);
  VectorCursor cursor({lottoRow(late, {1, 2, 3, 4, 5})});
  RandomSource random(1);
  LottoStatistics s = emptyLottoStatistics(p);
  ASSERT_TRUE(LoadLottoHistory(s, cursor, p, kToday, random).ok());
  // The same statistics and cursor are used again with new rows. Both drawings carry the same date
  // and each must count, so the result is 2 games; adding to the old tallies would give 3.
  cursor.rows() = {lottoRow(early, {1, 2, 3, 4, 5}), lottoRow(early, {1, 6, 7, 8, 9})};
  ASSERT_TRUE(LoadLottoHistory(s, cursor, p, kToday, random).ok());
  EXPECT_EQ(s.historyGameCount, 2);
  EXPECT_EQ(s.mainTally[1].timesDrawn, 2);
  // The later drawing is gone (deleted, corrected or restored away): its date goes with it.
  EXPECT_EQ(s.lastGameDate, early);
}

TEST(LoadLottoHistory, AWalkThatBreaksOffLeavesTheLastGoodStatistics) {
  for (GameId id : {GameId::Zentarix, GameId::Hexavix, GameId::Pentavix}) {
    const GameProfile& p = profileFor(id);
    const std::vector<DrawRecord> rows = synthetic(p, 200, 5);
    RandomSource random(3);
    LottoStatistics s = emptyLottoStatistics(p);
    VectorCursor good(rows);
    ASSERT_TRUE(LoadLottoHistory(s, good, p, kToday, random).ok());
    // A full copy, so the comparison after the failed load covers the whole statistics and not
    // just a few fields.
    const LottoStatistics lastGood = s;

    testing::FailingCursor broken(rows, rows.size() / 2);
    const StoreStatus status = LoadLottoHistory(s, broken, p, kToday, random);
    EXPECT_EQ(status.kind, StoreErrorKind::Locked) << p.programName;
    EXPECT_TRUE(s == lastGood) << p.programName << ": a partial walk replaced the statistics";
  }
}

TEST(LottoViews, LastDrawnTextPerProgram) {
  const GameProfile& z = profileFor(GameId::Zentarix);
  const GameProfile& h = profileFor(GameId::Hexavix);
  EXPECT_EQ(LastDrawnText(z, kZeroDate), "Never");
  // Zentarix shows a date only from 9/6/1996 on; the day before still reads as never drawn.
  // Hexavix has no such limit and turns only the zero date into an empty text.
  EXPECT_EQ(LastDrawnText(z, makeDate(1996, 9, 5)), "Never");
  EXPECT_EQ(LastDrawnText(z, makeDate(1996, 9, 6)), "9/6/1996");
  EXPECT_EQ(LastDrawnText(h, kZeroDate), "");
  EXPECT_EQ(LastDrawnText(h, makeDate(1996, 9, 5)), "9/5/1996");
  EXPECT_EQ(LastDrawnText(profileFor(GameId::Pentavix), makeDate(2004, 12, 31)), "12/31/2004");
}

TEST(LottoViews, HistoryTextsPerProgram) {
  EXPECT_EQ(lottoGamesText(profileFor(GameId::Zentarix), 1234), "History Games: 1234");
  EXPECT_EQ(lottoGamesText(profileFor(GameId::Hexavix), 1234), "History Drawings: 1234");
  // Pentavix groups the thousands here, while the other two print plain digits.
  EXPECT_EQ(lottoGamesText(profileFor(GameId::Pentavix), 1234), "History Games: 1,234");
  EXPECT_EQ(lottoResultsCaption(profileFor(GameId::Pentavix), makeDate(2004, 6, 1)),
            "VR Pentara - Results thru 6/1/2004");
  // The trailing space belongs to the text when there is a date.
  EXPECT_EQ(firstGameStatusText(makeDate(2004, 6, 1)), "First Game in History: 6/1/2004 ");
  EXPECT_EQ(lastGameStatusText(makeDate(2004, 6, 1)), "Last Game in History: 6/1/2004 ");
}

TEST(LottoViews, RankingRowsAndBallLabels) {
  const GameProfile& h = profileFor(GameId::Hexavix);
  const Date d = makeDate(2004, 6, 2);
  std::vector<DrawRecord> rows;
  // The seventh ball is the bonus and enters no tally. Together with the next row, 1 to 5 reach
  // 1,201, 6 reaches 1,200, 8 has one, and 7 and 9 stay at zero. The first five tie, so only the
  // sixth label is checked by number.
  for (int i = 0; i < 1200; ++i) rows.push_back(lottoRow(d, {1, 2, 3, 4, 5, 6, 7}));
  rows.push_back(lottoRow(d, {1, 2, 3, 4, 5, 8, 9}));
  const LottoStatistics s = loadLottoRows(h, rows);
  const LottoView view = lottoHistoryView(h, s);
  EXPECT_EQ(view.title, "Top Previous VR Lotto Winners");
  EXPECT_EQ(view.hint, "Numbers Sorted by Most Picked");
  ASSERT_EQ(view.ballLabels.size(), 6u);
  EXPECT_EQ(view.ballLabels[5], "6");  // the only top-six number drawn 1,200 times
  ASSERT_EQ(view.list1.size(), 59u);
  EXPECT_EQ(view.list1.front().won, "1,201");
  EXPECT_EQ(view.list1.front().lastDate, "6/2/2004");
  // Never drawn: empty count and empty date in hexavix.
  EXPECT_EQ(view.list1.back().won, "");
  EXPECT_EQ(view.list1.back().lastDate, "");
  EXPECT_TRUE(view.list2.empty());

  const GameProfile& z = profileFor(GameId::Zentarix);
  // All five main numbers tie at 1500, so the checks use the shared count and the extra ball,
  // which takes the sixth label and leads the second list.
  std::vector<DrawRecord> zrows(1500, lottoRow(makeDate(2004, 6, 1), {1, 2, 3, 4, 5}, 9));
  const LottoView zview = lottoHistoryView(z, loadLottoRows(z, zrows));
  EXPECT_EQ(zview.title, "Top Previous Zentara Winners");
  EXPECT_EQ(zview.list1.front().won, "1500");
  ASSERT_EQ(zview.ballLabels.size(), 6u);
  EXPECT_EQ(zview.ballLabels[5], "9");
  EXPECT_EQ(zview.list2.front().number, "9");
}

}  // namespace
}  // namespace quinova
