/*
 * Checks the past-year and overdue lists of the digit programs: their sort order, the exact text
 * of their rows, and the flags that say when they must be made again. Rows built in memory pass
 * through a VectorCursor into LoadDigitHistory, and the statistics it fills give the lists, which
 * are sorted before a view is made from them. The flag tests go through DigitModel instead, where
 * a load is a tally, a sort and a finishing step in that order. An append marks the model stale,
 * and the next load decides what has to be sorted or built again.
 */
#include <gtest/gtest.h>

#include "digit/digit_model.h"
#include "digit/overdue_straights.h"
#include "digit/past_year.h"
#include "support/statistics_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;

using testing::terna;
using testing::tetra;

// A fixed day in place of the clock, because the expected rows contain written-out dates: today's
// drawing prints as 12/15/2026.
const Date kToday = testing::kFixtureToday;

// Joins the texts into one string, so a failed comparison shows the whole order at once.
std::string order(const std::vector<PastYearEntry>& list) {
  std::string all;
  for (const PastYearEntry& e : list) all += e.text + ";";
  return all;
}

TEST(SortPastYear, NewestFirstAndEqualDatesAsTheExchangeSortLeavesThem) {
  const Date d1 = makeDate(2026, 5, 1), d2 = makeDate(2026, 5, 2);
  // The swap exchanges slots 0 and 2 directly while B keeps slot 1, which gives C, B, A. A stable
  // sort would give C, A, B, so replacing the algorithm would change the order users see.
  std::vector<PastYearEntry> list = {{"A (M)", 1, d1}, {"B (E)", 1, d1}, {"C (M)", 1, d2}};
  SortPastYear(list);
  // C passes A (strictly later) and leaves A behind B.
  EXPECT_EQ(order(list), "C (M);B (E);A (M);");

  std::vector<PastYearEntry> same = {{"A (M)", 1, d1}, {"B (E)", 1, d1}, {"C (M)", 1, d1}};
  SortPastYear(same);
  EXPECT_EQ(order(same), "A (M);B (E);C (M);");
}

TEST(PastYearView, TodaysEveningBeforeYesterdaysMiddayAndRowLayouts) {
  const Date yesterday = kToday - std::chrono::days{1};
  std::vector<DrawRecord> rows = {digitRow(yesterday, {3, 9, 0, 1}, false),
                                  digitRow(kToday, {0, 7, 1, 2}, true)};
  // Eleven drawings of 5555 from 8/1 to 8/11, evening for odd k. The count in a row is the running
  // count up to that drawing: 8/11 (k = 10, midday) shows 11 and 8/1 shows 1.
  for (int k = 0; k < 11; ++k)
    rows.push_back(digitRow(makeDate(2026, 8, 1) + std::chrono::days{k}, {5, 5, 5, 5}, k % 2 == 1));
  VectorCursor cursor(rows);
  RandomSource random(1);
  DigitStatistics s = emptyDigitStatistics(tetra());
  ASSERT_TRUE(LoadDigitHistory(s, cursor, tetra(), kToday, random).ok());
  SortPastYear(s.pastYearList);
  const DigitView v = pastYearView(tetra(), s.pastYearList);
  // Thirteen rows are the two December drawings plus the eleven of August.
  ASSERT_EQ(v.rows.size(), 13u);
  EXPECT_EQ(v.rows[0], " 0712 (E)     1      12/15/2026");
  EXPECT_EQ(v.rows[1], " 3901 (M)     1      12/14/2026");
  // Counts of 10 and more take one blank less on both sides.
  EXPECT_EQ(v.rows[2], " 5555 (M)    11     8/11/2026");
  EXPECT_EQ(v.rows[3], " 5555 (E)    10     8/10/2026");
  EXPECT_EQ(v.rows[4], " 5555 (M)     9      8/9/2026");
  EXPECT_EQ(v.rows[12], " 5555 (M)     1      8/1/2026");
  EXPECT_EQ(v.title, "See Past Year Info Below");
  EXPECT_EQ(v.hint, "Winning Numbers for Past Year");
  EXPECT_EQ(v.bigLabels, (std::vector<std::string>(4, "")));
  EXPECT_EQ(v.games, std::optional<std::string>("Total Games: 13"));
}

TEST(PastYearView, AnEmptyPastYearSaysWhy) {
  RandomSource random(1);
  // The history ends more than a year before today.
  VectorCursor old({digitRow(makeDate(2020, 3, 2), {1, 2, 3, 4}, true)});
  DigitStatistics s = emptyDigitStatistics(tetra());
  ASSERT_TRUE(LoadDigitHistory(s, old, tetra(), kToday, random).ok());
  ASSERT_TRUE(s.pastYearList.empty());
  // The designed view stays; the reason goes beside it.
  EXPECT_EQ(pastYearView(tetra(), s.pastYearList).games, std::optional<std::string>("Total Games: 0"));
  EXPECT_EQ(pastYearEmptyReason(s, s.pastYearList.size()), "Total Games: 0 (last drawing 3/2/2020)");
  // The past year reaches back 365 days, so the text names 12/15/2025 for the fixture's today.
  EXPECT_EQ(
      pastYearEmptyExplanation(s, s.pastYearList.size()),
      "No drawing since " + dateText(kToday - std::chrono::days{365}) + ": the history ends on 3/2/2020.");

  VectorCursor none;
  DigitStatistics empty = emptyDigitStatistics(tetra());
  ASSERT_TRUE(LoadDigitHistory(empty, none, tetra(), kToday, random).ok());
  // Without a single drawing there is no last date to name, so the reason is worded differently.
  EXPECT_EQ(pastYearEmptyReason(empty, 0), "Total Games: 0 (the history is empty)");

  VectorCursor recent({digitRow(kToday, {1, 2, 3, 4}, true)});
  DigitStatistics filled = emptyDigitStatistics(tetra());
  ASSERT_TRUE(LoadDigitHistory(filled, recent, tetra(), kToday, random).ok());
  EXPECT_EQ(pastYearEmptyReason(filled, filled.pastYearList.size()), "");
}

TEST(Overdue, NeverDrawnFirstThenOldestAndRowLayouts) {
  std::vector<DrawRecord> rows;
  // Number n is drawn n days after 1/1/2020, so dates rise with the numbers: 000 is the oldest and
  // 999 the newest. The gaps at 123 and 456 leave those two never drawn, and they lead the list.
  for (int n = 0; n < 1000; ++n)
    if (n != 123 && n != 456)
      rows.push_back(
          digitRow(makeDate(2020, 1, 1) + std::chrono::days{n}, {n / 100, n / 10 % 10, n % 10}, false));
  // These rows come later in the list but carry an earlier date. They raise the count of 009 to
  // 1201 and must not move its last date back from 1/10/2020.
  for (int k = 0; k < 1200; ++k) rows.push_back(digitRow(makeDate(2019, 1, 1), {0, 0, 9}, true));
  VectorCursor cursor(rows);
  RandomSource random(1);
  DigitStatistics s = emptyDigitStatistics(terna());
  ASSERT_TRUE(LoadDigitHistory(s, cursor, terna(), kToday, random).ok());
  std::vector<OverdueEntry> list = buildOverdueList(terna(), s);
  SortOverdue(list);
  EXPECT_EQ(list[0].text, "123");
  EXPECT_EQ(list[1].text, "456");
  EXPECT_EQ(list[2].text, "000");
  EXPECT_EQ(list[999].text, "999");
  const DigitView v = overdueView(terna(), list);
  ASSERT_EQ(v.rows.size(), 1000u);
  EXPECT_EQ(v.rows[0], "  123" + std::string(25, ' ') + "0" + std::string(23, ' ') + "Never");
  EXPECT_EQ(v.rows[2], "  000" + std::string(25, ' ') + "1" + std::string(23, ' ') + "1/1/2020");
  // A four-digit count takes two blanks less before it and one less after it. The date still
  // starts after 54 characters, as in the rows with a one-digit count. Index 11 is 009 behind the
  // two numbers never drawn.
  const std::string row9 = "  009" + std::string(23, ' ') + "1201" + std::string(22, ' ') + "1/10/2020";
  EXPECT_EQ(v.rows[11], row9);
  EXPECT_EQ(v.title, "See Overdue Numbers below");
  EXPECT_EQ(v.hint, "Most Overdue Straight Picks");
  EXPECT_EQ(v.bigLabels, (std::vector<std::string>(3, "")));
  EXPECT_FALSE(v.games.has_value());
}

TEST(SortOverdue, OnlyAStrictlyLaterDateMovesAnEntryBack) {
  const Date a = makeDate(2004, 1, 1), b = makeDate(2004, 2, 1);
  // An entry never drawn carries kZeroDate, which sorts ahead of the real dates, so 004 must end
  // up first.
  std::vector<OverdueEntry> list = {{"001", 1, b}, {"002", 1, b}, {"003", 1, a}, {"004", 0, kZeroDate}};
  SortOverdue(list);
  // 003 passes 001, 004 passes 003, then 003 passes 002: 001 and 002 swap
  // places although their dates are equal.
  std::string all;
  for (const OverdueEntry& e : list) all += e.text + ";";
  EXPECT_EQ(all, "004;003;001;002;");
}

class DigitModelFlags : public ::testing::Test {
 protected:
  // Runs the three steps of a History press in order. The status is that of the tally, and the
  // sort and the finish run whatever it was, so callers have to check it.
  static StoreStatus load(DigitModel& m, VectorCursor& c) {
    RandomSource random(2);
    StoreStatus status = m.tallyHistory(c, kToday, random);
    m.sortHistory(random);
    m.finishHistoryPress();
    return status;
  }
};

TEST_F(DigitModelFlags, HistoryReloadsOnlyWhenStale) {
  DigitModel m(terna());
  EXPECT_TRUE(m.historyNeedsLoad());
  VectorCursor c({digitRow(makeDate(2026, 1, 1), {1, 2, 3}, false)});
  ASSERT_TRUE(load(m, c).ok());
  EXPECT_FALSE(m.historyNeedsLoad());
  m.markHistoryStale();
  EXPECT_TRUE(m.historyNeedsLoad());
  EXPECT_FALSE(m.pastYearStale) << "ternavix keeps no past-year list";
}

TEST_F(DigitModelFlags, TernavixOverdueRebuildsAfterTheReloadThatFollowsAnAppend) {
  DigitModel m(terna());
  VectorCursor c({digitRow(makeDate(2026, 1, 1), {1, 2, 3}, false)});
  ASSERT_TRUE(load(m, c).ok());
  EXPECT_TRUE(m.overdueNeedsBuild());
  m.buildOverdue();
  EXPECT_FALSE(m.overdueNeedsBuild());
  // With one number drawn, the other 999 were never drawn and sort ahead of it, so the drawn one
  // is at the back.
  EXPECT_EQ(m.overdueList().back().text, "123");
  // An append alone doesn't ask for a new overdue list: the statistics it would be built from are
  // still the old ones, and a rebuild now would give the same list.
  m.markHistoryStale();
  EXPECT_FALSE(m.overdueNeedsBuild()) << "stale only once the history is reloaded";
  c.rows().push_back(digitRow(makeDate(2026, 1, 2), {0, 0, 0}, true));
  ASSERT_TRUE(load(m, c).ok());
  EXPECT_TRUE(m.overdueNeedsBuild());
  m.buildOverdue();
  EXPECT_EQ(m.overdueList().back().text, "000");
  EXPECT_FALSE(m.historyStale);
}

TEST_F(DigitModelFlags, TetravixPastYearSortsAgainAfterEveryReload) {
  DigitModel m(tetra());
  // The older drawing comes first in record order, so 4321 reaches the front only through the
  // sort.
  VectorCursor c({digitRow(kToday - std::chrono::days{3}, {1, 2, 3, 4}, false),
                  digitRow(kToday - std::chrono::days{1}, {4, 3, 2, 1}, false)});
  ASSERT_TRUE(load(m, c).ok());
  EXPECT_TRUE(m.pastYearNeedsSort());
  m.sortPastYear();
  EXPECT_FALSE(m.pastYearNeedsSort());
  EXPECT_EQ(m.pastYearList().front().text, "4321 (M)");
  // An append marks the list stale; a Past Year press before History sorts
  // the list it holds, and the reload after it must not leave the new list
  // in record order.
  m.markHistoryStale();
  EXPECT_TRUE(m.pastYearNeedsSort());
  m.sortPastYear();
  c.rows().push_back(digitRow(kToday, {9, 9, 9, 9}, true));
  ASSERT_TRUE(load(m, c).ok());
  EXPECT_TRUE(m.pastYearNeedsSort());
  m.sortPastYear();
  EXPECT_EQ(m.pastYearList().front().text, "9999 (E)");
  EXPECT_FALSE(m.historyStale);
}

}  // namespace
}  // namespace quinova
