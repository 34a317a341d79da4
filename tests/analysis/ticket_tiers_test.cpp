// Chance per tier against the hypergeometric terms worked out directly with
// binomial coefficients, and the box orders of repeated digits.

#include "analysis/ticket_tiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "analysis/ticket_parse.h"

namespace quinova {
namespace {

// Binomial coefficient, built as a running product. After step i the value is C(n - k + i, i), a
// whole number, so multiplying before dividing keeps the division exact: choose(5, 2) goes 4 / 1 =
// 4, then 4 * 5 / 2 = 10. A k outside 0 to n gives 0.
long double choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// Exactly m of the ticket's k numbers among the k drawn from 1..n.
double hyper(int n, int k, int m) {
  // The ways to pick m of the ticket's numbers, times the ways to fill the other k - m places from
  // the n - k numbers not on the ticket, over all possible drawings.
  return static_cast<double>(choose(k, m) * choose(n - k, k - m) / choose(n, k));
}

Ticket ticketOf(GameId game, const std::string& text) {
  return parseTickets(profileFor(game), text).tickets.at(0);
}

// The tolerance is relative to each wanted value. The Zentarix jackpot chance is about 7.4e-9, so
// a fixed tolerance of 1e-9 would let an error of more than ten percent pass.
void expectClose(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], want[i] * 1e-9) << "tier " << i;
}

TEST(TierChances, ZentarixMainNumbersTimesTheSeparateDrum) {
  // The chance of hitting the extra ball. It comes from its own drum and is independent of the
  // main numbers, so the two chances may simply be multiplied.
  const double e = 1.0 / 52;
  const auto h = [](int m) { return hyper(52, 5, m); };
  expectClose(tierProbabilities(profileFor(GameId::Zentarix), ticketOf(GameId::Zentarix, "1 2 3 4 5 ZB 6")),
              {h(5) * e, h(5) * (1 - e), h(4) * e, h(4) * (1 - e), h(3) * e, h(3) * (1 - e), h(2) * e,
               h(1) * e, h(0) * e});
  // The jackpot: one in C(52,5) x 52.
  EXPECT_NEAR(
      1.0 / tierProbabilities(profileFor(GameId::Zentarix), ticketOf(GameId::Zentarix, "1 2 3 4 5 ZB 6"))[0],
      2598960.0 * 52, 1e-3);
}

TEST(TierChances, HexavixBonusFromTheFiftyThreeOtherBalls) {
  // With five numbers matched, one ticket number is still among the 59 - 6 = 53 balls left. The
  // bonus hits it once in 53, and the other 52 / 53 stay with the plain five.
  const auto h = [](int m) { return hyper(59, 6, m); };
  expectClose(tierProbabilities(profileFor(GameId::Hexavix), ticketOf(GameId::Hexavix, "1 2 3 4 5 6")),
              {h(6), h(5) / 53, h(5) * 52 / 53, h(4), h(3)});
}

TEST(TierChances, PentavixHypergeometric) {
  const auto h = [](int m) { return hyper(39, 5, m); };
  expectClose(tierProbabilities(profileFor(GameId::Pentavix), ticketOf(GameId::Pentavix, "1 2 3 4 5")),
              {h(5), h(4), h(3), h(2)});
}

// orders is the number of distinct arrangements of the digits: 4! / (2! * 2!) = 6 for "1122" and
// 4! / 3! = 4 for "0070".
struct BoxOrders {
  GameId game;
  std::string ticket;
  double orders;
};

void PrintTo(const BoxOrders& c, std::ostream* os) {
  *os << c.ticket;
}

class DigitChances : public ::testing::TestWithParam<BoxOrders> {};

TEST_P(DigitChances, BoxCountsTheDistinctOrdersOfTheDigits) {
  const BoxOrders& c = GetParam();
  const GameProfile& profile = profileFor(c.game);
  // Every digit string is equally likely, so there are 10 to the power ballCount outcomes. One of
  // them is the straight, and the box chance includes it.
  const double all = std::pow(10.0, profile.ballCount);
  expectClose(tierProbabilities(profile, ticketOf(c.game, c.ticket)), {1 / all, c.orders / all});
}

INSTANTIATE_TEST_SUITE_P(
    Repeats, DigitChances,
    ::testing::Values(BoxOrders{GameId::Tetravix, "0070", 4}, BoxOrders{GameId::Tetravix, "0123", 24},
                      BoxOrders{GameId::Tetravix, "1122", 6}, BoxOrders{GameId::Tetravix, "1112", 4},
                      BoxOrders{GameId::Tetravix, "7777", 1}, BoxOrders{GameId::Ternavix, "007", 3},
                      BoxOrders{GameId::Ternavix, "123", 6}));

TEST(TierScores, EveryScoreReachesItsTiersAndNoPrizeTierIsLeftOut) {
  for (const GameProfile& profile : allProfiles()) {
    const auto tiers = tiersOfScore(profile);
    // Scores run from 0 up to and including the maximum, hence the extra entry.
    ASSERT_EQ(tiers.size(), static_cast<std::size_t>(maxTicketScore(profile) + 1)) << profile.programName;
    // Counts how many scores lead to each tier. A tier left at 0 could never be hit, whatever was
    // drawn.
    std::vector<int> reached(ticketTierNames(profile).size(), 0);
    for (const auto& list : tiers)
      for (int t : list) ++reached[static_cast<std::size_t>(t)];
    for (std::size_t t = 0; t < reached.size(); ++t)
      EXPECT_GT(reached[t], 0) << profile.programName << " tier " << t;
    EXPECT_TRUE(tiers[0].empty()) << profile.programName << ": no match wins nothing";
  }
  // The number games score two per match plus one for the extra: 9 = 2 * 4 + 1 and 11 = 2 * 5 + 1.
  // Below a box, a digit score is the plain number of digits in place.
  EXPECT_EQ(scoreText(profileFor(GameId::Zentarix), 9), "4 + ZB");
  EXPECT_EQ(scoreText(profileFor(GameId::Hexavix), 11), "5 + Bonus");
  EXPECT_EQ(scoreText(profileFor(GameId::Pentavix), 6), "3 numbers");
  EXPECT_EQ(scoreText(profileFor(GameId::Tetravix), 2), "2 digits in place");
}

}  // namespace
}  // namespace quinova
