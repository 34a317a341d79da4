/*
 * Tests the generator by its statistics and its bounds. Each test seeds its own source with a
 * fixed number, so a run draws the same values every time and a failure can be repeated. Bounds
 * are asserted on each draw, while spread is judged only after many draws.
 */
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace quinova {
namespace {

// Chi-square of observed counts against equal expectation.
double chiSquare(const std::vector<long>& counts) {
  long total = 0;
  for (long c : counts) total += c;
  // An even share per cell: counts {8, 12} expect 10 each and give 4/10 + 4/10 = 0.8. An empty
  // vector would divide by zero.
  const double expected = double(total) / double(counts.size());
  double chi = 0;
  for (long c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

TEST(RandomSource, RandomNumberOneIsAlwaysOne) {
  RandomSource random(1);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.randomNumber(1), 1);
}

TEST(RandomSource, RandomNumberIsUniformOverItsRange) {
  for (int n : {9, 16, 39, 52, 59}) {
    RandomSource random(42 + n);
    std::vector<long> counts(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < 200000; ++i) {
      const int v = random.randomNumber(n);
      ASSERT_GE(v, 1);
      ASSERT_LE(v, n);
      // Values start at 1 and cells at 0. The range asserts above must come first, or a bad value
      // would index outside the vector.
      ++counts[static_cast<std::size_t>(v - 1)];
    }
    for (long c : counts) EXPECT_GT(c, 0);
    // Generous bound: far beyond the 99.99% point for these degrees of freedom.
    EXPECT_LT(chiSquare(counts), 3.0 * n + 60) << "n = " << n;
  }
}

TEST(RandomSource, RealsLieInUnitInterval) {
  RandomSource random(7);
  // Start at the opposite ends so that the first draw replaces both.
  double low = 1, high = 0;
  for (int i = 0; i < 100000; ++i) {
    const double r = random.nextReal();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
}

TEST(RandomSource, RandomInRangeStaysInBounds) {
  RandomSource random(3);
  EXPECT_EQ(random.randomInRange(5, 5), 5);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int v = random.randomInRange(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 9);
    seen.insert(v);
  }
  // 3 to 9 with both ends included is seven values.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomSource, SeedsRepeatAndJumpedStreamsDiffer) {
  RandomSource a(99), b(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next64(), b.next64());
  // The copy stands at the same point as a, so without jump() all 1000 pairs below would be equal.
  RandomSource c = a;
  c.jump();
  int equal = 0;
  for (int i = 0; i < 1000; ++i) equal += a.next64() == c.next64();
  EXPECT_EQ(equal, 0);
}

}  // namespace
}  // namespace quinova
