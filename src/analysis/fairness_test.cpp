#include "analysis/fairness_test.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/number_format.h"

namespace quinova {

namespace {

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

ChanceBand chanceBand(std::int64_t drawings, int perDrawing, int poolSize) {
  const double p = double(perDrawing) / double(poolSize);
  ChanceBand band;
  band.expected = double(drawings) * p;
  band.deviation = std::sqrt(double(drawings) * p * (1.0 - p));
  band.low = std::max(0.0, band.expected - 2.0 * band.deviation);
  band.high = band.expected + 2.0 * band.deviation;
  return band;
}

double chiSquareUpperTail(double x, int degreesOfFreedom) {
  if (degreesOfFreedom <= 0) return 1.0;
  if (!(x > 0)) return 1.0;
  const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
  return boost::math::cdf(boost::math::complement(distribution, x));
}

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

std::string pValueText(double p) {
  if (p < 0.001) return "< 0.001";
  if (p < 0.1) return fixed(p, 3);
  return fixed(p, 2);
}

FairnessResult testFairness(const NumberGroup& group) {
  FairnessResult result;
  const int k = group.perDrawing, n = group.poolSize;
  result.band = chanceBand(group.drawings, k, n);
  for (const NumberFrequency& t : group.numbers)
    if (!result.band.contains(t.count)) ++result.outsideBand;
  result.degreesOfFreedom = n - 1;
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
  result.pValue = chiSquareUpperTail(result.statistic, result.degreesOfFreedom);
  result.verdict =
      result.pValue < kSignificanceLevel ? Verdict::UnlikelyForFair : Verdict::ConsistentWithFair;
  const std::string p = pValueText(result.pValue);
  const std::string pPart = p.front() == '<' ? "p " + p : "p = " + p;
  result.sentence = (result.verdict == Verdict::UnlikelyForFair ? "unlikely for a fair drawing, "
                                                                : "consistent with a fair drawing, ") +
                    pPart;
  return result;
}

}  // namespace quinova
