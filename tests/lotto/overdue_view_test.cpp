/*
 * Checks the overdue view, which lists numbers from the longest undrawn to the most recently
 * drawn. Each test loads a small literal history through LoadLottoHistory, builds the view from
 * the resulting statistics and compares its rows with the statistics' overdue order. The
 * statistics count their entries from 1 and the view its rows from 0, so row i belongs to entry i
 * + 1. One parameterized test covers what the three games share; the others cover zentarix's extra
 * ball, ties and an empty history.
 */
#include "lotto/overdue_view.h"

#include <gtest/gtest.h>

#include "lotto/lotto_statistics.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::lottoRow;

const Date kToday = makeDate(2026, 12, 15);

// Uses EXPECT for the load result because a fatal ASSERT can only stand in a function that returns
// void. After a failed load the test goes on with whatever the statistics hold.
LottoStatistics loaded(const GameProfile& p, std::vector<DrawRecord> rows) {
  VectorCursor cursor(std::move(rows));
  RandomSource random(3);
  LottoStatistics stats = emptyLottoStatistics(p);
  EXPECT_TRUE(LoadLottoHistory(stats, cursor, p, kToday, random).ok());
  return stats;
}

// Three drawings; in zentarix the extra balls 7, 8, 9.
std::vector<DrawRecord> fixture(const GameProfile& p) {
  const auto row = [&](Date d, std::vector<int> balls, int extra) {
    if (p.id == GameId::Hexavix) balls.push_back(59);  // the bonus enters no statistic
    return lottoRow(d, balls, p.hasSeparateExtraBall() ? extra : 0);
  };
  // Number 3 is in the first and the last drawing, so it counts twice and takes the last date.
  // Number 13 is left out and stays never drawn in each game.
  std::vector<int> a = {1, 2, 3, 4, 5}, b = {6, 7, 8, 9, 10}, c = {11, 12, 3, 14, 15};
  // A six-ball game needs one more main number per drawing; hexavix's bonus is then added by row
  // as the seventh.
  if (p.ballCount == 6) {
    a.push_back(16);
    b.push_back(17);
    c.push_back(18);
  }
  return {row(makeDate(2004, 6, 1), a, 7), row(makeDate(2004, 6, 4), b, 8), row(makeDate(2004, 6, 8), c, 9)};
}

// What one game should show. labels includes the extra ball, rows1 is the game's highest number,
// and rows2 is 0 where there is no separate extra ball.
struct OverdueCase {
  const char* name;
  GameId game;
  const char* title;
  std::size_t labels;
  std::size_t rows1;
  std::size_t rows2;
  const char* neverDrawnDate;
  // GoogleTest finds this through the argument's type and prints the case's name instead of its
  // raw bytes when a test fails.
  friend void PrintTo(const OverdueCase& c, std::ostream* out) { *out << c.name; }
};

class OverdueViewTest : public ::testing::TestWithParam<OverdueCase> {};

TEST_P(OverdueViewTest, ShowsTheOverdueOrderMostOverdueFirst) {
  const OverdueCase& c = GetParam();
  const GameProfile& p = profileFor(c.game);
  const LottoStatistics stats = loaded(p, fixture(p));
  const LottoView view = lottoOverdueView(p, stats);

  EXPECT_EQ(view.title, c.title);
  EXPECT_EQ(view.hint, "Overdue Numbers History");
  EXPECT_FALSE(view.games.has_value()) << "the overdue view leaves Games alone";
  ASSERT_EQ(view.ballLabels.size(), c.labels);
  ASSERT_EQ(view.list1.size(), c.rows1);
  EXPECT_EQ(view.list2.size(), c.rows2);

  // Rows follow the overdue order exactly; labels are its first entries.
  for (std::size_t i = 0; i < view.list1.size(); ++i) {
    const NumberStat& entry = stats.mainOverdue[i + 1];
    EXPECT_EQ(view.list1[i].number, std::to_string(entry.number));
    EXPECT_EQ(view.list1[i].won, std::to_string(entry.timesDrawn)) << "plain digits, 0 included";
    EXPECT_EQ(view.list1[i].lastDate, LastDrawnText(p, entry.lastDrawn));
  }
  // Stops at ballCount and not at the number of labels: zentarix's sixth label belongs to the
  // extra ball and comes from the second list.
  for (int i = 0; i < p.ballCount; ++i)
    EXPECT_EQ(view.ballLabels[static_cast<std::size_t>(i)], view.list1[static_cast<std::size_t>(i)].number);

  // A number never drawn comes first and shows "0" and the never text.
  EXPECT_EQ(view.list1.front().won, "0");
  EXPECT_EQ(view.list1.front().lastDate, c.neverDrawnDate);
  // The most recently drawn numbers come last.
  EXPECT_EQ(view.list1.back().lastDate, "6/8/2004");
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Programs, OverdueViewTest,
    ::testing::Values(OverdueCase{"zentarix", GameId::Zentarix, "Numbers and ZB Most Overdue", 6, 52, 52,
                                  "Never"},
                      OverdueCase{"hexavix", GameId::Hexavix, "6 Numbers Most Overdue", 6, 59, 0, ""},
                      OverdueCase{"pentavix", GameId::Pentavix, "5 Numbers Most Overdue", 5, 39, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OverdueView, ZentaraExtraBallHasItsOwnOrder) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  const LottoStatistics stats = loaded(p, fixture(p));
  const LottoView view = lottoOverdueView(p, stats);
  // Extra balls 7, 8, 9 were drawn; 1 is never drawn and most overdue.
  EXPECT_EQ(view.ballLabels.back(), std::to_string(stats.extraOverdue[1].number));
  EXPECT_EQ(view.list2.front().lastDate, "Never");
  EXPECT_EQ(view.list2.back().number, "9");
  EXPECT_EQ(view.list2.back().lastDate, "6/8/2004");
  // Of 52 extra balls 49 were never drawn and fill rows 0 to 48; 7, 8 and 9 follow by date in rows
  // 49, 50 and 51.
  EXPECT_EQ(view.list2[49].number, "7");
  EXPECT_EQ(view.list2[49].won, "1");
}

TEST(OverdueView, EqualDatesKeepTheExchangeSortOrderNotTheNumberOrder) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  // Every number 1..39 drawn on day one; 1..5 again on day two. The numbers
  // of day two then stand last, in the order the exchange sort leaves them.
  std::vector<DrawRecord> rows;
  // Seven drawings starting at 1, 6, and so on up to 31 cover 1 to 35.
  for (int first = 1; first <= 35; first += 5)
    rows.push_back(lottoRow(makeDate(2010, 1, 1), {first, first + 1, first + 2, first + 3, first + 4}));
  // Four numbers remain, so 1 fills the fifth ball; the second day gives it a newer date anyway.
  rows.push_back(lottoRow(makeDate(2010, 1, 1), {36, 37, 38, 39, 1}));
  rows.push_back(lottoRow(makeDate(2010, 1, 2), {1, 2, 3, 4, 5}));
  const LottoStatistics stats = loaded(p, rows);
  const LottoView view = lottoOverdueView(p, stats);
  std::vector<std::string> lastFive;
  // Rows 34 to 38 are entries 35 to 39 of the overdue order.
  for (std::size_t i = 34; i < 39; ++i) lastFive.push_back(view.list1[i].number);
  std::vector<NumberStat> expected = stats.mainOverdue;
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lastFive[i], std::to_string(expected[35 + i].number));
  // An exchange sort that compares each place with the later ones moves the block 1 to 5 back five
  // places at a time. At the end only four older entries are left to swap with, which leaves 5, 1,
  // 2, 3, 4.
  EXPECT_NE(lastFive, (std::vector<std::string>{"1", "2", "3", "4", "5"}))
      << "the exchange sort does not keep ascending numbers among equal dates";
  for (std::size_t i = 34; i < 39; ++i) EXPECT_EQ(view.list1[i].lastDate, "1/2/2010");
}

TEST(OverdueView, EmptyHistoryListsEveryNumberAsNeverDrawn) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  const LottoView view = lottoOverdueView(p, loaded(p, {}));
  ASSERT_EQ(view.list1.size(), 52u);
  for (const LottoListRow& row : view.list1) {
    // Unlike the history view, which is blank for an empty history, this view still lists each
    // number.
    EXPECT_EQ(row.won, "0");
    EXPECT_EQ(row.lastDate, "Never");
  }
  // With all dates equal nothing is swapped, so both lists keep number order: five main numbers,
  // then extra ball 1.
  EXPECT_EQ(view.ballLabels, (std::vector<std::string>{"1", "2", "3", "4", "5", "1"}));
}

}  // namespace
}  // namespace quinova
