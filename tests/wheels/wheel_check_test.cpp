// The engine's check, bound and coverage table against the definitions.
#include <gtest/gtest.h>

#include <random>

#include "wheels/brute_force.h"
#include "wheels/wheel_maker.h"
#include "wheels/wheel_texts.h"

namespace quinova::wheels {
namespace {

using testing::List;

TEST(WheelCheck, CountsTheSameUnservedSubsetsAsBruteForce) {
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    // The moduli keep each design valid: v is 7 to 15, k is 5 or 6, m is 2 to k and t is 2 to m.
    // Round 7 gives v = 14, k = 6, m = 2 + 7 % 5 = 4 and t = 2 + 2 % 3 = 4.
    const int v = 7 + round % 9;
    const int k = 5 + round % 2;
    const int m = 2 + round % (k - 1);
    const int t = 2 + (round / 3) % (m - 1);
    const Design design{v, k, t, m};
    List pool;
    for (int n = 1; n <= v; ++n) pool.push_back(n);
    Blocks blocks;
    std::vector<List> tickets;
    for (int i = 0; i < 1 + round % 6; ++i) {
      List shuffled = pool;
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      shuffled.resize(k);
      std::sort(shuffled.begin(), shuffled.end());
      Mask block = 0;
      // Number n becomes bit n - 1, so 1 and 3 together set 0b101. The engine gets the ticket as
      // this mask, brute force gets the same ticket as a list.
      for (int n : shuffled) block |= Mask{1} << (n - 1);
      blocks.push_back(block);
      tickets.push_back(shuffled);
    }
    // At most C(15,6) = 5,005 subsets can be unserved, far below the 1,000,000 passed here, so
    // first is expected to list them all and its size to equal count.
    const Uncovered found = findUncovered(design, blocks, 1000000);
    EXPECT_EQ(found.count, testing::bruteUncovered(pool, tickets, t, m)) << "round " << round;
    EXPECT_EQ(found.first.size(), found.count);
  }
}

struct BoundCase {
  Design design;
  std::uint64_t bound;
};

void PrintTo(const BoundCase& c, std::ostream* out) {
  *out << "C(" << c.design.v << "," << c.design.k << "," << c.design.t << " if " << c.design.m << ")";
}

class WheelBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(WheelBound, MatchesTheKnownValue) {
  // Worked for v = 13, k = 5, t = m = 2: 12 / 4 = 3, then 13 * 3 / 5 = 7.8, rounded up to 8
  // tickets.
  EXPECT_EQ(lowerBound(GetParam().design).tickets, GetParam().bound);
}

// Schönheim values worked by hand; t < m: the counting bound.
INSTANTIATE_TEST_SUITE_P(Cases, WheelBound,
                         ::testing::Values(BoundCase{{13, 5, 2, 2}, 8}, BoundCase{{21, 5, 2, 2}, 21},
                                           BoundCase{{7, 5, 3, 3}, 5}, BoundCase{{8, 6, 4, 4}, 7},
                                           BoundCase{{20, 6, 3, 3}, 64},
                                           // C(10,3) = 120 over C(6,2)*4 + C(6,3) = 80 per ticket
                                           BoundCase{{10, 6, 2, 3}, 2}));

TEST(WheelCoverage, RowsMatchBruteForce) {
  WheelRequest request;
  request.ticketSize = 5;
  request.pool = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  request.keys = {};
  request.t = 2;
  request.m = 3;
  WheelPlan plan;
  std::string error;
  ASSERT_TRUE(planWheel(request, plan, error)) << error;
  const std::vector<Numbers> tickets = {{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {1, 3, 6, 8, 9}};
  const auto rows = coverageTable(plan, tickets);
  ASSERT_EQ(rows.size(), 4u);  // 2, 3, 4, 5 drawn
  for (const CoverageRow& row : rows) {
    // Index b counts the draws whose best ticket shares b numbers, so a ticket of 5 needs six
    // slots. With 2 drawn, the three tickets hold 10 pairs each, 4 of them held twice: 26 of the
    // 36 pairs score 2, the other 10 score 1, and the row is {0, 10, 26, 0, 0, 0}.
    std::vector<std::uint64_t> byBest(6, 0);
    testing::forEachChoice(plan.pool, row.drawn, [&](const List& drawn) {
      int best = 0;
      for (const Numbers& ticket : tickets) best = std::max(best, testing::shared(drawn, ticket));
      ++byBest[best];
    });
    EXPECT_EQ(row.byBest, byBest) << row.drawn;
    int least = 0;
    while (byBest[least] == 0) ++least;
    EXPECT_EQ(row.least, least);
    // Compares counts, not positions, so when two scores tie for the highest count either may be
    // the typical one.
    EXPECT_EQ(row.byBest[row.typical], *std::max_element(byBest.begin(), byBest.end()));
    EXPECT_EQ(row.outcomes, binomial(9, row.drawn));
  }
  // The number of different tickets of 5 from 9 numbers, C(9,5) = 126.
  EXPECT_EQ(fullWheelSize(plan), 126u);
}

TEST(WheelTexts, ProofLineFillsInTheNumbers) {
  WheelPlan plan;
  plan.t = 3;
  plan.m = 3;
  WheelResult result;
  // Only the number of tickets matters to the expected texts, so the tickets stay empty.
  result.tickets.resize(71);
  result.casesChecked = 1140;
  result.lowerBound = 64;
  result.schoenheim = true;
  result.proved = true;
  EXPECT_EQ(proofLine(plan, result),
            "Proved: every 3 of your pool numbers share at least 3 with one of these 71 tickets (checked all "
            "1,140 cases)");
  EXPECT_NE(boundLine(result).find("only a bound"), std::string::npos);
  // A lower bound equal to the 71 tickets means no smaller wheel can exist, which changes the
  // wording.
  result.lowerBound = 71;
  EXPECT_NE(boundLine(result).find("proved optimal"), std::string::npos);
  EXPECT_EQ(grouped(0), "0");
  EXPECT_EQ(grouped(1234567), "1,234,567");
}

}  // namespace
}  // namespace quinova::wheels
