#pragma once
// What a fair drawing gives by chance alone, and whether the counts of a
// group look like it.
//
// Each number of a group is among the k drawn with chance p = k / N in every
// drawing, so over n drawings its count is binomial: expected n p, standard
// deviation sqrt(n p (1 - p)). The counts of one drawing are not independent
// (k distinct numbers are drawn without replacement), which makes the plain
// chi-square statistic too small by (N - k) / (N - 1); the corrected statistic
//   X² = (N - 1) / (N - k) · Σ (O - E)² / E
// follows chi-square with N - 1 degrees of freedom. For k = 1 (a digit
// position, the straight numbers, a separate extra ball) it is the plain one.

#include <cstdint>
#include <span>
#include <string>

#include "analysis/frequency_tally.h"

namespace quinova {

// The chi-square approximation holds when every number is expected at least
// this often; below it the test says there are too few drawings to tell.
inline constexpr double kMinimumExpectedCount = 5.0;
// Below this p-value the counts are called unlikely for a fair drawing. One
// in a hundred rather than one in twenty: a digit game tests four or five
// groups at once, and a looser level would cry wolf on fair histories.
inline constexpr double kSignificanceLevel = 0.01;

struct ChanceBand {
  double expected = 0;   // n k / N
  double deviation = 0;  // sqrt(n p (1 - p))
  double low = 0;        // expected - 2 deviations (not below 0)
  double high = 0;       // expected + 2 deviations

  bool contains(std::int64_t count) const { return double(count) >= low && double(count) <= high; }
};

ChanceBand chanceBand(std::int64_t drawings, int perDrawing, int poolSize);

// The probability that a chi-square variable with `degreesOfFreedom` is at
// least x (the p-value of the statistic x).
double chiSquareUpperTail(double x, int degreesOfFreedom);

// The corrected statistic above, over every number's count.
double correctedChiSquare(std::span<const std::int64_t> counts, std::int64_t drawings, int perDrawing,
                          int poolSize);

enum class Verdict { TooFewDrawings, ConsistentWithFair, UnlikelyForFair };

struct FairnessResult {
  ChanceBand band;
  Verdict verdict = Verdict::TooFewDrawings;
  double statistic = 0;
  int degreesOfFreedom = 0;
  double pValue = 1;
  // The fewest drawings for which every number is expected 5 times.
  std::int64_t drawingsNeeded = 0;
  int outsideBand = 0;  // numbers whose count lies outside the band
  // Several groups tested as one family (a digit game's position pairs):
  // the p-value is multiplied by their number (Bonferroni).
  int familySize = 1;
  // One sentence: "consistent with a fair drawing, p = 0.41",
  // "unlikely for a fair drawing, p = 0.002", or why there is no answer.
  std::string sentence;
};

FairnessResult testFairness(const NumberGroup& group);

// "0.41", "0.050", "0.0021", "< 0.001": two significant figures, and more
// where two would round across the 0.01 or 0.05 line (0.009873 reads
// "0.0099", never "0.010"), so the text always lies on the side of its verdict.
std::string pValueText(double p);
// "p = 0.41" or "p < 0.001".
std::string pPhrase(double p);

// The test for one number far from its expected count, which the whole-table
// test spreads over all N numbers and so misses: the number with the largest
// standardised count |O - E| / SD, its exact binomial two-sided chance alone,
// and the chance for the group (Bonferroni: N times that, at most 1).
struct LargestCountResult {
  bool tested = false;  // false: no drawings in the span
  int number = 0;
  std::int64_t count = 0;
  double expected = 0;
  double deviations = 0;   // (O - E) / SD, signed
  double aloneChance = 1;  // of a count at least this far from E, either side
  double groupChance = 1;  // of some number at least this far out
  Verdict verdict = Verdict::TooFewDrawings;
  // "the number farthest from its expected count, 17 (drawn 160 times,
  // expected 128.2, +3.0 SD), is that far out in 12% of fair histories,
  // p = 0.12 for the 39 numbers together"
  std::string sentence;
};

LargestCountResult testLargestCount(const NumberGroup& group);

// The chance that a binomial(n, p) count lies at least |count - n p| away
// from n p, on either side.
double binomialTwoSided(std::int64_t n, double p, std::int64_t count);

// The line shown under the verdict when the span is not the whole history
// (a span picked after looking finds "unlikely" far more often than the
// level says), and when several groups are tested at once. Empty when neither.
std::string cautionText(const DrawingSpan& span, int groupsTested);

}  // namespace quinova
