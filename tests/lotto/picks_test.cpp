/*
 * Checks the two ways of picking numbers against a made-up history whose orders can be worked out
 * in the head. Quick picks are tested for range, distinct numbers and an even spread. Super picks
 * are tested in stages: the pool of candidate positions, the weight a number gets from holding
 * several positions, and the choice from that pool. Both kinds must present their result alike,
 * which expectPresentation checks for them. The random sources have fixed seeds, and the limits on
 * frequencies are wide enough for ordinary scatter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "lotto/quick_pick.h"
#include "lotto/super_pick.h"
#include "support/game_params.h"

namespace quinova {
namespace {

using testing::gameName;

// A history whose orders are easy to read: number i was drawn i times (so
// mainRanking entry i holds number i, the most drawn is N), and the overdue
// order runs from number 2 upwards, wrapping, so overdue i is i + 1.
LottoStatistics knownHistory(const GameProfile& p) {
  // The lists are filled by hand instead of being loaded, so they need not agree with one another
  // the way a real load would make them.
  LottoStatistics stats = emptyLottoStatistics(p);
  const int n = p.highNumber;
  for (int i = 1; i <= n; ++i) {
    stats.mainTally[static_cast<std::size_t>(i)] = {i, makeDate(2005, 1, 1) + std::chrono::days{i}};
    stats.mainRanking[static_cast<std::size_t>(i)] = {i, i};
    // For n = 39, place 1 gets number 2, place 38 gets 39 and place 39 wraps to 1. Ranking and
    // overdue therefore hold different numbers at the same place, and a mix-up of the two lists
    // shows.
    const int overdue = i % n + 1;
    stats.mainOverdue[static_cast<std::size_t>(i)] = {
        overdue, overdue, stats.mainTally[static_cast<std::size_t>(overdue)].lastDrawn};
  }
  if (p.hasSeparateExtraBall()) {
    for (int e = 1; e <= 52; ++e) {
      // The counts run from 101 to 152, apart from the main counts, so a row that reads the wrong
      // tally fails. Extra ball 1 alone has no date.
      stats.extraTally[static_cast<std::size_t>(e)] = {100 + e, e == 1 ? kZeroDate : makeDate(2006, 2, 3)};
      stats.extraRanking[static_cast<std::size_t>(e)] = {e, 100 + e};
      stats.extraOverdue[static_cast<std::size_t>(e)] = {53 - e, 0, kZeroDate};  // overdue m is 53 - m
    }
  }
  return stats;
}

class LottoPicks : public testing::GameTest {};

// Checks that balls, rows and reveal steps all tell the same pick. A failed ASSERT ends only this
// helper; the calling test carries on.
void expectPresentation(const GameProfile& p, const LottoStatistics& stats, const LottoPick& pick) {
  const int k = p.ballCount;
  ASSERT_EQ(static_cast<int>(pick.numbers.size()), k);
  const bool extra = p.hasSeparateExtraBall();
  ASSERT_EQ(pick.reveal.size(), static_cast<std::size_t>(k + (extra ? 1 : 0)));
  for (int s = 0; s < k; ++s) {
    const std::string text = std::to_string(pick.numbers[static_cast<std::size_t>(s)]);
    // One step per ball, in ball order. The two flags are the reverse of those on the extra ball's
    // step below.
    EXPECT_EQ(pick.reveal[static_cast<std::size_t>(s)], (RevealStep{s, text, false, true}));
    EXPECT_EQ(pick.view.ballLabels[static_cast<std::size_t>(s)], text);
    // The rows follow the balls, with the history's count and date.
    const LottoListRow& row = pick.view.list1[static_cast<std::size_t>(s)];
    EXPECT_EQ(row.number, text);
    const NumberTally& t =
        stats.mainTally[static_cast<std::size_t>(pick.numbers[static_cast<std::size_t>(s)])];
    EXPECT_EQ(row.won, std::to_string(t.timesDrawn));
    EXPECT_EQ(row.lastDate, LastDrawnText(p, t.lastDrawn));
  }
  EXPECT_EQ(pick.view.list1.size(), static_cast<std::size_t>(k));
  std::vector<int> hidden;
  // All balls of the pick start hidden: 0 to 4 plus 5 for the extra ball in zentarix, 0 to 5 in
  // hexavix, 0 to 4 in pentavix.
  for (int b = 0; b < k + (extra ? 1 : 0); ++b) hidden.push_back(b);
  EXPECT_EQ(pick.hiddenBalls, hidden);
  EXPECT_EQ(pick.hidesExtraCaption, extra);
  EXPECT_EQ(pick.extraCaption, extra ? "ZB" : "");
  if (extra) {
    EXPECT_EQ(pick.reveal.back(), (RevealStep{5, std::to_string(pick.extra), true, false}));
    ASSERT_EQ(pick.view.list2.size(), 1u);
    EXPECT_EQ(pick.view.list2[0].number, std::to_string(pick.extra));
    EXPECT_EQ(pick.view.list2[0].won,
              std::to_string(stats.extraTally[static_cast<std::size_t>(pick.extra)].timesDrawn));
  } else {
    // 0 is no valid extra ball and stands for none.
    EXPECT_EQ(pick.extra, 0);
    EXPECT_TRUE(pick.view.list2.empty());
  }
}

TEST_P(LottoPicks, QuickPickDrawsDistinctNumbersAndPresentsThem) {
  const GameProfile& p = profile();
  const LottoStatistics stats = knownHistory(p);
  RandomSource random(12);
  // Indexed by the number itself, hence one more than the highest number.
  std::vector<int> counts(static_cast<std::size_t>(p.highNumber) + 1, 0);
  const int picks = 6000;
  for (int i = 0; i < picks; ++i) {
    const LottoPick pick = QuickPickDraw(p, stats, random);
    std::set<int> distinct(pick.numbers.begin(), pick.numbers.end());
    ASSERT_EQ(distinct.size(), pick.numbers.size());
    for (int x : pick.numbers) {
      ASSERT_GE(x, 1);
      ASSERT_LE(x, p.highNumber);
      ++counts[static_cast<std::size_t>(x)];
    }
    if (p.hasSeparateExtraBall()) {
      ASSERT_GE(pick.extra, 1);
      ASSERT_LE(pick.extra, 52);
    }
    // The presentation is checked on the first pick only; the remaining picks serve the range and
    // frequency checks.
    if (i == 0) expectPresentation(p, stats, pick);
  }
  // Every number comes up, none far from its share.
  const double share = double(picks * p.ballCount) / p.highNumber;
  // For pentavix the share is 6000 * 5 / 39, about 769, so each count must lie between about 577
  // and 961.
  for (int x = 1; x <= p.highNumber; ++x) {
    EXPECT_GT(counts[static_cast<std::size_t>(x)], share * 0.75) << x;
    EXPECT_LT(counts[static_cast<std::size_t>(x)], share * 1.25) << x;
  }
}

TEST_P(LottoPicks, QuickPickTexts) {
  const GameProfile& p = profile();
  RandomSource random(1);
  const LottoPick pick = QuickPickDraw(p, knownHistory(p), random);
  EXPECT_EQ(pick.view.title, "Here are your Quick Picks!");
  // Zentarix writes "Quick Pick" as two words here, the others as one.
  EXPECT_EQ(pick.view.hint,
            p.id == GameId::Zentarix ? "Quick Pick Numbers History" : "QuickPick Numbers History");
  // The leading spaces are part of the text, and hexavix has one more than the others.
  EXPECT_EQ(pick.gamesText, p.id == GameId::Hexavix ? "        Quick Pick" : "       Quick Pick");
}

TEST_P(LottoPicks, SuperPickPresentsLikeAQuickPick) {
  const GameProfile& p = profile();
  const LottoStatistics stats = knownHistory(p);
  RandomSource random(13);
  const SuperPick sp = SuperPickDraw(p, stats, random);
  expectPresentation(p, stats, sp.pick);
  EXPECT_EQ(sp.pick.view.title, "Here are your SuperPicks!");
  EXPECT_EQ(sp.pick.view.hint, "SuperPick Numbers History");
  EXPECT_EQ(sp.pick.gamesText, p.id == GameId::Hexavix ? "        Super Pick" : "       Super Pick");
}

// Expected pool of the known history, position by position; middle and any
// positions are checked for their range only.
struct ExpectedPool {
  // size counts all positions. The first 2 * pairs alternate between top and overdue; the rest
  // alternate between a middle entry and one from partner. For hexavix that is 2 * 9 + 2 * 5 = 28.
  int size;
  int pairs;
  // Both ends are included and refer to places in the ranking, not to numbers drawn.
  int middleLow, middleHigh;
  PoolSource partner;
};

ExpectedPool expectedPool(GameId id) {
  switch (id) {
    case GameId::Zentarix:
      return {18, 6, 18, 33, PoolSource::Any};
    case GameId::Hexavix:
      return {28, 9, 20, 40, PoolSource::Bottom};
    default:
      return {18, 6, 10, 25, PoolSource::Bottom};
  }
}

TEST_P(LottoPicks, MainPoolPositionsNumbersAndWeights) {
  const GameProfile& p = profile();
  const LottoStatistics stats = knownHistory(p);
  const ExpectedPool e = expectedPool(p.id);
  const int n = p.highNumber;
  RandomSource random(14);
  // Gathers the middle places over all 300 rounds. Zentarix draws three per round from 18 to 33,
  // so 900 draws must hit each of the 16 places at least once; a range that is off by one at
  // either end fails here or in the bounds checks.
  std::set<int> middleEntriesSeen;
  for (int round = 0; round < 300; ++round) {
    const SuperPickPool pool = buildMainPool(p, stats, random);
    ASSERT_EQ(static_cast<int>(pool.size()), e.size);
    for (int i = 1; i <= e.pairs; ++i) {
      // Position 2i - 1: top i, the i-th most drawn; position 2i: overdue i.
      EXPECT_EQ(pool[static_cast<std::size_t>(2 * i - 2)], (PoolPosition{n + 1 - i, PoolSource::Top, i}));
      EXPECT_EQ(pool[static_cast<std::size_t>(2 * i - 1)], (PoolPosition{i + 1, PoolSource::Overdue, i}));
    }
    // Runs over the pairs after the top and overdue ones. In an 18-position pool with 6 pairs, i
    // goes from 1 to 3 and the indexes are 12 and 13, 14 and 15, 16 and 17.
    for (int i = 1; 2 * e.pairs + 2 * i <= e.size; ++i) {
      const PoolPosition& mid = pool[static_cast<std::size_t>(2 * e.pairs + 2 * i - 2)];
      const PoolPosition& partner = pool[static_cast<std::size_t>(2 * e.pairs + 2 * i - 1)];
      EXPECT_EQ(mid.source, PoolSource::Middle);
      EXPECT_GE(mid.entry, e.middleLow);
      EXPECT_LE(mid.entry, e.middleHigh);
      EXPECT_EQ(mid.number, mid.entry);  // ranking entry i holds number i
      middleEntriesSeen.insert(mid.entry);
      if (e.partner == PoolSource::Bottom) {
        EXPECT_EQ(partner, (PoolPosition{i, PoolSource::Bottom, i}));  // the i-th least drawn
      } else {
        EXPECT_EQ(partner.source, PoolSource::Any);
        EXPECT_GE(partner.number, 1);
        EXPECT_LE(partner.number, n);
      }
    }
    // Weights: the fixed positions of the known history (tops n..n+1-pairs,
    // overdues 2..pairs+1, bottoms 1..) plus whatever the drawn positions hold.
    std::vector<int> expected(static_cast<std::size_t>(n) + 1, 0);
    // A number's weight is how many positions it holds. In pentavix, 2 and 3 are both overdue and
    // among the least drawn, so each weighs 2, while 1 is only least drawn and weighs 1.
    for (int i = 1; i <= e.pairs; ++i) {
      ++expected[static_cast<std::size_t>(n + 1 - i)];
      ++expected[static_cast<std::size_t>(i + 1)];
    }
    // The middle and any positions are random, so their numbers are read from the pool itself. Top
    // and overdue are left out because the loop above has already counted them.
    for (const PoolPosition& pos : pool)
      if (pos.source == PoolSource::Bottom || pos.source == PoolSource::Middle ||
          pos.source == PoolSource::Any)
        ++expected[static_cast<std::size_t>(pos.number)];
    EXPECT_EQ(poolWeights(pool, n), expected);
  }
  // Every middle entry of the range turns up.
  EXPECT_EQ(static_cast<int>(middleEntriesSeen.size()), e.middleHigh - e.middleLow + 1);
}

TEST(SuperPickPool, ANumberBothTopAndOverdueHoldsTwoPositions) {
  const GameProfile& p = profileFor(GameId::Pentavix);
  LottoStatistics stats = knownHistory(p);
  // Make the most drawn number (39) also the most overdue.
  stats.mainOverdue[1] = {39, 39, makeDate(2000, 1, 1)};
  RandomSource random(15);
  const SuperPickPool pool = buildMainPool(p, stats, random);
  const std::vector<int> weights = poolWeights(pool, p.highNumber);
  EXPECT_EQ(weights[39], 2);
  EXPECT_EQ(pool[0].number, 39);
  EXPECT_EQ(pool[1].number, 39);

  // It is chosen first about twice as often as a number of one position
  // (38, top 2, which nothing else in the pool can be).
  int first39 = 0, first38 = 0;
  // Only the first ball is counted, since later balls depend on what is already taken. With 18
  // positions, 39 should lead about 4000 times and 38 about 2000 times.
  const int picks = 36000;
  for (int i = 0; i < picks; ++i) {
    const SuperPick sp = SuperPickDraw(p, stats, random);
    if (sp.pick.numbers[0] == 39) ++first39;
    if (sp.pick.numbers[0] == 38) ++first38;
  }
  // Allows roughly 0.099 to 0.123 for 39 and, below, 0.047 to 0.065 for 38. The two ranges do not
  // overlap, so equal chances for both numbers could not pass.
  EXPECT_NEAR(double(first39) / picks, 2.0 / 18, 0.012);
  EXPECT_NEAR(double(first38) / picks, 1.0 / 18, 0.009);
}

TEST(SuperPickPool, ZentarixExtraPool) {
  const GameProfile& p = profileFor(GameId::Zentarix);
  const LottoStatistics stats = knownHistory(p);
  RandomSource random(16);
  std::set<int> middles;
  for (int round = 0; round < 500; ++round) {
    const SuperPickPool pool = buildExtraPool(stats, random);
    ASSERT_EQ(pool.size(), 9u);
    // The pool is three groups of top, overdue and middle; group m starts at index 3m - 3, so
    // group 2 fills indexes 3 to 5. In this history top m and overdue m are the same number, 53 -
    // m, and only the source tells them apart.
    for (int m = 1; m <= 3; ++m) {
      EXPECT_EQ(pool[static_cast<std::size_t>(3 * m - 3)], (PoolPosition{53 - m, PoolSource::Top, m}));
      EXPECT_EQ(pool[static_cast<std::size_t>(3 * m - 2)], (PoolPosition{53 - m, PoolSource::Overdue, m}));
      const PoolPosition& mid = pool[static_cast<std::size_t>(3 * m - 1)];
      EXPECT_EQ(mid.source, PoolSource::Middle);
      EXPECT_GE(mid.entry, 14);
      EXPECT_LE(mid.entry, 29);
      EXPECT_EQ(mid.number, mid.entry);
      middles.insert(mid.entry);
    }
  }
  // The places 14 to 29 are 16 values, and each must come up in the 1500 draws.
  EXPECT_EQ(middles.size(), 16u);
}

TEST_P(LottoPicks, SuperPickChoosesDistinctNumbersFromThePool) {
  const GameProfile& p = profile();
  const LottoStatistics stats = knownHistory(p);
  const int size = expectedPool(p.id).size;
  RandomSource random(17);
  // Collects the positions used over all picks, to show that no part of the pool is out of reach.
  std::set<int> positionsChosen;
  for (int i = 0; i < 3000; ++i) {
    const SuperPick sp = SuperPickDraw(p, stats, random);
    const std::vector<int>& numbers = sp.pick.numbers;
    // Distinct positions alone would not be enough, because one number can hold two of them.
    // Numbers and positions are therefore both checked for repeats.
    ASSERT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    ASSERT_EQ(sp.chosenPositions.size(), numbers.size());
    ASSERT_EQ(std::set<int>(sp.chosenPositions.begin(), sp.chosenPositions.end()).size(), numbers.size());
    for (std::size_t s = 0; s < numbers.size(); ++s) {
      // Positions count from 1 and the pool vector from 0, hence the q - 1 below. Ball s must show
      // exactly the number at its reported position.
      const int q = sp.chosenPositions[s];
      ASSERT_GE(q, 1);
      ASSERT_LE(q, size);
      ASSERT_EQ(sp.mainPool[static_cast<std::size_t>(q - 1)].number, numbers[s]);
      positionsChosen.insert(q);
    }
    if (p.hasSeparateExtraBall()) {
      // The extra ball comes from its own pool of nine positions, also counted from 1.
      ASSERT_GE(sp.extraPosition, 1);
      ASSERT_LE(sp.extraPosition, 9);
      ASSERT_EQ(sp.extraPool[static_cast<std::size_t>(sp.extraPosition - 1)].number, sp.pick.extra);
    } else {
      ASSERT_TRUE(sp.extraPool.empty());
    }
  }
  // Every position of the pool is used, hexavix's five least drawn included.
  EXPECT_EQ(static_cast<int>(positionsChosen.size()), size);
}

// Runs each TEST_P above once per game, with gameName giving the suffix; the plain TEST cases name
// their game themselves.
INSTANTIATE_TEST_SUITE_P(Games, LottoPicks,
                         ::testing::Values(GameId::Zentarix, GameId::Hexavix, GameId::Pentavix), gameName);

}  // namespace
}  // namespace quinova
