/*
 * Draws seeded Quick Picks for two digit games and checks that one pick agrees with itself in
 * every form it takes: digits, number, text, reveal steps and the rows of its view. The
 * parameterised test covers many picks against a history in which no straight number was drawn.
 * The row test instead draws until a chosen number with repeated digits comes up, so that whole
 * rows can be compared with a known history. The last test pins the date limit of the "Never"
 * text.
 */
#include "digit/digit_quick_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "digit/digit_views.h"
#include "support/game_params.h"

namespace quinova {
namespace {

using testing::chiSquare;
using testing::gameName;

// Far beyond the 99.99% point of chi-square with 9 degrees of freedom.
constexpr double kBoundNine = 60.0;

class DigitQuickPicks : public testing::DigitGameTest {};

TEST_P(DigitQuickPicks, QuickPickRevealsAndListsThePick) {
  const GameProfile& p = profile();
  DigitStatistics stats = emptyDigitStatistics(p);
  // Gives digit d a count of 100 + d and the date March 1 + d, so digit 3 has 103 and March 4. The
  // straight numbers keep their empty history, which is what the "Never" row further down relies
  // on.
  for (int d = 0; d < 10; ++d)
    stats.digitStats[static_cast<std::size_t>(d)] = {100 + d,
                                                     makeDate(2010, 3, 1 + static_cast<unsigned>(d))};
  RandomSource random(48);
  std::vector<std::vector<std::int64_t>> perPosition(static_cast<std::size_t>(p.ballCount),
                                                     std::vector<std::int64_t>(10, 0));
  for (int i = 0; i < 20000; ++i) {
    const DigitQuickPick pick = DigitQuickPickDraw(p, stats, random);
    ASSERT_EQ(static_cast<int>(pick.digits.size()), p.ballCount);
    int n = 0;
    // Rebuilds the number one digit at a time: 0, 7, 7 gives 0, then 7, then 77. The leading zero
    // survives only in pickText, which is why its length is checked separately.
    for (std::size_t k = 0; k < pick.digits.size(); ++k) {
      ++perPosition[k][static_cast<std::size_t>(pick.digits[k])];
      n = n * 10 + pick.digits[k];
      ASSERT_EQ(pick.pickText[k], '0' + pick.digits[k]);
    }
    ASSERT_EQ(pick.number, n);
    ASSERT_EQ(pick.pickText.size(), static_cast<std::size_t>(p.ballCount));
    // The reveal and the view are checked on the first pick only; the other picks feed the digit
    // tallies.
    if (i > 0) continue;

    // Pauses: after every digit in tetravix, after the first two in ternavix.
    ASSERT_EQ(pick.reveal.size(), pick.digits.size());
    for (std::size_t k = 0; k < pick.reveal.size(); ++k) {
      EXPECT_EQ(pick.reveal[k],
                (DigitRevealStep{static_cast<int>(k), std::string(1, pick.pickText[k]), four() || k < 2}));
    }
    EXPECT_EQ(pick.view.title, "Here is your QuickPick!");
    EXPECT_EQ(pick.view.hint, four() ? "Last date QuickPicks drawn" : "History details for your QuickPick");
    EXPECT_EQ(pick.view.games, std::optional<std::string>("Quick Pick"));
    // Never drawn in this history.
    const std::string first = four() ? " " + pick.pickText + blanks(8) + "0" + blanks(8) + "Never"
                                     : "  " + pick.pickText + blanks(24) + "0" + blanks(23) + "Never";
    // One row for the straight number, one spacer, then a row for each digit.
    ASSERT_EQ(pick.view.rows.size(), 2u + pick.digits.size());
    EXPECT_EQ(pick.view.rows[0], first);
    EXPECT_EQ(pick.view.rows[1], " ");
  }
  // Each position is tested on its own, with about 2,000 picks expected in each of its ten cells.
  for (const auto& counts : perPosition) EXPECT_LT(chiSquare(counts), kBoundNine);
}

TEST(DigitQuickPickRows, RepeatDigitsAndShowTheHistory) {
  // Find seeds giving 7717 / 077, so the rows can be checked in full.
  for (GameId id : {GameId::Tetravix, GameId::Ternavix}) {
    const GameProfile& p = profileFor(id);
    const bool four = id == GameId::Tetravix;
    const std::string wanted = four ? "7717" : "077";
    DigitStatistics stats = emptyDigitStatistics(p);
    stats.digitStats[7] = {321, makeDate(2011, 5, 6)};
    stats.digitStats[1] = {12, makeDate(2011, 5, 1)};
    // History is indexed by value, so 077 is entry 77.
    stats.straightStats[four ? 7717 : 77] = {2, makeDate(2008, 9, 30)};
    RandomSource random(49);
    DigitQuickPick pick;
    // A given four-digit number comes up about once in 10,000 picks, so some 20 hits are expected
    // within the limit. If none comes, the assertion below fails.
    for (int i = 0; i < 200000 && pick.pickText != wanted; ++i) pick = DigitQuickPickDraw(p, stats, random);
    ASSERT_EQ(pick.pickText, wanted);
    if (four) {
      const std::string seven = " 7" + blanks(9) + "321" + blanks(8) + "5/6/2011";
      // Digit rows follow the order of the pick, and a repeated digit repeats its row: 7, 7, 1, 7.
      EXPECT_EQ(rowTexts(pick.view.rows),
                (std::vector<std::string>{" 7717" + blanks(8) + "2" + blanks(8) + "9/30/2008", " ", seven,
                                          seven, " 1" + blanks(9) + "12" + blanks(8) + "5/1/2011", seven}));
    } else {
      // Digit 0 was never drawn: no date to show.
      const std::string seven = "  7" + blanks(54) + "5/6/2011";
      // The digit rows of this game carry a date but no count, so the 321 set for digit 7 does not
      // appear.
      EXPECT_EQ(rowTexts(pick.view.rows),
                (std::vector<std::string>{"  077" + blanks(24) + "2" + blanks(23) + "9/30/2008", " ",
                                          "  0" + blanks(54), seven, seven}));
    }
  }
}

TEST(DigitQuickPickDates, NeverUpToNewYear1996) {
  EXPECT_EQ(quickPickDateText(kZeroDate), "Never");
  // The limit itself still counts as "Never"; the next day is the first one shown.
  EXPECT_EQ(quickPickDateText(makeDate(1996, 1, 1)), "Never");
  EXPECT_EQ(quickPickDateText(makeDate(1996, 1, 2)), "1/2/1996");
}

INSTANTIATE_TEST_SUITE_P(Games, DigitQuickPicks, ::testing::Values(GameId::Ternavix, GameId::Tetravix),
                         gameName);

}  // namespace
}  // namespace quinova
