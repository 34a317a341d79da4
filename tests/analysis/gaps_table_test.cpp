// Gap chances against the count of drawings that leave a number out, and the
// rows the gaps table shows.

#include "analysis/gaps_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace quinova;

namespace {

// Binomial coefficient, exact enough in doubles for these sizes.
double choose(int n, int k) {
  double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

struct GapCase {
  int k;
  int n;
  std::int64_t gap;
};

class GapChance : public ::testing::TestWithParam<GapCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Games, GapChance,
                         ::testing::Values(GapCase{5, 39, 10}, GapCase{6, 59, 25}, GapCase{7, 59, 3},
                                           GapCase{5, 52, 40}, GapCase{1, 52, 100}, GapCase{1, 10, 30},
                                           GapCase{1, 1000, 2500}, GapCase{5, 39, 0}));

TEST_P(GapChance, IsTheShareOfDrawingsWithoutTheNumberRepeated) {
  // Of the C(N, k) equally likely drawings, C(N - 1, k) leave a given number
  // out; independent drawings multiply.
  const GapCase c = GetParam();
  double direct = 1;
  const double without = choose(c.n - 1, c.k) / choose(c.n, c.k);
  for (std::int64_t i = 0; i < c.gap; ++i) direct *= without;
  EXPECT_NEAR(gapChance(c.k, c.n, c.gap), direct, direct * 1e-9);
}

TEST(GapsTable, RowsCarryTheGroupsFigures) {
  NumberGroup g;
  g.low = 1;
  g.perDrawing = 5;
  g.poolSize = 39;
  g.drawings = 40;
  g.numbers.resize(39);
  for (int i = 0; i < 39; ++i) g.numbers[std::size_t(i)].number = i + 1;
  g.numbers[6] = {7, 3, makeDate(2024, 2, 1), 12, 20};
  const std::vector<GapRow> rows = gapRows(g);
  ASSERT_EQ(rows.size(), 39u);
  EXPECT_EQ(rows[6].label, "7");
  EXPECT_EQ(rows[6].count, 3);
  EXPECT_EQ(rows[6].currentGap, 12);
  EXPECT_EQ(rows[6].longestGap, 20);
  EXPECT_DOUBLE_EQ(rows[6].expectedGap, 34.0 / 5.0);
  EXPECT_NEAR(rows[6].chance, std::pow(34.0 / 39.0, 12), 1e-12);
}

TEST(GapsTable, ChanceTexts) {
  EXPECT_EQ(chanceText(1.0), "100%");
  EXPECT_EQ(chanceText(0.372), "37%");
  EXPECT_EQ(chanceText(0.0123), "1.2%");
  EXPECT_EQ(chanceText(0.00004), "0.004%");
  EXPECT_EQ(chanceText(1e-9), "< 0.0001%");
}

TEST(LongestGapChance, SmallCasesByHand) {
  // 2 of 4: after one drawing two numbers are unseen, so the longest gap is
  // at least 1 surely; the second drawing covers the other two only when it
  // is their pair (1 of the 6).
  const std::vector<double> c = longestGapChances(2, 4, 3);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_DOUBLE_EQ(c[0], 1.0);
  EXPECT_DOUBLE_EQ(c[1], 1.0);
  EXPECT_NEAR(c[2], 5.0 / 6.0, 1e-12);
  // One at a time from 3: all three seen in 3 drawings in 3! / 27 of the ways.
  EXPECT_NEAR(longestGapChances(1, 3, 3)[3], 1.0 - 6.0 / 27.0, 1e-12);
  // Far out, the first term of inclusion-exclusion holds: N (1 - k/N)^g.
  const double far = longestGapChances(5, 39, 200)[200];
  EXPECT_NEAR(far, 39 * std::pow(34.0 / 39.0, 200), far * 1e-6);
}

struct Pool {
  int k;
  int n;
  std::int64_t drawings;
};

class LongestGapAgainstSimulation : public ::testing::TestWithParam<Pool> {};

INSTANTIATE_TEST_SUITE_P(Games, LongestGapAgainstSimulation,
                         ::testing::Values(Pool{5, 39, 150}, Pool{6, 59, 200}, Pool{1, 10, 120},
                                           Pool{1, 52, 600}));

TEST_P(LongestGapAgainstSimulation, ShareOfFairHistoriesMatches) {
  // Fair histories drawn at random: the share whose longest current gap
  // reaches g agrees with the exact chance within four standard errors.
  const Pool pool = GetParam();
  const int histories = 3000;
  std::mt19937_64 random(42 + std::uint64_t(pool.n));
  std::vector<std::int64_t> longest(histories);
  std::vector<int> numbers(std::size_t(pool.n));
  for (int h = 0; h < histories; ++h) {
    std::vector<std::int64_t> last(std::size_t(pool.n), -1);
    for (std::int64_t d = 0; d < pool.drawings; ++d) {
      std::iota(numbers.begin(), numbers.end(), 0);
      for (int j = 0; j < pool.k; ++j) {
        std::uniform_int_distribution<int> pick(j, pool.n - 1);
        std::swap(numbers[std::size_t(j)], numbers[std::size_t(pick(random))]);
        last[std::size_t(numbers[std::size_t(j)])] = d;
      }
    }
    std::int64_t most = 0;
    for (const std::int64_t l : last) most = std::max(most, pool.drawings - l - 1);
    longest[std::size_t(h)] = most;
  }
  const std::vector<double> exact = longestGapChances(pool.k, pool.n, pool.drawings);
  std::vector<std::int64_t> sorted = longest;
  std::sort(sorted.begin(), sorted.end());
  // Gaps at the quartiles and far in the tail.
  for (const double q : {0.25, 0.5, 0.75, 0.95}) {
    const std::int64_t g = sorted[std::size_t(q * (histories - 1))];
    const double share =
        double(std::count_if(longest.begin(), longest.end(), [g](auto m) { return m >= g; })) / histories;
    const double expected = exact[std::size_t(g)];
    const double error = std::sqrt(expected * (1 - expected) / histories);
    EXPECT_NEAR(share, expected, 4 * error + 1e-9) << "gap " << g;
  }
}

TEST(LongestGap, SentenceLeadsWithTheGroupChance) {
  NumberGroup g;
  g.low = 1;
  g.perDrawing = 5;
  g.poolSize = 39;
  g.drawings = 500;
  g.numbers.resize(39);
  for (int i = 0; i < 39; ++i) g.numbers[std::size_t(i)] = {i + 1, 60, makeDate(2024, 1, 1), i % 7, 30};
  g.numbers[16].currentGap = 40;  // 17
  const LongestGap longest = longestCurrentGap(g);
  EXPECT_EQ(longest.gap, 40);
  ASSERT_EQ(longest.numbers, std::vector<int>{17});
  EXPECT_NEAR(longest.groupChance, longestGapChances(5, 39, 40)[40], 1e-15);
  EXPECT_GT(longest.groupChance, longest.aloneChance);
  EXPECT_EQ(
      longest.sentence.rfind("The longest current gap, 40 drawings for 17, is what a fair drawing gives in " +
                                 chanceText(longest.groupChance) + " of histories (17 alone: " +
                                 chanceText(longest.aloneChance) + ", but 39 numbers are looked at together)",
                             0),
      0u)
      << longest.sentence;
  const std::vector<GapRow> rows = gapRows(g);
  EXPECT_DOUBLE_EQ(rows[16].groupChance, longest.groupChance);
  EXPECT_DOUBLE_EQ(rows[0].groupChance, 1.0);  // a gap of 0
  // Ties are named together.
  g.numbers[2].currentGap = 40;
  EXPECT_NE(longestCurrentGap(g).sentence.find("40 drawings for 3 and 17,"), std::string::npos);
}
