/*
 * Checks the report of the straights drawn most often, from its column positions up to whole
 * printed pages. Small histories are loaded into statistics, a sorted overdue list is built from
 * them, and both go into TopStraightWinnersReport. layoutReport turns the result into one list of
 * rows per section, which the tests read by index: six head rows, then the data. Section 0 follows
 * the straight ranking; ternavix adds section 1, taken from the overdue list, for numbers without
 * a drawing since a fixed day in 1999. The last test compares complete report texts with golden
 * files.
 */
#include "digit/top_straights_report.h"

#include <gtest/gtest.h>

#include "digit/overdue_straights.h"
#include "support/golden_reports.h"
#include "support/statistics_fixtures.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;
using testing::loadDigitRows;

// The report takes the overdue list in the order it is given and looks at its leading slots, so
// the list has to be sorted first.
std::vector<OverdueEntry> sortedOverdue(const GameProfile& p, const DigitStatistics& stats) {
  std::vector<OverdueEntry> list = buildOverdueList(p, stats);
  SortOverdue(list);
  return list;
}

// Pads the text to column - 1 characters, so whatever is appended starts at the 1-based column.
// For example, "Number" with column 20 becomes 19 characters. A longer text would be cut.
std::string upTo(std::string text, int column) {
  text.resize(static_cast<std::size_t>(column - 1), ' ');
  return text;
}

// `count` drawings of each number in `numbers`, one a day from `start`, the
// numbers' last drawings in the order given.
std::vector<DrawRecord> drawings(const GameProfile& p,
                                 const std::vector<std::pair<int, int>>& numbersAndCounts,
                                 Date start = makeDate(2004, 6, 1)) {
  std::vector<DrawRecord> rows;
  Date day = start;
  for (const auto& [number, count] : numbersAndCounts) {
    for (int i = 0; i < count; ++i) {
      std::vector<int> digits;
      // Takes the digits from the right and puts each in front, once per ball, so leading zeros
      // are kept: 7 becomes 0, 0, 0, 7 with four balls.
      for (int k = p.ballCount - 1, rest = number; k >= 0; --k, rest /= 10)
        digits.insert(digits.begin(), rest % 10);
      // Drawings of one number alternate between midday and evening, starting with midday.
      rows.push_back(digitRow(day, digits, i % 2 == 1));
      // The day moves on across numbers too, so no two drawings share a date and a number later in
      // the plan has a later last drawing.
      day += std::chrono::days{1};
    }
  }
  return rows;
}

// What differs between the two programs. The columns are the 1-based starts of the second and
// third headings, which are not the columns of the data below them.
struct ProgramCase {
  GameId id;
  std::string firstHeading;
  int headingColumn2;
  int headingColumn3;
  int sections;
};

class TopStraightsLayoutTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(TopStraightsLayoutTest, HeadAndRowsOfTheTopPage) {
  const ProgramCase& c = GetParam();
  const GameProfile& p = profileFor(c.id);
  // 4 numbers drawn 4, 3, 2 and 1 times.
  const DigitStatistics stats = loadDigitRows(p, drawings(p, {{712, 1}, {7, 4}, {70, 2}, {999, 3}}));
  const auto sections = layoutReport(TopStraightWinnersReport(p, stats, sortedOverdue(p, stats)));
  ASSERT_EQ(static_cast<int>(sections.size()), c.sections);
  const std::vector<PrintedRow>& rows = sections[0];
  // Six head rows (title, two blank rows, headings, underlines, one blank row), then one row for
  // each of the four numbers drawn.
  ASSERT_EQ(rows.size(), 6u + 4u);
  EXPECT_EQ(rows[0].text(), "Top 50 Straight Winning Numbers");
  EXPECT_EQ(rows[1].text(), "");
  EXPECT_EQ(rows[2].text(), "");
  EXPECT_EQ(rows[3].text(), upTo(upTo(c.firstHeading, c.headingColumn2) + "Times Picked", c.headingColumn3) +
                                "Last Date Picked");
  EXPECT_EQ(rows[4].text(),
            upTo(upTo(std::string(c.firstHeading.size(), '_'), c.headingColumn2) + "____________",
                 c.headingColumn3) +
                "________________");
  EXPECT_EQ(rows[5].text(), "");
  // Most drawn first; data at columns 25 and 45 in both programs.
  const std::string n7 = straightNumberText(p, 7), n999 = straightNumberText(p, 999);
  const std::string n70 = straightNumberText(p, 70), n712 = straightNumberText(p, 712);
  // The dates follow from one drawing a day in the order of the plan: 712 on 6/1, 7 from 6/2 to
  // 6/5, 70 on 6/6 and 6/7, 999 from 6/8 to 6/10.
  EXPECT_EQ(rows[6].pieces, (std::vector<PlacedText>{{1, n7}, {25, " 4 "}, {45, "6/5/2004"}}));
  EXPECT_EQ(rows[7].pieces, (std::vector<PlacedText>{{1, n999}, {25, " 3 "}, {45, "6/10/2004"}}));
  EXPECT_EQ(rows[8].pieces, (std::vector<PlacedText>{{1, n70}, {25, " 2 "}, {45, "6/7/2004"}}));
  EXPECT_EQ(rows[9].pieces, (std::vector<PlacedText>{{1, n712}, {25, " 1 "}, {45, "6/1/2004"}}));
  EXPECT_EQ(rows[6].text(), upTo(upTo(n7, 25) + " 4", 45) + "6/5/2004");
}

INSTANTIATE_TEST_SUITE_P(Programs, TopStraightsLayoutTest,
                         ::testing::Values(ProgramCase{GameId::Tetravix, "Number", 20, 40, 1},
                                           ProgramCase{GameId::Ternavix, "Straight Number", 30, 50, 2}),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so programName must not contain anything else.
                           return profileFor(info.param.id).programName;
                         });

TEST(TopStraightWinnersReport, ShowsFiftyMostDrawnInRankingOrder) {
  for (GameId id : {GameId::Tetravix, GameId::Ternavix}) {
    const GameProfile& p = profileFor(id);
    SCOPED_TRACE(p.programName);
    // 60 numbers: 10 drawn three times, 20 twice, 30 once; many ties.
    std::vector<std::pair<int, int>> plan;
    // n * 13 + 5 gives 60 different numbers from 5 to 772, which fit both three and four digits.
    for (int n = 0; n < 60; ++n) plan.push_back({n * 13 + 5, n < 10 ? 3 : n < 30 ? 2 : 1});
    const DigitStatistics stats = loadDigitRows(p, drawings(p, plan));
    const auto sections = layoutReport(TopStraightWinnersReport(p, stats, sortedOverdue(p, stats)));
    ASSERT_EQ(sections[0].size(), 6u + 50u);
    // The ranking has its highest count at the end, so row k is compared with slot last - k.
    // Comparing the texts as well fixes the order among the many ties.
    const int last = static_cast<int>(stats.straightRanking.size()) - 1;
    for (int k = 0; k < 50; ++k) {
      const RankEntry& entry = stats.straightRanking[static_cast<std::size_t>(last - k)];
      const PrintedRow& row = sections[0][static_cast<std::size_t>(6 + k)];
      ASSERT_EQ(row.pieces.size(), 3u);
      EXPECT_EQ(row.pieces[0].text, entry.text) << k;
      EXPECT_EQ(row.pieces[1].text, reportNumberText(entry.count)) << k;
      const int number = std::stoi(entry.text);
      EXPECT_EQ(row.pieces[2].text, dateText(stats.straightStats[static_cast<std::size_t>(number)].lastDrawn))
          << k;
    }
    // Counts never rise down the page: 10 threes, 20 twos, then 20 of the ones.
    EXPECT_EQ(sections[0][6 + 9].pieces[1].text, " 3 ");
    // Rows 0 to 9 hold the threes, 10 to 29 the twos and 30 to 49 the ones. Of the 30 numbers
    // drawn once, 10 don't fit on the page.
    EXPECT_EQ(sections[0][6 + 10].pieces[1].text, " 2 ");
    EXPECT_EQ(sections[0][6 + 30].pieces[1].text, " 1 ");
    EXPECT_EQ(sections[0].back().pieces[1].text, " 1 ");
  }
}

TEST(TopStraightWinnersReport, AnEmptyHistoryPrintsTheHeadOnly) {
  const GameProfile& p = profileFor(GameId::Tetravix);
  const DigitStatistics stats = loadDigitRows(p, {});
  const auto sections = layoutReport(TopStraightWinnersReport(p, stats, {}));
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].size(), 6u);
}

OverdueEntry entry(std::string text, std::int32_t count, Date last) {
  return {std::move(text), count, last};
}

TEST(TopStraightWinnersReport, TernavixNeverWonPageLimits) {
  const GameProfile& p = profileFor(GameId::Ternavix);
  // A hand-made list, deliberately out of date order, that tests the two limits apart: the date,
  // where 3/31/1999 still qualifies and 4/1/1999 doesn't, and the number of slots looked at.
  std::vector<OverdueEntry> list;
  list.push_back(entry("007", 0, kZeroDate));
  list.push_back(entry("123", 2, makeDate(1999, 3, 31)));
  list.push_back(entry("456", 1, makeDate(1999, 4, 1)));
  // Fills slots 3 to 65 with drawings from 2004 that don't qualify, which places the next two
  // entries at slots 66 and 67.
  for (int i = 3; i < 66; ++i) list.push_back(entry(straightNumberText(p, i + 100), 1, makeDate(2004, 6, 1)));
  list.push_back(entry("998", 5, makeDate(1998, 1, 1)));  // slot 66, the last one looked at
  list.push_back(entry("999", 1, makeDate(1998, 1, 1)));  // slot 67: qualifies, not printed
  ASSERT_EQ(list.size(), 68u);

  const auto sections = layoutReport(TopStraightWinnersReport(p, loadDigitRows(p, {}), list));
  ASSERT_EQ(sections.size(), 2u);
  const std::vector<PrintedRow>& rows = sections[1];
  ASSERT_EQ(rows.size(), 6u + 3u);
  EXPECT_EQ(rows[0].text(), "Straight Combinations that have never won in Mid-Day or Evening");
  EXPECT_EQ(rows[3].text(), upTo(upTo("Straight Number", 30) + "Times Picked", 50) + "Last Date Picked");
  EXPECT_EQ(rows[4].text(),
            upTo(upTo(std::string(15, '_'), 30) + std::string(12, '_'), 50) + std::string(16, '_'));
  EXPECT_EQ(rows[6].pieces, (std::vector<PlacedText>{{1, "007"}, {25, " 0 "}, {45, "Never Picked"}}));
  // The last column reads "Never Picked" for each number on this page, even where the count beside
  // it isn't zero.
  EXPECT_EQ(rows[7].pieces, (std::vector<PlacedText>{{1, "123"}, {25, " 2 "}, {45, "Never Picked"}}));
  EXPECT_EQ(rows[8].pieces, (std::vector<PlacedText>{{1, "998"}, {25, " 5 "}, {45, "Never Picked"}}));
}

TEST(TopStraightWinnersReport, TernavixNeverWonPageFromTheOverdueList) {
  const GameProfile& p = profileFor(GameId::Ternavix);
  // 30 numbers never drawn (900..929), 20 drawn early in 1999 (100..119),
  // 120 on 3/31/1999, 121 on 4/1/1999, every other number later.
  std::vector<DrawRecord> rows;
  const auto draw = [&](int n, Date day) {
    rows.push_back(digitRow(day, {n / 100, n / 10 % 10, n % 10}, false));
  };
  // Gives 100 the date 1/1/1999 and 119 the date 1/20/1999, which puts these 20 numbers before the
  // limit.
  for (int n = 100; n < 120; ++n) draw(n, makeDate(1999, 1, 1) + std::chrono::days{n - 100});
  draw(120, makeDate(1999, 3, 31));
  draw(121, makeDate(1999, 4, 1));
  Date later = makeDate(2000, 1, 1);
  for (int n = 0; n < 1000; ++n) {
    // Leaves out the 22 numbers already drawn and the 30 never drawn. The other 948 get one day
    // each from 1/1/2000, past the limit.
    if ((n >= 100 && n <= 121) || (n >= 900 && n < 930)) continue;
    draw(n, later);
    later += std::chrono::days{1};
  }
  const DigitStatistics stats = loadDigitRows(p, rows);
  const auto sections = layoutReport(TopStraightWinnersReport(p, stats, sortedOverdue(p, stats)));
  ASSERT_EQ(sections.size(), 2u);
  const std::vector<PrintedRow>& page = sections[1];
  // The head, the 30 numbers never drawn, 100 to 119, and 120, whose 3/31/1999 is the last day
  // that qualifies. 121 follows one day later and is left out. These 51 entries stay below the 67
  // slots looked at.
  ASSERT_EQ(page.size(), 6u + 30u + 20u + 1u);
  // The order among the numbers never drawn isn't fixed here, just that they come first and belong
  // to 900..929.
  for (std::size_t i = 6; i < 36; ++i) {
    const int number = std::stoi(page[i].pieces[0].text);
    EXPECT_TRUE(number >= 900 && number < 930) << page[i].text();
    EXPECT_EQ(page[i].pieces[1].text, " 0 ");
  }
  EXPECT_EQ(page[36].pieces, (std::vector<PlacedText>{{1, "100"}, {25, " 1 "}, {45, "Never Picked"}}));
  EXPECT_EQ(page.back().pieces, (std::vector<PlacedText>{{1, "120"}, {25, " 1 "}, {45, "Never Picked"}}));
}

TEST(TopStraightWinnersReport, TetravixHasNoNeverWonPage) {
  const GameProfile& p = profileFor(GameId::Tetravix);
  // Both the 1998 drawing and the entry never drawn would qualify for ternavix's second page, so a
  // single section shows that the program decides, not the data.
  const DigitStatistics stats = loadDigitRows(p, drawings(p, {{12, 1}}, makeDate(1998, 1, 1)));
  const Report report = TopStraightWinnersReport(p, stats, {entry("0000", 0, kZeroDate)});
  EXPECT_EQ(report.sections.size(), 1u);
  EXPECT_EQ(report.fileBaseName, "tetravix-top-50-straight-winners");
}

// Whole reports of small histories against tests/golden/<program>/top-straights-*.
TEST(TopStraightWinnersReport, GoldenCases) {
  int cases = 0;
  for (GameId id : {GameId::Ternavix, GameId::Tetravix}) {
    const GameProfile& p = profileFor(id);
    // The callback turns the rows of one case into report text, and the returned number of cases
    // is added up. Without the check on the sum, the test would also pass when no golden file was
    // found.
    cases += testing::compareGoldenReports(p, "top-straights-", [&p](std::vector<DrawRecord> rows) {
      const DigitStatistics stats = loadDigitRows(p, std::move(rows));
      return reportText(TopStraightWinnersReport(p, stats, sortedOverdue(p, stats)));
    });
  }
  EXPECT_GE(cases, 2) << "a golden case per digit program";
}

}  // namespace
}  // namespace quinova
