/*
 * Judges the tallies against a fair drawing and words the result. A pattern's cells are pooled,
 * then go through a chi-square test to a p-value, a verdict and a sentence. Pairs are ranked from
 * both ends instead, and the extreme counts are measured against a binomial distribution,
 * corrected for the number of pairs. Where there is too little to test, the verdict keeps its
 * initial TooFewDrawings and only the wording is filled in.
 */
#include "analysis/pattern_test.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <cstdio>

#include "core/number_format.h"

namespace quinova {

namespace {

// Only a count of 1 takes the singular; 0 reads "0 times".
std::string times(std::int64_t count) {
  return countText(count) + (count == 1 ? " time" : " times");
}

}  // namespace

// With a minimum of 5, cells expecting 2, 2, 3, 6 and 1 become two entries expecting 7 and 7: the
// first three together, then the 6 with the leftover 1.
std::vector<std::pair<double, double>> pooledCells(const PatternTally& pattern, double minimum) {
  std::vector<std::pair<double, double>> pooled;
  double observed = 0, expected = 0;
  for (const PatternCell& cell : pattern.cells) {
    observed += double(cell.observed);
    expected += pattern.expected(cell);
    if (expected >= minimum) {
      pooled.emplace_back(observed, expected);
      observed = expected = 0;
    }
  }
  // The leftover is kept even if it expects nothing but was observed, so no observation drops out.
  // If no cell reached the minimum, it becomes the single entry.
  if (expected > 0 || observed > 0) {
    if (pooled.empty()) {
      pooled.emplace_back(observed, expected);
    } else {
      pooled.back().first += observed;
      pooled.back().second += expected;
    }
  }
  return pooled;
}

PatternTest testPattern(const PatternTally& pattern) {
  PatternTest result;
  const auto pooled = pooledCells(pattern);
  result.pooledCells = int(pooled.size());
  // One entry would leave zero degrees of freedom, so at least two are needed.
  if (pooled.size() < 2 || pattern.observations <= 0) {
    result.sentence = "too few drawings to tell: the cells need at least " +
                      fixedText(kMinimumExpectedCount, 0) + " expected each, " +
                      countText(pattern.observations) + " observed";
    return result;
  }
  // With two or more entries, each one expects at least the minimum, so the division has no zero
  // below it.
  double sum = 0;
  for (const auto& [observed, expected] : pooled) {
    const double d = observed - expected;
    sum += d * d / expected;
  }
  // Numbers drawn without replacement vary less than independent ones, which makes the plain sum
  // too small for decades; other patterns keep a factor of 1.
  result.statistic = pattern.dependence * sum;
  // One degree is lost because the observed counts must add up to the number of observations.
  result.degreesOfFreedom = int(pooled.size()) - 1;
  result.pValue = chiSquareUpperTail(result.statistic, result.degreesOfFreedom);
  result.verdict =
      result.pValue < kSignificanceLevel ? Verdict::UnlikelyForFair : Verdict::ConsistentWithFair;
  result.sentence =
      std::string(result.verdict == Verdict::UnlikelyForFair ? "unlikely for a fair drawing, "
                                                             : "consistent with a fair drawing, ") +
      pPhrase(result.pValue) + " (" + std::to_string(result.pooledCells) + " cells)";
  return result;
}

PairSummary summarisePairs(const PairTally& pairs, int listed) {
  PairSummary summary;
  summary.pairs = pairs.pairCount();
  const double p = pairs.pairChance();
  summary.expected = pairs.expected();
  summary.deviation = std::sqrt(double(pairs.drawings) * p * (1 - p));
  // Also turns away a chance of 1, where every drawing holds the whole pool and no pair can stand
  // out.
  if (pairs.drawings <= 0 || summary.pairs <= 0 || p <= 0 || p >= 1) {
    summary.sentence = summary.verdictText = "no drawings in the span";
    return summary;
  }
  std::vector<PairRow> rows;
  rows.reserve(std::size_t(summary.pairs));
  for (int a = 0; a < pairs.poolSize; ++a)
    for (int b = a + 1; b < pairs.poolSize; ++b)
      rows.push_back({pairs.low + a, pairs.low + b, pairs.counts[std::size_t(a * pairs.poolSize + b)]});
  // At least one row is kept even when `listed` is 0 or negative, because front() is read from
  // both lists below.
  const std::size_t shown = std::min(rows.size(), std::size_t(std::max(listed, 1)));
  // Equal counts are ordered by the numbers themselves, so the lists come out the same on each
  // run.
  auto byMost = [](const PairRow& x, const PairRow& y) {
    return x.count != y.count ? x.count > y.count : std::tie(x.first, x.second) < std::tie(y.first, y.second);
  };
  auto byLeast = [](const PairRow& x, const PairRow& y) {
    return x.count != y.count ? x.count < y.count : std::tie(x.first, x.second) < std::tie(y.first, y.second);
  };
  std::partial_sort(rows.begin(), rows.begin() + std::ptrdiff_t(shown), rows.end(), byMost);
  summary.most.assign(rows.begin(), rows.begin() + std::ptrdiff_t(shown));
  // Reorders the same rows, so the most frequent ones must already have been copied out.
  std::partial_sort(rows.begin(), rows.begin() + std::ptrdiff_t(shown), rows.end(), byLeast);
  summary.least.assign(rows.begin(), rows.begin() + std::ptrdiff_t(shown));

  // Across the span, one given pair's count is binomial: one trial per drawing, with chance p.
  const boost::math::binomial_distribution<double> binomial(double(pairs.drawings), p);
  const PairRow& top = summary.most.front();
  const PairRow& bottom = summary.least.front();
  // The complement at c gives the chance of more than c, so "at least 12" is asked as more than
  // 11. A top count of 0 is certain and would otherwise ask about -1.
  summary.mostAlone =
      top.count <= 0 ? 1.0 : boost::math::cdf(boost::math::complement(binomial, double(top.count - 1)));
  summary.leastAlone = boost::math::cdf(binomial, double(bottom.count));
  // Some pair is bound to lead, so its own chance is multiplied by the number of pairs: 0.0002
  // among 741 pairs becomes 0.148. The product can pass 1, hence the cap.
  summary.mostGroup = std::min(1.0, summary.mostAlone * summary.pairs);
  summary.leastGroup = std::min(1.0, summary.leastAlone * summary.pairs);
  // Two ends read at once: the smaller group chance counts twice.
  summary.pValue = std::min(1.0, 2.0 * std::min(summary.mostGroup, summary.leastGroup));
  summary.verdict =
      summary.pValue < kSignificanceLevel ? Verdict::UnlikelyForFair : Verdict::ConsistentWithFair;
  const std::string many = countText(summary.pairs);
  summary.verdictText =
      std::string(summary.verdict == Verdict::UnlikelyForFair ? "unlikely for a fair drawing, "
                                                              : "consistent with a fair drawing, ") +
      pPhrase(summary.pValue) + " for the " + many + " pairs together";
  // Quotes the chance for the group and for one pair alone, because the second looks far more
  // striking than the verdict allows.
  summary.sentence = summary.verdictText + ": the most frequent pair, " + std::to_string(top.first) +
                     " and " + std::to_string(top.second) + ", was drawn together " + times(top.count) +
                     " (expected " + fixedText(summary.expected, 1) + "), " + pPhrase(summary.mostGroup) +
                     " for the " + many + " pairs together (" + pPhrase(summary.mostAlone) +
                     " for one pair alone); the least frequent, " + std::to_string(bottom.first) + " and " +
                     std::to_string(bottom.second) + ", " + times(bottom.count) + ", " +
                     pPhrase(summary.leastGroup) + " for the group";
  return summary;
}

// All the pairs count as one test: finish() gives a lotto game six patterns, so 7 in total, and a
// digit game 4.
int patternTestCount(const PatternTallies& tallies) {
  return int(tallies.patterns.size()) + (tallies.hasPairs ? 1 : 0);
}

}  // namespace quinova
