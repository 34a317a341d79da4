/*
 * Turns the counts of a number group into verdicts on whether a fair drawing would give them, with
 * the sentences that say so. testFairness judges the whole group by the corrected chi-square,
 * while testLargestCount picks the one number farthest from its expected count and uses the exact
 * binomial chance. Both take the expected count from chanceBand, compare a p-value already
 * multiplied for the number of tests with kSignificanceLevel, and word it through pPhrase. The
 * functions share no state and can be called in any order.
 */
#include "analysis/fairness_test.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/number_format.h"

namespace quinova {

// Example: 780 drawings of 5 from 39 give p = 0.128, expected 100, deviation sqrt(100 * 34 / 39) =
// 9.34 and a band from 81.3 to 118.7. poolSize must not be 0, and perDrawing must not exceed it or
// the square root has no real value.
ChanceBand chanceBand(std::int64_t drawings, int perDrawing, int poolSize) {
  const double p = double(perDrawing) / double(poolSize);
  ChanceBand band;
  band.expected = double(drawings) * p;
  band.deviation = std::sqrt(double(drawings) * p * (1.0 - p));
  band.low = std::max(0.0, band.expected - 2.0 * band.deviation);
  band.high = band.expected + 2.0 * band.deviation;
  return band;
}

// The complement computes the upper tail directly; 1 - cdf would lose its digits when the tail is
// tiny. A statistic of 0 means a perfect fit, hence 1.
double chiSquareUpperTail(double x, int degreesOfFreedom) {
  if (degreesOfFreedom <= 0) return 1.0;
  if (!(x > 0)) return 1.0;
  const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
  return boost::math::cdf(boost::math::complement(distribution, x));
}

// counts needs an entry for every number, zeros included, since a number never drawn adds a full E
// to the sum. For 5 of 39 the factor is 38 / 34 = 1.118. A game that draws its whole pool would
// divide by zero and returns 0 instead.
double correctedChiSquare(std::span<const std::int64_t> counts, std::int64_t drawings, int perDrawing,
                          int poolSize) {
  const double expected = double(drawings) * perDrawing / poolSize;
  if (expected <= 0 || perDrawing >= poolSize) return 0;
  double sum = 0;
  for (const std::int64_t observed : counts) {
    const double d = double(observed) - expected;
    sum += d * d / expected;
  }
  return double(poolSize - 1) / double(poolSize - perDrawing) * sum;
}

// Example: 0.0496 first becomes "0.050", which no longer lies below 0.05, so the loop adds a
// decimal and gives "0.0496".
std::string pValueText(double p) {
  if (!(p >= 0.001)) return "< 0.001";
  if (p > 1) p = 1;
  // Two significant figures: two decimals from 0.1, three from 0.01, four below.
  int decimals = p >= 0.1 ? 2 : (p >= 0.01 ? 3 : 4);
  std::string text = fixedText(p, decimals);
  // 0.0995 rounds up to 0.100: still two figures, so one decimal fewer.
  if ((decimals == 3 && std::stod(text) >= 0.1) || (decimals == 4 && std::stod(text) >= 0.01))
    text = fixedText(p, --decimals);
  // Rounding must not carry the text across a line a reader compares with.
  for (const double line : {kSignificanceLevel, 0.05}) {
    while ((p < line) != (std::stod(text) < line) && decimals < 9) text = fixedText(p, ++decimals);
    // Nine decimals were not enough to show the side, so a p just under the line is written as "<
    // 0.01" or "< 0.05".
    if ((p < line) != (std::stod(text) < line))
      return p < line ? "< " + fixedText(line, 2) : fixedText(line, 2);
  }
  return text;
}

std::string pPhrase(double p) {
  const std::string text = pValueText(p);
  return text.front() == '<' ? "p " + text : "p = " + text;
}

// Example: n = 10, p = 0.5, count 8 lies 3 from the expected 5, so the result is P(X >= 8) + P(X
// <= 2) = 0.0547 + 0.0547 = 0.109. The 1e-9 terms keep a rounding error from pushing a whole bound
// to the next integer. A bound outside 0 to n adds nothing.
double binomialTwoSided(std::int64_t n, double p, std::int64_t count) {
  if (n <= 0 || p <= 0 || p >= 1) return 1.0;
  const double expected = double(n) * p;
  const double distance = std::fabs(double(count) - expected);
  if (distance < 1e-9) return 1.0;
  const boost::math::binomial_distribution<double> binomial(double(n), p);
  double chance = 0;
  // P(X >= E + d) + P(X <= E - d), over whole counts.
  const double upper = std::ceil(expected + distance - 1e-9);
  if (upper <= double(n))
    chance += upper <= 0 ? 1.0 : boost::math::cdf(boost::math::complement(binomial, upper - 1));
  // The cdf includes its own argument, so lower is passed as it is, while the upper tail above
  // needs upper - 1.
  const double lower = std::floor(expected - distance + 1e-9);
  if (lower >= 0) chance += boost::math::cdf(binomial, lower);
  return std::min(1.0, chance);
}

LargestCountResult testLargestCount(const NumberGroup& group) {
  LargestCountResult result;
  if (group.drawings <= 0 || group.numbers.empty() || group.perDrawing >= group.poolSize) {
    result.sentence = "no drawings in the span";
    return result;
  }
  const ChanceBand band = chanceBand(group.drawings, group.perDrawing, group.poolSize);
  // All numbers share one deviation, so the plain distance ranks them as the standardised one
  // would. On a tie the first number stays.
  const NumberFrequency* farthest = &group.numbers.front();
  for (const NumberFrequency& t : group.numbers)
    if (std::fabs(double(t.count) - band.expected) > std::fabs(double(farthest->count) - band.expected))
      farthest = &t;
  result.tested = true;
  result.number = farthest->number;
  result.count = farthest->count;
  result.expected = band.expected;
  result.deviations = band.deviation > 0 ? (double(farthest->count) - band.expected) / band.deviation : 0;
  result.aloneChance = binomialTwoSided(group.drawings, group.drawChance(), farthest->count);
  // Example: 0.004 alone among 39 numbers becomes 0.156 for the group, which is no longer
  // unlikely.
  result.groupChance = std::min(1.0, result.aloneChance * double(group.numbers.size()));
  result.verdict =
      result.groupChance < kSignificanceLevel ? Verdict::UnlikelyForFair : Verdict::ConsistentWithFair;
  char deviations[32];
  std::snprintf(deviations, sizeof deviations, "%+.1f", result.deviations);
  const std::string many = countText(std::int64_t(group.numbers.size()));
  result.sentence = "the number farthest from its expected count, " + group.label(result.number) +
                    " (drawn " + countText(result.count) + (result.count == 1 ? " time" : " times") +
                    ", expected " + fixedText(result.expected, 1) + ", " + deviations + " SD), is " +
                    (result.verdict == Verdict::UnlikelyForFair ? "unlikely" : "consistent with chance") +
                    " among " + many + " numbers: " + pPhrase(result.groupChance) + " for the group (" +
                    pPhrase(result.aloneChance) + " for one number alone)";
  return result;
}

// The wording spells out 0.01 and 1 in 100, so it must be changed together with
// kSignificanceLevel.
std::string cautionText(const DrawingSpan& span, int groupsTested) {
  std::string text;
  if (span.kind != SpanKind::WholeHistory)
    text =
        "This span was chosen after looking; trying spans until one looks unfair finds p < 0.01 in far "
        "more than 1 fair history in 100. The whole history is the fair test.";
  if (groupsTested > 1) {
    if (!text.empty()) text += ' ';
    // The chance that at least one of several independent tests falls below the level: five tests
    // give 1 - 0.99^5 = 0.049, printed as 5%.
    const double anyChance = 1.0 - std::pow(1.0 - kSignificanceLevel, groupsTested);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.0f", anyChance * 100.0);
    text += std::to_string(groupsTested) +
            " tests are read at once: one of them below 0.01 by chance alone "
            "happens in about " +
            percent + "% of fair histories.";
  }
  return text;
}

FairnessResult testFairness(const NumberGroup& group) {
  FairnessResult result;
  const int k = group.perDrawing, n = group.poolSize;
  // The band and the count outside it are set before the early return, so a caller can show them
  // even when there are too few drawings.
  result.band = chanceBand(group.drawings, k, n);
  for (const NumberFrequency& t : group.numbers)
    if (!result.band.contains(t.count)) ++result.outsideBand;
  // One less than the pool, because the counts must add up to drawings times k and the last one is
  // therefore fixed.
  result.degreesOfFreedom = n - 1;
  // Solves n k / N >= 5 for the drawings: 6 of 39 gives 32.5, rounded up to 33. k must be above 0.
  result.drawingsNeeded = std::int64_t(std::ceil(kMinimumExpectedCount * n / k));

  if (group.drawings < result.drawingsNeeded) {
    result.verdict = Verdict::TooFewDrawings;
    result.sentence = "too few drawings to tell: a fair test needs at least " +
                      countText(result.drawingsNeeded) + " drawings here, " + countText(group.drawings) +
                      " are in the span";
    return result;
  }
  std::vector<std::int64_t> counts;
  counts.reserve(group.numbers.size());
  for (const NumberFrequency& t : group.numbers) counts.push_back(t.count);
  result.statistic = correctedChiSquare(counts, group.drawings, k, n);
  // At least 1, since a factor of 0 would make every p-value 0 and every verdict unlikely.
  result.familySize = std::max(1, group.familySize);
  result.pValue =
      std::min(1.0, chiSquareUpperTail(result.statistic, result.degreesOfFreedom) * result.familySize);
  result.verdict =
      result.pValue < kSignificanceLevel ? Verdict::UnlikelyForFair : Verdict::ConsistentWithFair;
  result.sentence = (result.verdict == Verdict::UnlikelyForFair ? "unlikely for a fair drawing, "
                                                                : "consistent with a fair drawing, ") +
                    pPhrase(result.pValue);
  if (result.familySize > 1)
    result.sentence += " (corrected for " + std::to_string(result.familySize) + " tests of pairs)";
  return result;
}

}  // namespace quinova
