// Gap chances against the count of drawings that leave a number out, and the
// rows the gaps table shows.

#include "analysis/gaps_table.h"

#include <gtest/gtest.h>

#include <cmath>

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
