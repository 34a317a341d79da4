// The fairness test against values worked out independently: chi-square
// tables, a statistic computed by hand, and simulated fair and loaded drums.

#include "analysis/fairness_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace quinova;

namespace {

struct TableValue {
  int df;
  double x;
  double p;
};

class ChiSquareTable : public ::testing::TestWithParam<TableValue> {};

// Upper-tail points of printed chi-square tables.
INSTANTIATE_TEST_SUITE_P(Tables, ChiSquareTable,
                         ::testing::Values(TableValue{9, 16.919, 0.05}, TableValue{9, 21.666, 0.01},
                                           TableValue{1, 3.841, 0.05}, TableValue{4, 13.277, 0.01},
                                           TableValue{38, 53.384, 0.05}, TableValue{9, 4.168, 0.90}));

TEST_P(ChiSquareTable, UpperTailMatchesTheTable) {
  const TableValue v = GetParam();
  EXPECT_NEAR(chiSquareUpperTail(v.x, v.df), v.p, v.p * 2e-3);
}

// Draws `k` distinct numbers of 0..n-1 per drawing, number `loaded` `weight`
// times as likely as the others (none when loaded < 0).
NumberGroup simulateWeighted(int k, int n, std::int64_t drawings, int loaded, double weight,
                             std::uint64_t seed) {
  std::mt19937_64 random(seed);
  NumberGroup g;
  g.perDrawing = k;
  g.poolSize = n;
  g.drawings = drawings;
  g.numbers.resize(std::size_t(n));
  for (int i = 0; i < n; ++i) g.numbers[std::size_t(i)].number = i;
  std::vector<double> w(static_cast<std::size_t>(n));
  for (std::int64_t d = 0; d < drawings; ++d) {
    for (int i = 0; i < n; ++i) w[std::size_t(i)] = i == loaded ? weight : 1.0;
    for (int j = 0; j < k; ++j) {
      std::discrete_distribution<int> pick(w.begin(), w.end());
      const int chosen = pick(random);
      ++g.numbers[std::size_t(chosen)].count;
      w[std::size_t(chosen)] = 0;
    }
  }
  return g;
}

// Draws `k` distinct numbers of 0..n-1 per drawing, number `loaded` with
// twice the weight of the others (none when loaded < 0).
NumberGroup simulate(int k, int n, std::int64_t drawings, int loaded, std::uint64_t seed) {
  return simulateWeighted(k, n, drawings, loaded, 2.0, seed);
}

}  // namespace

TEST(FairnessTest, CorrectedStatisticWorkedByHand) {
  // 2 of 4 numbers, 6 drawings: E = 3; Σ (O - E)² / E = (4 + 0 + 1 + 1) / 3 = 2;
  // correction (4 - 1) / (4 - 2) = 1.5, so X² = 3 with 3 degrees of freedom,
  // whose upper tail is 2 Q(√3) + √(6/π) e^-1.5 = 0.3916.
  const std::vector<std::int64_t> counts = {5, 3, 2, 2};
  EXPECT_DOUBLE_EQ(correctedChiSquare(counts, 6, 2, 4), 3.0);
  EXPECT_NEAR(chiSquareUpperTail(3.0, 3), 0.3916, 1e-4);
  // One at a time the statistic is the plain one.
  EXPECT_DOUBLE_EQ(correctedChiSquare(counts, 12, 1, 4), 2.0);
}

TEST(FairnessTest, BandIsTwoBinomialDeviations) {
  // 1,000 drawings of 5 from 39: p = 5/39, E = 128.205, SD = √(1000 p (1 - p)) = 10.572.
  const ChanceBand band = chanceBand(1000, 5, 39);
  EXPECT_NEAR(band.expected, 128.205, 1e-3);
  EXPECT_NEAR(band.deviation, 10.572, 1e-3);
  EXPECT_NEAR(band.low, 107.061, 1e-3);
  EXPECT_NEAR(band.high, 149.349, 1e-3);
  EXPECT_TRUE(band.contains(128));
  EXPECT_FALSE(band.contains(150));
  EXPECT_EQ(chanceBand(3, 1, 10).low, 0.0);
}

TEST(FairnessTest, FairDrumsAreCalibrated) {
  // Without the correction the statistic of 5 from 39 would average
  // 38 · 34/38 = 34; corrected it averages its 38 degrees of freedom, and a
  // fair drum is called unlikely about one time in a hundred.
  const int runs = 300;
  double sum = 0;
  int rejected = 0;
  for (int r = 0; r < runs; ++r) {
    const NumberGroup g = simulate(5, 39, 400, -1, 1000 + std::uint64_t(r));
    const FairnessResult result = testFairness(g);
    ASSERT_NE(result.verdict, Verdict::TooFewDrawings);
    sum += result.statistic;
    if (result.verdict == Verdict::UnlikelyForFair) ++rejected;
  }
  EXPECT_NEAR(sum / runs, 38.0, 2.0);
  EXPECT_LE(rejected, 10);
}

struct Drum {
  int k;
  int n;
  std::int64_t drawings;
};

class LoadedDrum : public ::testing::TestWithParam<Drum> {};

INSTANTIATE_TEST_SUITE_P(Games, LoadedDrum,
                         ::testing::Values(Drum{5, 39, 2000}, Drum{6, 59, 3000}, Drum{1, 10, 1000},
                                           Drum{1, 52, 3000}));

TEST_P(LoadedDrum, FairPassesAndOneNumberTwiceAsLikelyFails) {
  const Drum d = GetParam();
  const FairnessResult fair = testFairness(simulate(d.k, d.n, d.drawings, -1, 7));
  EXPECT_EQ(fair.verdict, Verdict::ConsistentWithFair) << fair.sentence;
  EXPECT_EQ(fair.sentence.rfind("consistent with a fair drawing, p ", 0), 0u);

  const NumberGroup loaded = simulate(d.k, d.n, d.drawings, 3, 7);
  const FairnessResult unfair = testFairness(loaded);
  EXPECT_EQ(unfair.verdict, Verdict::UnlikelyForFair) << unfair.sentence;
  EXPECT_EQ(unfair.sentence.rfind("unlikely for a fair drawing, p ", 0), 0u);
  EXPECT_FALSE(unfair.band.contains(loaded.numbers[3].count));
}

TEST(FairnessTest, TooFewDrawingsToTell) {
  NumberGroup g = simulate(5, 39, 38, -1, 3);  // 5 · 39 / 5 = 39 drawings needed
  FairnessResult result = testFairness(g);
  EXPECT_EQ(result.verdict, Verdict::TooFewDrawings);
  EXPECT_EQ(result.drawingsNeeded, 39);
  EXPECT_EQ(result.sentence,
            "too few drawings to tell: a fair test needs at least 39 drawings here, 38 are in the span");
  g = simulate(5, 39, 39, -1, 3);
  EXPECT_NE(testFairness(g).verdict, Verdict::TooFewDrawings);
  // 1,000 straights need 5,000 drawings.
  const FairnessResult straights = testFairness(simulate(1, 1000, 10, -1, 3));
  EXPECT_EQ(straights.drawingsNeeded, 5000);
  EXPECT_EQ(straights.sentence,
            "too few drawings to tell: a fair test needs at least 5,000 drawings here, 10 are in the span");
}

struct PText {
  double p;
  const char* text;
};

class PValueTexts : public ::testing::TestWithParam<PText> {};

// Two significant figures, more where rounding would carry the text across
// 0.01 or 0.05: a p just under the line never reads as the line itself.
INSTANTIATE_TEST_SUITE_P(Texts, PValueTexts,
                         ::testing::Values(PText{0.4123, "0.41"}, PText{0.05, "0.050"},
                                           PText{0.0021, "0.0021"}, PText{0.00002, "< 0.001"},
                                           PText{0.009873, "0.0099"}, PText{0.0099996, "0.0099996"},
                                           PText{0.01, "0.010"}, PText{0.010004, "0.010"},
                                           PText{0.04996, "0.04996"}, PText{0.0104, "0.010"},
                                           PText{0.0995, "0.10"}, PText{1.0, "1.00"}));

TEST_P(PValueTexts, NeverOnTheWrongSideOfTheLine) {
  const PText c = GetParam();
  const std::string text = pValueText(c.p);
  EXPECT_EQ(text, c.text);
  if (text.front() != '<') {
    for (const double line : {0.01, 0.05}) EXPECT_EQ(c.p < line, std::stod(text) < line) << text;
  }
}

TEST(FairnessTest, PValueOfTheVerdictNeverContradictsIt) {
  // Every p from 0.0090 to 0.0110 in small steps: the sentence's p agrees with its verdict.
  for (int i = 0; i <= 2000; ++i) {
    const double p = 0.009 + i * 1e-6;
    const std::string phrase = pPhrase(p);
    const bool below = phrase.rfind("p < ", 0) == 0 || std::stod(phrase.substr(4)) < kSignificanceLevel;
    EXPECT_EQ(below, p < kSignificanceLevel) << p << " " << phrase;
  }
}

TEST(LargestCount, BinomialTwoSidedByHand) {
  // 10 drawings, p = 1/2, count 9: P(X >= 9) + P(X <= 1) = 2 · 11 / 1024.
  EXPECT_NEAR(binomialTwoSided(10, 0.5, 9), 22.0 / 1024.0, 1e-12);
  EXPECT_NEAR(binomialTwoSided(10, 0.5, 1), 22.0 / 1024.0, 1e-12);
  EXPECT_DOUBLE_EQ(binomialTwoSided(10, 0.5, 5), 1.0);
  // p = 0.1, 10 drawings, count 4 (E = 1, d = 3): only the upper side exists.
  double upper = 0;
  for (int x = 4; x <= 10; ++x)
    upper += std::tgamma(11) / (std::tgamma(x + 1) * std::tgamma(11 - x)) * std::pow(0.1, x) *
             std::pow(0.9, 10 - x);
  EXPECT_NEAR(binomialTwoSided(10, 0.1, 4), upper, 1e-12);
}

TEST(LargestCount, FairDrumsRarelyFlagAndAHotBallIsCaught) {
  // Measured over simulated 2,000-drawing histories of 5 from 39: with one
  // ball 1.5 times as likely, the one-number test catches nearly every one,
  // the whole-table test fewer; with a fair drum it flags about 1 in 100 at most.
  const int runs = 60;
  int hotCaught = 0, tableCaught = 0, fairFlagged = 0;
  for (int r = 0; r < runs; ++r) {
    const NumberGroup loaded = simulateWeighted(5, 39, 2000, 7, 1.5, 9000 + std::uint64_t(r));
    const LargestCountResult one = testLargestCount(loaded);
    if (one.verdict == Verdict::UnlikelyForFair) {
      ++hotCaught;
      EXPECT_EQ(one.number, 7);
    }
    if (testFairness(loaded).verdict == Verdict::UnlikelyForFair) ++tableCaught;
    const LargestCountResult fair = testLargestCount(simulate(5, 39, 2000, -1, 7000 + std::uint64_t(r)));
    ASSERT_TRUE(fair.tested);
    if (fair.verdict == Verdict::UnlikelyForFair) ++fairFlagged;
  }
  EXPECT_GE(hotCaught, runs * 9 / 10);
  EXPECT_GT(hotCaught, tableCaught);
  EXPECT_LE(fairFlagged, 3);
}

TEST(LargestCount, SentenceNamesTheNumberAndTheGroupChance) {
  NumberGroup g = simulate(1, 10, 1000, -1, 11);
  g.low = 0;
  g.numbers[4].count += 80;  // 4 far above its 100
  g.numbers[5].count -= 80;
  const LargestCountResult r = testLargestCount(g);
  ASSERT_TRUE(r.tested);
  EXPECT_TRUE(r.number == 4 || r.number == 5);
  EXPECT_EQ(r.verdict, Verdict::UnlikelyForFair);
  EXPECT_NEAR(r.groupChance, std::min(1.0, 10 * r.aloneChance), 1e-15);
  EXPECT_NE(r.sentence.find("for the group"), std::string::npos) << r.sentence;
  EXPECT_NE(r.sentence.find("among 10 numbers"), std::string::npos) << r.sentence;
}

TEST(FairnessTest, DigitPairsAreCorrectedForTheirFamily) {
  NumberGroup g = simulate(1, 100, 2000, 3, 21);
  const FairnessResult alone = testFairness(g);
  g.familySize = 2;
  const FairnessResult family = testFairness(g);
  EXPECT_NEAR(family.pValue, std::min(1.0, 2 * alone.pValue), 1e-15);
  EXPECT_NE(family.sentence.find("(corrected for 2 tests of pairs)"), std::string::npos) << family.sentence;
}

TEST(FairnessTest, CautionUnderAChosenSpanAndSeveralGroups) {
  EXPECT_EQ(cautionText(DrawingSpan::wholeHistory(), 1), "");
  const std::string chosen = cautionText(DrawingSpan::last(100), 1);
  EXPECT_NE(chosen.find("chosen after looking"), std::string::npos);
  EXPECT_NE(chosen.find("The whole history is the fair test."), std::string::npos);
  const std::string several = cautionText(DrawingSpan::wholeHistory(), 4);
  EXPECT_EQ(several.find("chosen after looking"), std::string::npos);
  EXPECT_NE(several.find("4 tests are read at once"), std::string::npos);
  EXPECT_NE(several.find("about 4% of fair histories"), std::string::npos);
}
