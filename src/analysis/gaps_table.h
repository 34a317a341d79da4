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
  std::int64_t longestGap = 0;
};

// One row per number of the group, in number order.
std::vector<GapRow> gapRows(const NumberGroup& group);

// A chance as the tables show it: "37%", "1.2%", "0.004%", "< 0.0001%".
std::string chanceText(double chance);

}  // namespace quinova
