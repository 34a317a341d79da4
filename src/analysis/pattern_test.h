#pragma once
// Whether each pattern of a span looks like a fair drawing: a chi-square
// goodness-of-fit over its cells, neighbouring cells pooled until each
// expects at least 5; and the pairs' most and least frequent, with the
// chance for the whole group of pairs (Bonferroni over C(N, 2) pairs).

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/fairness_test.h"
#include "analysis/pattern_tally.h"

namespace quinova {

struct PatternTest {
  Verdict verdict = Verdict::TooFewDrawings;
  double statistic = 0;
  int degreesOfFreedom = 0;
  double pValue = 1;
  int pooledCells = 0;
  // "consistent with a fair drawing, p = 0.41 (9 cells)"
  std::string sentence;
};

// Neighbouring cells pooled from the first until each expects at least
// `minimum`; a short remainder joins the last pooled cell. Each entry is
// {observed, expected}.
std::vector<std::pair<double, double>> pooledCells(const PatternTally& pattern,
                                                   double minimum = kMinimumExpectedCount);

PatternTest testPattern(const PatternTally& pattern);

struct PairRow {
  int first = 0;
  int second = 0;
  std::int64_t count = 0;
};

struct PairSummary {
  double expected = 0;
  double deviation = 0;  // binomial SD of one pair's count
  int pairs = 0;
  std::vector<PairRow> most;              // most frequent first
  std::vector<PairRow> least;             // least frequent first
  double mostAlone = 1, mostGroup = 1;    // of a pair at least as frequent as most[0]
  double leastAlone = 1, leastGroup = 1;  // of a pair at most as frequent as least[0]
  // Both ends read at once: twice the smaller group chance, at most 1.
  double pValue = 1;
  Verdict verdict = Verdict::TooFewDrawings;
  // "consistent with a fair drawing, p = 0.64 for the 1,326 pairs together"
  std::string verdictText;
  // The verdict with the most and least frequent pairs and their chances.
  std::string sentence;
};

// `listed` pairs at each end.
PairSummary summarisePairs(const PairTally& pairs, int listed = 10);

// How many tests the patterns page reads at once, and the line that says so.
int patternTestCount(const PatternTallies& tallies);

}  // namespace quinova
