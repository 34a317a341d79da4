/*
 * Checks the texts that the digit views build from loaded statistics: ranking rows, titles, big
 * labels, captions and status lines. Each test makes drawings, loads them through the fixture and
 * compares the finished strings, spaces included, since the columns are made of padding. The two
 * games differ in column widths, in dates on the digit rows and in when the games count is
 * written, so most cases are checked for both.
 */
#include "digit/digit_views.h"

#include <gtest/gtest.h>

#include "support/statistics_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;
using testing::loadDigitRows;
using testing::terna;
using testing::tetra;

// `times` drawings of one straight number, the last of them on `last`.
void addDrawings(std::vector<DrawRecord>& rows, std::vector<int> digits, int times, Date last) {
  // Two drawings a day going backwards, the evening one first: k = 0 and 1 fall on `last`, k = 2
  // and 3 on the day before. 1000 drawings therefore reach back 499 days.
  for (int k = 0; k < times; ++k)
    rows.push_back(digitRow(last - std::chrono::days{k / 2}, digits, k % 2 == 0));
}

TEST(ShowHistoryRanking, TetravixRowsBelowAndAbove1000) {
  std::vector<DrawRecord> rows;
  addDrawings(rows, {0, 0, 7, 0}, 1000, makeDate(2024, 6, 1));
  addDrawings(rows, {1, 2, 3, 4}, 999, makeDate(2024, 5, 9));
  const auto list = ShowHistoryRanking(tetra(), loadDigitRows(tetra(), rows));
  // Two straight numbers, three caption rows and one row for each of the ten digits, drawn or not.
  ASSERT_EQ(list.size(), 2u + 3u + 10u);
  EXPECT_EQ(list[0], " 0070        1000     6/1/2024");
  // A count below 1000 gets one more space on each side. The count still ends in the same column,
  // but its date starts one column later than in the row above.
  EXPECT_EQ(list[1], " 1234         999      5/9/2024");
  EXPECT_EQ(list[2], " ");
  EXPECT_EQ(list[3], "Top Picked Individual Numbers...");
  EXPECT_EQ(list[4], " ");
  // Digits by times drawn: 0 (3000), 4/3/2/1 (999 each, tie order of the
  // middle-pivot sort), 7 (1000) second; never drawn digits show no date.
  EXPECT_EQ(list[5], " 0          3000      6/1/2024");
  EXPECT_EQ(list[6], " 7          1000      6/1/2024");
  // From the third character on, a digit never drawn has only its padded 0 and trailing spaces
  // where a date would be.
  EXPECT_EQ(list[14].text.substr(2), std::string(10, ' ') + "0" + std::string(6, ' ')) << list[14];
  // Four digits tie at zero, so any of them may come last; the test does not fix which.
  EXPECT_NE(std::string("5689").find(list[14].text[1]), std::string::npos) << list[14];
}

TEST(ShowHistoryRanking, TernavixRowsBelowAndAbove1000AndDigitRowsWithoutDates) {
  std::vector<DrawRecord> rows;
  addDrawings(rows, {0, 0, 7}, 1000, makeDate(2024, 6, 1));
  addDrawings(rows, {9, 9, 9}, 3, makeDate(2023, 12, 25));
  const auto list = ShowHistoryRanking(terna(), loadDigitRows(terna(), rows));
  ASSERT_EQ(list.size(), 2u + 3u + 10u);
  EXPECT_EQ(list[0], "  007" + std::string(23, ' ') + "1000" + std::string(21, ' ') + "6/1/2024");
  // The extra space on each side depends on the count being below 1000, not on its length: 24 and
  // 22 spaces against 23 and 21. A single 3 is therefore not aligned with the end of 1000.
  EXPECT_EQ(list[1], "  999" + std::string(24, ' ') + "3" + std::string(22, ' ') + "12/25/2023");
  EXPECT_EQ(list[3], "Numbers Sorted by most times drawn...");
  EXPECT_EQ(list[5], "  0" + std::string(27, ' ') + "2000");
  EXPECT_EQ(list[6], "  7" + std::string(27, ' ') + "1000");
  // 999 was drawn three times with three nines each, so the digit count is 9. Digit rows keep the
  // same 27 spaces for small counts.
  EXPECT_EQ(list[7], "  9" + std::string(27, ' ') + "9");
}

TEST(ShowHistoryRanking, AtMost100StraightRowsMostDrawnFirst) {
  std::vector<DrawRecord> rows;
  // Number n is drawn n + 1 times, so no two straight numbers tie and the order is certain. The
  // hundred rows run from 149, drawn 150 times, down to 050, drawn 51 times.
  for (int n = 0; n < 150; ++n)
    addDrawings(rows, {n / 100, n / 10 % 10, n % 10}, 1 + n, makeDate(2024, 1, 1));
  const auto list = ShowHistoryRanking(terna(), loadDigitRows(terna(), rows));
  ASSERT_EQ(list.size(), 100u + 3u + 10u);
  EXPECT_EQ(list[0].text.substr(0, 5), "  149");
  EXPECT_EQ(list[99].text.substr(0, 5), "  050");
  EXPECT_EQ(list[100], " ");
}

TEST(DigitHistoryView, TitlesBigLabelsAndGamesPerProgram) {
  std::vector<DrawRecord> rows;
  addDrawings(rows, {5, 5, 5, 2}, 4, makeDate(2024, 6, 1));
  addDrawings(rows, {8, 8, 1, 2}, 1, makeDate(2024, 6, 2));
  const DigitStatistics s = loadDigitRows(tetra(), rows);
  const DigitView reloaded = digitHistoryView(tetra(), s, true);
  EXPECT_EQ(reloaded.title, "Top Past Individual Numbers");
  EXPECT_EQ(reloaded.hint, "Top Previous Straight Winners");
  // One label per ball, the most drawn digit first: 5 has 12, 2 has 4 + 1 = 5, 8 has 2 and 1 has
  // 1.
  EXPECT_EQ(reloaded.bigLabels, (std::vector<std::string>{"5", "2", "8", "1"}));
  EXPECT_EQ(reloaded.games, std::optional<std::string>("History Games: 5"));
  EXPECT_FALSE(digitHistoryView(tetra(), s, false).games.has_value())
      << "tetravix writes Games on reload only";

  const DigitStatistics t = loadDigitRows(terna(), {digitRow(makeDate(2024, 6, 1), {3, 3, 1}, false)});
  // Ternavix gives the games text without a reload as well.
  EXPECT_EQ(digitHistoryView(terna(), t, false).games, std::optional<std::string>("History Games: 1"));
  EXPECT_EQ(digitHistoryView(terna(), t, false).bigLabels.size(), 3u);
}

TEST(DigitHistoryTexts, CaptionStatusAndGames) {
  std::vector<DrawRecord> rows;
  // Both drawings fall on the same day, so the first and last game texts show one date.
  addDrawings(rows, {1, 2, 3}, 2, makeDate(2004, 6, 1));
  const DigitStatistics s = loadDigitRows(terna(), rows);
  EXPECT_EQ(digitResultsCaption(terna(), s.lastGameDate), "VR Numbers (Varu3) - Results thru 6/1/2004");
  EXPECT_EQ(digitResultsCaption(tetra(), makeDate(2004, 6, 1)), "VR TETRAVA - Results thru 6/1/2004");
  EXPECT_EQ(digitFirstGameStatus(s), "First Game in History: 6/1/2004 ");
  EXPECT_EQ(digitLastGameStatus(s), "Last Game in History: 6/1/2004 ");
  // Zero games leaves the number out but keeps the label and its trailing space.
  EXPECT_EQ(digitGamesText(0), "History Games: ");
  EXPECT_EQ(digitGamesText(1234567), "History Games: 1,234,567");

  const DigitStatistics empty = loadDigitRows(terna(), {});
  EXPECT_EQ(digitResultsCaption(terna(), empty.lastGameDate), "VR Numbers");
  // LoadDigitHistory sets the first date to today when there are no drawings, so a text built from
  // that date alone would name a game that never took place.
  EXPECT_EQ(digitFirstGameStatus(empty), "First Game in History:");
  EXPECT_EQ(digitLastGameStatus(empty), "Last Game in History:");
  // The labels are blank but still one per ball, so text left from an earlier history gets
  // overwritten.
  EXPECT_EQ(digitHistoryView(terna(), empty, true).bigLabels, (std::vector<std::string>{"", "", ""}));
  // No "Top Previous Straight Winners" of numbers never drawn: the view says the history is empty.
  const DigitView view = digitHistoryView(terna(), empty, true);
  EXPECT_EQ(view.title, "The history is empty");
  EXPECT_NE(view.hint.find("History > Import"), std::string::npos);
  EXPECT_TRUE(view.rows.empty());
  // A history with drawings keeps its designed texts.
  EXPECT_EQ(digitHistoryView(terna(), s, true).title, "Top Past Individual Numbers");
  EXPECT_EQ(digitHistoryView(terna(), s, true).hint, "Top Previous Straight Winners");
}

TEST(SortingRows, AnnounceTheSort) {
  // These rows need no statistics, so they can be shown before a sort has produced a result.
  EXPECT_EQ(sortingRows(), (std::vector<std::string>{" ", " Sorting results - please wait....", " "}));
}

}  // namespace
}  // namespace quinova
