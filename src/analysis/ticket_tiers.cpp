/*
 * Holds the arithmetic that links a match score to prize tiers, a ranking, a wording and the
 * chance of each tier. The link between these is the tier index: ticketTierNames, tiersOfScore and
 * tierProbabilities list a game's tiers in the same order, so a change to one must be made in all
 * three. prizeRankOfScore builds its order from the first two. The tables use fixed scores, so
 * they fit only profiles with the matching ballCount.
 */
#include "analysis/ticket_tiers.h"

#include <algorithm>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <tuple>

namespace quinova {

namespace {

int poolSize(const GameProfile& profile) {
  return profile.highNumber - profile.lowNumber + 1;
}

// Chance that a drawing holds exactly `matched` of the ticket's numbers.
double mainMatchChance(const GameProfile& profile, int matched) {
  // The ticket marks k balls and the drawing takes k, hence k twice. Boost throws by default for a
  // count the distribution cannot give, so matched must not exceed ballCount.
  const auto k = static_cast<unsigned>(profile.ballCount);
  const boost::math::hypergeometric_distribution<double> drum(k, k, static_cast<unsigned>(poolSize(profile)));
  return boost::math::pdf(drum, static_cast<unsigned>(matched));
}

// Distinct orders of the ticket's digits (0070: 4, 0123: 24, 7777: 1).
double boxOrders(const std::vector<int>& digits) {
  // Each digit indexes this array and must lie in 0..9. The result is n! divided by the factorial
  // of each count: 0070 has three zeros and one seven, so 24 / 6 = 4. Absent digits divide by 1,
  // and the rounding removes floating-point residue.
  int counts[10] = {};
  for (int d : digits) ++counts[d];
  double orders = std::tgamma(static_cast<double>(digits.size()) + 1.0);
  for (int c : counts) orders /= std::tgamma(static_cast<double>(c) + 1.0);
  return std::round(orders);
}

}  // namespace

int maxTicketScore(const GameProfile& profile) {
  if (profile.isDigit()) return profile.ballCount + 2;
  // Six balls without a separate extra give 12. The bonus adds nothing to that top score, since a
  // ticket with all six drawn has no number left for it to match; five and the bonus make 11.
  return 2 * profile.ballCount + (profile.hasSeparateExtraBall() ? 1 : 0);
}

std::vector<std::string> ticketTierNames(const GameProfile& profile) {
  switch (profile.id) {
    case GameId::Zentarix: {
      const std::string zb = profile.extraBallLabel;
      return {"5 + " + zb, "5", "4 + " + zb, "4", "3 + " + zb, "3", "2 + " + zb, "1 + " + zb, zb + " only"};
    }
    case GameId::Hexavix:
      return {"6", "5 + Bonus", "5", "4", "3"};
    case GameId::Pentavix:
      return {"5", "4", "3", "2"};
    case GameId::Ternavix:
    case GameId::Tetravix:
      return {"Straight", "Box"};
  }
  return {};
}

std::vector<std::vector<int>> tiersOfScore(const GameProfile& profile) {
  std::vector<std::vector<int>> tiers(static_cast<std::size_t>(maxTicketScore(profile) + 1));
  const auto at = [&](int score) -> std::vector<int>& { return tiers[static_cast<std::size_t>(score)]; };
  switch (profile.id) {
    case GameId::Zentarix:
      // 2m + e: 11 5+ZB, 10 5, 9 4+ZB, 8 4, 7 3+ZB, 6 3, 5 2+ZB, 3 1+ZB, 1 ZB only.
      at(11) = {0}, at(10) = {1}, at(9) = {2}, at(8) = {3}, at(7) = {4}, at(6) = {5};
      at(5) = {6}, at(3) = {7}, at(1) = {8};
      break;
    case GameId::Hexavix:
      // The bonus matters only beside five main numbers.
      at(12) = {0}, at(11) = {1}, at(10) = {2}, at(9) = {3}, at(8) = {3}, at(7) = {4}, at(6) = {4};
      break;
    case GameId::Pentavix:
      at(10) = {0}, at(8) = {1}, at(6) = {2}, at(4) = {3};
      break;
    case GameId::Ternavix:
    case GameId::Tetravix:
      at(profile.ballCount + 2) = {0, 1};
      // With three digits the box score is 4 and the straight score 5. Scores 0 to 3 count digits
      // in place and stay without a tier.
      at(profile.ballCount + 1) = {1};
      break;
  }
  return tiers;
}

std::vector<int> prizeRankOfScore(const GameProfile& profile) {
  const std::vector<std::vector<int>> tiers = tiersOfScore(profile);
  const int count = static_cast<int>(tiers.size());
  const int tierCount = static_cast<int>(ticketTierNames(profile).size());
  // Sort key: prize or not, then the best (lowest) tier index, then the score.
  const auto key = [&](int score) {
    // Zentarix scores 0, 2 and 4 win nothing and take ranks 0 to 2; then score 1 gets rank 3,
    // score 3 rank 4 and score 5 rank 5. Hexavix scores 8 and 9 share a tier, so the score itself
    // decides between them and keeps every key distinct.
    const auto& t = tiers[static_cast<std::size_t>(score)];
    const int best = t.empty() ? tierCount : *std::min_element(t.begin(), t.end());
    return std::tuple(!t.empty(), tierCount - best, score);
  };
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int s = 0; s < count; ++s) order[static_cast<std::size_t>(s)] = s;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  std::vector<int> rank(static_cast<std::size_t>(count));
  // Inverts the sorted list: order gives the score at each rank, rank gives the place of each
  // score.
  for (int r = 0; r < count; ++r) rank[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])] = r;
  return rank;
}

std::string scoreText(const GameProfile& profile, int score) {
  if (profile.isDigit()) {
    const int k = profile.ballCount;
    if (score >= k + 2) return "Straight";
    if (score == k + 1) return "Box";
    if (score == 0) return "No match";
    return std::to_string(score) + (score == 1 ? " digit" : " digits") + " in place";
  }
  // Undoes score = 2m + e: 9 gives four matched and the extra, "4 + ZB" for zentarix.
  const int matched = score / 2;
  const bool extra = score % 2 == 1;
  if (score == 0) return "No match";
  const std::string extraName =
      profile.hasSeparateExtraBall() ? profile.extraBallLabel : std::string("Bonus");
  if (matched == 0) return extraName + " only";
  if (extra) return std::to_string(matched) + " + " + extraName;
  return std::to_string(matched) + (matched == 1 ? " number" : " numbers");
}

std::vector<double> tierProbabilities(const GameProfile& profile, const Ticket& ticket) {
  switch (profile.id) {
    case GameId::Zentarix: {
      const double e = 1.0 / (profile.extraHigh - profile.extraLow + 1);
      const auto p = [&](int m) { return mainMatchChance(profile, m); };
      // Matching two, one or no main numbers wins only together with the extra ball, so those
      // three have no (1 - e) partner.
      return {p(5) * e,       p(5) * (1 - e), p(4) * e, p(4) * (1 - e), p(3) * e,
              p(3) * (1 - e), p(2) * e,       p(1) * e, p(0) * e};
    }
    case GameId::Hexavix: {
      // With five matched, the bonus comes from the drum's other balls, one
      // of which is the ticket's sixth number.
      const double bonus = 1.0 / (poolSize(profile) - profile.ballCount);
      const double five = mainMatchChance(profile, 5);
      return {mainMatchChance(profile, 6), five * bonus, five * (1 - bonus), mainMatchChance(profile, 4),
              mainMatchChance(profile, 3)};
    }
    case GameId::Pentavix:
      return {mainMatchChance(profile, 5), mainMatchChance(profile, 4), mainMatchChance(profile, 3),
              mainMatchChance(profile, 2)};
    case GameId::Ternavix:
    case GameId::Tetravix: {
      const double all = std::pow(10.0, profile.ballCount);
      // The box chance includes the straight order, in step with tiersOfScore: 0070 has 1 / 10000
      // for straight and 4 / 10000 for box.
      return {1.0 / all, boxOrders(ticket.numbers) / all};
    }
  }
  return {};
}

}  // namespace quinova
