// The patterns counted in the analysis pass: a small history worked out by
// hand, fair simulated histories (the tests say "unlikely" about one time in
// a hundred) and a drum that favours low numbers (caught by low/high and sum).

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "analysis/frequency_tally.h"
#include "analysis/pattern_test.h"

using namespace quinova;

namespace {

// Places the drawing a number of days after 1 January 2024 and fills the balls from position 1.
// The instance is the same for all, so drawings of one day are told apart only by their order in
// the history.
DrawRecord drawing(int day, std::vector<int> balls) {
  DrawRecord r;
  r.gameDate = makeDate(2024, 1, 1) + std::chrono::days(day);
  for (std::size_t c = 0; c < balls.size(); ++c) r.setBall(int(c) + 1, balls[c]);
  r.instance = "Evening";
  return r;
}

// Runs the whole analysis pass over the rows in the order given and keeps only its patterns. The
// default span sets no limit of its own.
PatternTallies patternsOf(GameId game, std::vector<DrawRecord> rows, DrawingSpan span = {}) {
  VectorCursor cursor(std::move(rows));
  FrequencyTallies out;
  FrequencyOptions options;
  options.span = span;
  EXPECT_TRUE(tallyFrequencies(profileFor(game), cursor, options, out).ok());
  return out.patterns;
}

// The reference points into t, so t must outlive it; the tests keep their tallies in a named
// variable. A missing pattern throws, as there is nothing to refer to.
const PatternTally& find(const PatternTallies& t, PatternKind kind) {
  for (const PatternTally& p : t.patterns)
    if (p.kind == kind) return p;
  throw std::runtime_error("pattern missing");
}

// A label that is not there adds a failure and returns -1, which no count equals, so a misspelt
// label cannot pass for a count of zero.
std::int64_t observed(const PatternTally& p, const std::string& label) {
  for (const PatternCell& c : p.cells)
    if (c.label == label) return c.observed;
  ADD_FAILURE() << "no cell " << label << " in " << p.title;
  return -1;
}

// `drawings` drawings of the game; lotto numbers below `lowUpTo` are `weight`
// times as likely as the rest (1: a fair drum). Digits are fair.
std::vector<DrawRecord> simulated(const GameProfile& p, int drawings, std::uint64_t seed, int lowUpTo = 0,
                                  double weight = 1.0) {
  // A fixed seed gives the same history on each run, so a test that counts verdicts does not
  // change its outcome by chance.
  std::mt19937_64 random(seed);
  std::vector<DrawRecord> rows;
  rows.reserve(std::size_t(drawings));
  const int n = p.highNumber - p.lowNumber + 1;
  std::vector<double> w(static_cast<std::size_t>(n), 1.0);
  for (int d = 0; d < drawings; ++d) {
    std::vector<int> balls;
    if (p.isDigit()) {
      std::uniform_int_distribution<int> digit(0, 9);
      // Digits are drawn independently and may repeat, unlike the lotto numbers below.
      for (int j = 0; j < p.ballCount; ++j) balls.push_back(digit(random));
    } else {
      // The weights are set again for each drawing, because the numbers drawn in the last one were
      // left at 0. With lowUpTo at 0 they are all 1.
      for (int i = 0; i < n; ++i) w[std::size_t(i)] = p.lowNumber + i <= lowUpTo ? weight : 1.0;
      for (int j = 0; j < p.storedBallCount(); ++j) {
        // Built anew for each ball, since the distribution copies the weights and would not see
        // the 0 set after the previous pick. That 0 is what keeps a number from being drawn twice.
        std::discrete_distribution<int> pick(w.begin(), w.end());
        const int chosen = pick(random);
        balls.push_back(p.lowNumber + chosen);
        w[std::size_t(chosen)] = 0;
      }
    }
    // Integer division puts drawingsPerDay successive drawings on one date: at two a day, drawings
    // 0 and 1 fall on day 0, 2 and 3 on day 1.
    DrawRecord r = drawing(d / p.drawingsPerDay, balls);
    if (p.hasSeparateExtraBall()) r.zentaraBall = p.extraLow;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

TEST(PatternTally, SmallPentavixHistoryByHand) {
  const PatternTallies t = patternsOf(
      GameId::Pentavix,
      {drawing(0, {1, 2, 3, 20, 39}), drawing(1, {2, 3, 10, 11, 30}), drawing(2, {5, 15, 25, 35, 38})});
  ASSERT_EQ(t.patterns.size(), 6u);
  EXPECT_EQ(t.drawings, 3);
  // Sums 65, 56, 118.
  const PatternTally& sum = find(t, PatternKind::Sum);
  // The sum cells must cover every outcome once: the observed counts add up to the three drawings
  // and the chances to 1, however the sums are grouped.
  std::int64_t sums = 0;
  double chances = 0;
  for (const PatternCell& c : sum.cells) {
    sums += c.observed;
    chances += c.chance;
  }
  EXPECT_EQ(sums, 3);
  EXPECT_NEAR(chances, 1.0, 1e-12);
  // Odd: 1, 3, 39 | 3, 11 | 5, 15, 25, 35.
  const PatternTally& odd = find(t, PatternKind::OddEven);
  // The labels read odd / even: 1, 3 and 39 against 2 and 20 make 3 / 2.
  EXPECT_EQ(observed(odd, "3 / 2"), 1);
  EXPECT_EQ(observed(odd, "2 / 3"), 1);
  EXPECT_EQ(observed(odd, "4 / 1"), 1);
  // Low is 1-19: 3 | 4 | 2.
  const PatternTally& low = find(t, PatternKind::LowHigh);
  EXPECT_EQ(low.note, "low is 1-19, high is 20-39");
  EXPECT_EQ(observed(low, "3 / 2"), 1);
  EXPECT_EQ(observed(low, "4 / 1"), 1);
  EXPECT_EQ(observed(low, "2 / 3"), 1);
  // Consecutive pairs: 1-2, 2-3 | 2-3, 10-11 | none.
  const PatternTally& consecutive = find(t, PatternKind::ConsecutivePairs);
  EXPECT_EQ(observed(consecutive, "2"), 2);
  EXPECT_EQ(observed(consecutive, "0"), 1);
  // Decades, all 15 numbers.
  const PatternTally& decades = find(t, PatternKind::Decades);
  // Here an observation is a number, not a drawing: 3 drawings of 5. The decade 1-9 gets 1, 2, 3,
  // then 2, 3, then 5.
  EXPECT_EQ(decades.observations, 15);
  EXPECT_EQ(observed(decades, "1-9"), 6);
  EXPECT_EQ(observed(decades, "10-19"), 3);
  EXPECT_EQ(observed(decades, "30-39"), 4);
  EXPECT_NEAR(decades.cells[0].chance, 9.0 / 39.0, 1e-15);
  // This is (n - 1) / (n - k). Numbers of one drawing cannot repeat, so counts of them vary less
  // than independent ones by the factor 34 / 38, and this is its inverse.
  EXPECT_DOUBLE_EQ(decades.dependence, 38.0 / 34.0);
  // Repeats: 2 and 3 again, then none.
  const PatternTally& repeats = find(t, PatternKind::Repeats);
  // The first drawing has no earlier one to repeat, so three drawings give two observations.
  EXPECT_EQ(repeats.observations, 2);
  EXPECT_EQ(observed(repeats, "2"), 1);
  EXPECT_EQ(observed(repeats, "0"), 1);
  // Pairs: 2 and 3 together twice, 1 and 39 once, 1 and 4 never.
  ASSERT_TRUE(t.hasPairs);
  EXPECT_EQ(t.pairs.count(2, 3), 2);
  EXPECT_EQ(t.pairs.count(3, 2), 2);
  EXPECT_EQ(t.pairs.count(39, 1), 1);
  EXPECT_EQ(t.pairs.count(1, 4), 0);
  // A given pair is in a drawing with chance (5 * 4) / (39 * 38), about 0.0135, so three drawings
  // expect about 0.04.
  EXPECT_DOUBLE_EQ(t.pairs.expected(), 3 * 20.0 / (39.0 * 38.0));
  std::int64_t together = std::accumulate(t.pairs.counts.begin(), t.pairs.counts.end(), std::int64_t{0});
  // Five numbers make 10 pairs. The total of 30 shows that a pair is stored once, although it can
  // be asked for in either order.
  EXPECT_EQ(together, 3 * 10);
  const PairSummary pairs = summarisePairs(t.pairs, 3);
  ASSERT_EQ(pairs.most.size(), 3u);
  EXPECT_EQ(pairs.most[0].first, 2);
  EXPECT_EQ(pairs.most[0].second, 3);
  EXPECT_EQ(pairs.least[0].count, 0);
  // The top pair was picked out of 741, so its own chance is multiplied by 741 and capped at 1.
  EXPECT_NEAR(pairs.mostGroup, std::min(1.0, pairs.mostAlone * 741), 1e-12);
}

TEST(PatternTally, DigitPatternsByHand) {
  const PatternTallies t =
      patternsOf(GameId::Ternavix, {drawing(0, {0, 0, 7}), drawing(0, {9, 1, 2}), drawing(1, {5, 5, 5})});
  // Digit games have sum, odd/even, low/high and box groups; digits can repeat, and no pairs are
  // kept for them.
  ASSERT_EQ(t.patterns.size(), 4u);
  EXPECT_FALSE(t.hasPairs);
  EXPECT_EQ(observed(find(t, PatternKind::Sum), "7"), 1);
  EXPECT_EQ(observed(find(t, PatternKind::Sum), "12"), 1);
  EXPECT_EQ(observed(find(t, PatternKind::Sum), "15"), 1);
  EXPECT_EQ(observed(find(t, PatternKind::OddEven), "3 / 0"), 1);  // 5 5 5
  // The label reads low / high: 0, 1 and 2 fall on the low side, 7 and 9 on the high side.
  EXPECT_EQ(observed(find(t, PatternKind::LowHigh), "2 / 1"), 2);  // 0 0 7 and 9 1 2
  const PatternTally& boxes = find(t, PatternKind::BoxGroups);
  EXPECT_EQ(observed(boxes, "single (6-way)"), 1);
  EXPECT_EQ(observed(boxes, "double (3-way)"), 1);
  EXPECT_EQ(observed(boxes, "triple"), 1);
  // A span counts only its drawings.
  const PatternTallies last =
      patternsOf(GameId::Ternavix, {drawing(0, {0, 0, 7}), drawing(0, {9, 1, 2})}, DrawingSpan::last(1));
  EXPECT_EQ(last.drawings, 1);
  // Both drawings share a date, so the last one is the later in the history: 9 1 2, three
  // different digits.
  EXPECT_EQ(observed(find(last, PatternKind::BoxGroups), "single (6-way)"), 1);
}

TEST(PatternTest, PoolingKeepsEveryCellAtFiveExpected) {
  PatternTally p;
  p.observations = 100;
  for (const double c : {0.01, 0.02, 0.3, 0.3, 0.33, 0.02, 0.02}) p.cells.push_back({"", 0, c});
  // The expected counts are 1, 2, 30, 30, 33, 2, 2. Cells are gathered from the left until they
  // reach five; the final 2 + 2 = 4 falls short and has no cell after it, so it goes back into the
  // 33.
  const auto pooled = pooledCells(p);
  ASSERT_EQ(pooled.size(), 3u);  // 1+2+30 | 30 | 33, and the last 2 and 2 join it
  EXPECT_NEAR(pooled[0].second, 33.0, 1e-9);
  EXPECT_NEAR(pooled[2].second, 37.0, 1e-9);
  for (const auto& cell : pooled) EXPECT_GE(cell.second, 5.0);
  // The expected counts add up to the observations, so with 2 in all no pooled cell can reach
  // five.
  p.observations = 2;
  EXPECT_EQ(testPattern(p).verdict, Verdict::TooFewDrawings);
}

class FairHistories : public ::testing::TestWithParam<GameId> {};

// The last argument names the cases after their programs; GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Games, FairHistories,
                         ::testing::Values(GameId::Pentavix, GameId::Hexavix, GameId::Zentarix,
                                           GameId::Ternavix, GameId::Tetravix),
                         [](const auto& info) { return profileFor(info.param).programName; });

TEST_P(FairHistories, PatternTestsSayUnlikelyAboutOnceInAHundred) {
  const GameProfile& p = profileFor(GetParam());
  const int histories = 150;
  // A game with six patterns makes 900 tests in 150 histories: 1% would be 9, and the bound at the
  // end allows 27.
  int tests = 0, unlikely = 0, pairsUnlikely = 0;
  for (int h = 0; h < histories; ++h) {
    const PatternTallies t = patternsOf(GetParam(), simulated(p, 500, 100 + std::uint64_t(h)));
    for (const PatternTally& pattern : t.patterns) {
      const PatternTest test = testPattern(pattern);
      // A pattern with too few drawings could not be called unlikely and would water down the
      // rate, so it ends the test instead.
      ASSERT_NE(test.verdict, Verdict::TooFewDrawings) << pattern.title;
      ++tests;
      if (test.verdict == Verdict::UnlikelyForFair) ++unlikely;
    }
    if (t.hasPairs && summarisePairs(t.pairs).verdict == Verdict::UnlikelyForFair) ++pairsUnlikely;
  }
  // About 1 in 100; a loose bound, since each history tests several patterns.
  EXPECT_LE(unlikely, tests * 3 / 100) << unlikely << " of " << tests;
  // Integer division makes the limit 4 of 150 histories. Digit games have no pairs and stay at 0.
  EXPECT_LE(pairsUnlikely, histories * 3 / 100);
}

TEST(PatternTest, FairHistoriesRejectNearTheLevelOverall) {
  // Pooled over many more tests, the rate sits near 1%, not far below it.
  const GameProfile& p = profileFor(GameId::Pentavix);
  // 400 histories of six patterns give 2,400 tests, about 24 of them unlikely at 1%. The seeds
  // start at 5000, apart from the 100 to 249 used above.
  int tests = 0, unlikely = 0;
  for (int h = 0; h < 400; ++h) {
    const PatternTallies t = patternsOf(GameId::Pentavix, simulated(p, 300, 5000 + std::uint64_t(h)));
    for (const PatternTally& pattern : t.patterns) {
      ++tests;
      if (testPattern(pattern).verdict == Verdict::UnlikelyForFair) ++unlikely;
    }
  }
  const double rate = double(unlikely) / tests;
  // The lower bound catches a test that is too cautious, which would pass an upper bound alone: at
  // least 5 of 2,400 must be unlikely.
  EXPECT_GT(rate, 0.002) << unlikely << " of " << tests;
  EXPECT_LT(rate, 0.025) << unlikely << " of " << tests;
}

TEST(PatternTest, ADrumFavouringLowNumbersIsCaughtByLowHighAndSum) {
  // Numbers 1-19 of pentavix 1.4 times as likely as 20-39.
  const GameProfile& p = profileFor(GameId::Pentavix);
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    // With 19 numbers at 1.4 and 20 at 1, the first ball is low with chance 26.6 / 46.6, about 57%
    // instead of 49%. More low numbers also pull the sum down, so both patterns should notice.
    const PatternTallies t = patternsOf(GameId::Pentavix, simulated(p, 2000, seed, 19, 1.4));
    const PatternTest lowHigh = testPattern(find(t, PatternKind::LowHigh));
    const PatternTest sum = testPattern(find(t, PatternKind::Sum));
    EXPECT_EQ(lowHigh.verdict, Verdict::UnlikelyForFair) << lowHigh.sentence;
    EXPECT_EQ(sum.verdict, Verdict::UnlikelyForFair) << sum.sentence;
    EXPECT_EQ(sum.sentence.rfind("unlikely for a fair drawing, p ", 0), 0u) << sum.sentence;
  }
}

TEST(PatternTest, EmptySpanSaysSoEverywhere) {
  const PatternTallies t = patternsOf(GameId::Hexavix, {});
  ASSERT_EQ(t.patterns.size(), 6u);
  for (const PatternTally& p : t.patterns) {
    // This includes the repeats, which have one observation fewer than drawings and must stop at 0
    // here, not go to -1.
    EXPECT_EQ(p.observations, 0);
    EXPECT_EQ(testPattern(p).verdict, Verdict::TooFewDrawings) << p.title;
  }
  const PairSummary pairs = summarisePairs(t.pairs);
  EXPECT_EQ(pairs.verdict, Verdict::TooFewDrawings);
  EXPECT_EQ(pairs.verdictText, "no drawings in the span");
  EXPECT_TRUE(pairs.most.empty());
}
