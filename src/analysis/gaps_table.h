#pragma once
// The gaps of a group's numbers with their honest context: how long a fair
// drawing leaves a number away, and how likely the present gap is.
//
// A number is drawn with chance p = k / N in each drawing, independently of
// the drawings before, so the chance that it stays away for at least g
// drawings in a row is (1 - p)^g, and the drawings missed between two of its
// appearances average (1 - p) / p = (N - k) / k.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/frequency_tally.h"

namespace quinova {

// One number's long gap says little when N numbers are looked at together:
// the group's figure is the chance that the longest current gap among all N
// is at least as long. It is exact: reading the drawings backwards from the
// newest, the count m of distinct numbers seen so far is a Markov chain that
// grows by j with the hypergeometric chance C(N - m, j) C(m, k - j) / C(N, k);
// the longest current gap is at least g exactly when m < N after g drawings.

// The chance that a number stays away at least `gap` drawings by chance alone.
double gapChance(int perDrawing, int poolSize, std::int64_t gap);
// The drawings a fair drawing leaves a number away, on average.
double expectedGap(int perDrawing, int poolSize);

struct GapRow {
  int number = 0;
  std::string label;
  std::int64_t count = 0;
  Date lastDate = kZeroDate;
  std::int64_t currentGap = 0;
  double expectedGap = 0;
  double chance = 1;  // of a gap at least currentGap
  // Of the longest current gap among all N numbers being at least currentGap.
  double groupChance = 1;
  std::int64_t longestGap = 0;
};

// chances[g] = the chance that the longest current gap among N numbers, k
// drawn at a time, is at least g, for g = 0 .. maxGap.
std::vector<double> longestGapChances(int perDrawing, int poolSize, std::int64_t maxGap);

struct LongestGap {
  std::int64_t gap = 0;      // 0: nothing to say (no drawings)
  std::vector<int> numbers;  // every number with that gap
  double aloneChance = 1;
  double groupChance = 1;
  // "the longest current gap, 112 drawings for 17, is what a fair drawing
  // gives in 38% of histories (17 alone: 0.3%, but 39 numbers are looked at
  // together)"
  std::string sentence;
};

LongestGap longestCurrentGap(const NumberGroup& group);

// One row per number of the group, in number order.
std::vector<GapRow> gapRows(const NumberGroup& group);

// A chance as the tables show it: "37%", "1.2%", "0.004%", "< 0.0001%".
std::string chanceText(double chance);

}  // namespace quinova
