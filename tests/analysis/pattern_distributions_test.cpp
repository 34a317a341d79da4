// The exact pattern distributions against a full enumeration of every
// drawing of small games, and against counts known by hand.

#include "analysis/pattern_distributions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numeric>

using namespace quinova;

namespace {

// The 0.0 start makes accumulate add in double; an int 0 would cut each partial sum down to a
// whole number.
double total(const std::vector<double>& chances) {
  return std::accumulate(chances.begin(), chances.end(), 0.0);
}

struct SmallGame {
  int n;
  int k;
};

// Every k-set of 1..n as a bit mask (bit i for number i + 1).
std::vector<std::uint32_t> everyDrawing(int n, int k) {
  std::vector<std::uint32_t> all;
  // Walks all 2^n masks and keeps those with k bits set: for 6 of 15 that is 5,005 of 32,768. n
  // must stay below 32, the width of the shifted value.
  for (std::uint32_t mask = 0; mask < (1u << n); ++mask)
    if (std::popcount(mask) == k) all.push_back(mask);
  return all;
}

class LottoEnumeration : public ::testing::TestWithParam<SmallGame> {};

}  // namespace

// The small games include the edges: with k = 1 there can be no consecutive pair, and 7 of 8
// leaves out a single number, so there are 6 pairs (an end missing) or 5. Odd n gives halves of
// unequal size.
INSTANTIATE_TEST_SUITE_P(SmallGames, LottoEnumeration,
                         ::testing::Values(SmallGame{12, 5}, SmallGame{10, 3}, SmallGame{15, 6},
                                           SmallGame{9, 1}, SmallGame{8, 7}));

TEST_P(LottoEnumeration, EveryDistributionMatchesTheCountOfAllDrawings) {
  const auto [n, k] = GetParam();
  const std::vector<std::uint32_t> drawings = everyDrawing(n, k);
  const double all = double(drawings.size());
  ASSERT_DOUBLE_EQ(all, choose(n, k));

  // Integer division gives the middle number of an odd n to the high side: 15 numbers have 7 low
  // and 8 high.
  const int lows = n / 2;
  int odds = 0;
  for (int v = 1; v <= n; ++v) odds += v % 2;
  // Each vector is indexed by the counted value itself, so its size is the largest value plus one.
  // n * k bounds the sum from above, and k numbers hold at most k - 1 consecutive pairs.
  std::vector<double> sum(std::size_t(n * k + 1), 0.0), odd(std::size_t(k + 1), 0.0);
  std::vector<double> low(std::size_t(k + 1), 0.0), consecutive(std::size_t(k), 0.0);
  std::vector<double> repeats(std::size_t(k + 1), 0.0);
  const std::uint32_t previous = (1u << k) - 1;  // 1..k, any fixed drawing will do
  for (const std::uint32_t d : drawings) {
    int s = 0, o = 0, l = 0, c = 0;
    for (int i = 0; i < n; ++i)
      if (d & (1u << i)) {
        s += i + 1;
        o += (i + 1) % 2;
        l += i < lows ? 1 : 0;
        // Counts a pair at its lower number, so 1 2 3 gives two. For the last number this looks at
        // bit n, which no mask below 2^n has set.
        if (d & (1u << (i + 1))) ++c;
      }
    sum[std::size_t(s)] += 1 / all;
    odd[std::size_t(o)] += 1 / all;
    low[std::size_t(l)] += 1 / all;
    consecutive[std::size_t(c)] += 1 / all;
    repeats[std::size_t(std::popcount(d & previous))] += 1 / all;
  }

  const std::vector<double> sums = lottoSumChances(1, n, k);
  EXPECT_NEAR(total(sums), 1.0, 1e-12);
  // The two vectors may differ in length. A sum past the end of the exact one has chance 0 there,
  // and the enumeration must agree that it does not occur.
  for (std::size_t s = 0; s < sum.size(); ++s)
    EXPECT_NEAR(s < sums.size() ? sums[s] : 0.0, sum[s], 1e-12) << s;
  // Three of the patterns are the same question: of n numbers some are marked (the odd, the low,
  // the previous drawing's), and k are drawn; how many marked ones come out?
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> pairs = {
      {hypergeometricChances(n, odds, k), odd},
      {hypergeometricChances(n, lows, k), low},
      {consecutivePairChances(n, k), consecutive},
      {hypergeometricChances(n, k, k), repeats}};
  for (const auto& [exact, counted] : pairs) {
    ASSERT_EQ(exact.size(), counted.size());
    EXPECT_NEAR(total(exact), 1.0, 1e-12);
    for (std::size_t i = 0; i < exact.size(); ++i) EXPECT_NEAR(exact[i], counted[i], 1e-12) << i;
  }
}

TEST(PatternDistributions, RealGamesSumToOneWithTheRightMeanSum) {
  for (const auto [n, k] : {SmallGame{39, 5}, SmallGame{52, 5}, SmallGame{59, 6}}) {
    const std::vector<double> sums = lottoSumChances(1, n, k);
    EXPECT_NEAR(total(sums), 1.0, 1e-12);
    double mean = 0;
    for (std::size_t s = 0; s < sums.size(); ++s) mean += double(s) * sums[s];
    // Each drawn number averages (n + 1) / 2, so k of them average k times that: 5 of 39 gives
    // 100. Drawing without replacement does not change the mean.
    EXPECT_NEAR(mean, k * (n + 1) / 2.0, 1e-9);
    EXPECT_NEAR(total(consecutivePairChances(n, k)), 1.0, 1e-12);
  }
}

TEST(PatternDistributions, DigitSumsMatchEveryStraight) {
  for (const int digits : {3, 4}) {
    int straights = 1;
    for (int d = 0; d < digits; ++d) straights *= 10;
    // The sums run from 0 to 9 per digit, so three digits need 28 slots.
    std::vector<double> counted(std::size_t(9 * digits + 1));
    for (int s = 0; s < straights; ++s) {
      int sum = 0;
      // Takes the digits from the right: 70 as a three-digit straight gives 0 + 7 + 0 = 7.
      for (int rest = s, d = 0; d < digits; ++d, rest /= 10) sum += rest % 10;
      counted[std::size_t(sum)] += 1.0 / straights;
    }
    const std::vector<double> exact = digitSumChances(digits);
    ASSERT_EQ(exact.size(), counted.size());
    for (std::size_t i = 0; i < exact.size(); ++i) EXPECT_NEAR(exact[i], counted[i], 1e-12);
  }
  // 0..3 odd digits of three: 1, 3, 3, 1 in 8.
  const std::vector<double> half = halfBinomialChances(3);
  // Eighths are exact in binary, so the vectors are compared without a tolerance.
  EXPECT_EQ(half, (std::vector<double>{0.125, 0.375, 0.375, 0.125}));
}

TEST(PatternDistributions, BoxGroupsAsPlayersCountThem) {
  // Three digits: 720 singles, 270 doubles, 10 triples of the 1,000 straights.
  const std::vector<double> three = boxGroupChances(3);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_NEAR(three[0], 0.72, 1e-12);
  EXPECT_NEAR(three[1], 0.27, 1e-12);
  EXPECT_NEAR(three[2], 0.01, 1e-12);
  // Four: 5,040 singles, 4,320 doubles, 270 double doubles, 360 triples, 10 quads.
  const std::vector<double> four = boxGroupChances(4);
  // The order of the groups matters as much as the chances: single, double, double double, triple,
  // quad.
  const std::vector<double> known = {0.504, 0.432, 0.027, 0.036, 0.001};
  ASSERT_EQ(four.size(), known.size());
  for (std::size_t i = 0; i < known.size(); ++i) EXPECT_NEAR(four[i], known[i], 1e-12);
  // The ways are the distinct orders of the digits: 1 2 1 2 has 4! / (2! 2!) = 6, 7 7 7 0 has 4! /
  // 3! = 4, and 0 0 7 has 3! / 2! = 3.
  const int a[] = {1, 2, 1, 2}, b[] = {7, 7, 7, 0}, c[] = {0, 0, 7};
  EXPECT_EQ(boxGroupName(4, boxGroupOf(a, 4)), "double double (6-way)");
  EXPECT_EQ(boxGroupName(4, boxGroupOf(b, 4)), "triple (4-way)");
  EXPECT_EQ(boxGroupName(3, boxGroupOf(c, 3)), "double (3-way)");
}
