/*
 * Puts a number's current gap beside what chance alone gives. gapRows() builds the table and
 * longestCurrentGap() the sentence; both take the single-number chance from gapChance() and the
 * whole group's from longestGapChances(), which follows how many distinct numbers successive
 * drawings have brought. They read groups whose gaps the tally has already filled in.
 */
#include "analysis/gaps_table.h"

#include <algorithm>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>
#include <cstdio>

namespace quinova {

// With 1 drawn of 10, a gap of at least 3 has chance 0.9^3 = 0.729; a gap of at least 0 is
// certain.
double gapChance(int perDrawing, int poolSize, std::int64_t gap) {
  if (gap <= 0) return 1.0;
  return std::pow(1.0 - double(perDrawing) / double(poolSize), double(gap));
}

double expectedGap(int perDrawing, int poolSize) {
  return double(poolSize - perDrawing) / double(perDrawing);
}

std::vector<double> longestGapChances(int perDrawing, int poolSize, std::int64_t maxGap) {
  const int n = poolSize, k = perDrawing;
  std::vector<double> chances(std::size_t(std::max<std::int64_t>(maxGap, 0)) + 1, 0.0);
  chances[0] = 1.0;
  if (k <= 0 || k >= n || maxGap <= 0) return chances;
  // step[m * (k + 1) + j]: the chance that a drawing brings j numbers not
  // among the m seen so far.
  using boost::math::binomial_coefficient;
  const double all = binomial_coefficient<double>(unsigned(n), unsigned(k));
  std::vector<double> step(std::size_t(n + 1) * std::size_t(k + 1), 0.0);
  // A drawing can bring j new numbers only if that many are unseen and the other k - j fit among
  // the m seen; other cells stay 0. For N = 10, k = 1, m = 3, one new number has chance 7/10 and
  // none 3/10.
  for (int m = 0; m <= n; ++m)
    for (int j = 0; j <= k; ++j)
      if (j <= n - m && k - j <= m)
        step[std::size_t(m * (k + 1) + j)] = binomial_coefficient<double>(unsigned(n - m), unsigned(j)) *
                                             binomial_coefficient<double>(unsigned(m), unsigned(k - j)) / all;
  std::vector<double> seen(std::size_t(n) + 1, 0.0), next(seen.size());
  seen[0] = 1.0;
  int lowest = 0;  // below it every state has chance 0
  // After round g, seen[m] is the chance that g drawings held m distinct numbers. For N = 3, k =
  // 1, round 3 leaves 2/9 at m = 3, so some number has a gap of at least 3 with chance 7/9.
  for (std::int64_t g = 1; g <= maxGap; ++g) {
    std::fill(next.begin(), next.end(), 0.0);
    for (int m = lowest; m <= n; ++m) {
      const double at = seen[std::size_t(m)];
      if (at == 0) continue;
      for (int j = 0; j <= k && m + j <= n; ++j)
        next[std::size_t(m + j)] += at * step[std::size_t(m * (k + 1) + j)];
    }
    seen.swap(next);
    while (lowest < n && seen[std::size_t(lowest)] == 0) ++lowest;
    // Summed over the states short of N, not as 1 - P(N): small chances keep their digits.
    double shortOfAll = 0;
    for (int m = lowest; m < n; ++m) shortOfAll += seen[std::size_t(m)];
    chances[std::size_t(g)] = std::min(1.0, shortOfAll);
    if (shortOfAll < 1e-300) break;  // the rest stay 0
  }
  return chances;
}

std::vector<GapRow> gapRows(const NumberGroup& group) {
  std::vector<GapRow> rows;
  rows.reserve(group.numbers.size());
  const double expected = expectedGap(group.perDrawing, group.poolSize);
  std::int64_t longest = 0;
  for (const NumberFrequency& t : group.numbers) longest = std::max(longest, t.currentGap);
  // One table up to the longest gap serves the whole group, so the costly chain runs once and the
  // rows below just look up their own gap.
  const std::vector<double> groupChances = longestGapChances(group.perDrawing, group.poolSize, longest);
  for (const NumberFrequency& t : group.numbers) {
    GapRow row;
    row.number = t.number;
    row.label = group.label(t.number);
    row.count = t.count;
    row.lastDate = t.lastDate;
    row.currentGap = t.currentGap;
    row.expectedGap = expected;
    row.chance = gapChance(group.perDrawing, group.poolSize, t.currentGap);
    row.groupChance = groupChances[std::size_t(std::max<std::int64_t>(t.currentGap, 0))];
    row.longestGap = t.longestGap;
    rows.push_back(std::move(row));
  }
  return rows;
}

LongestGap longestCurrentGap(const NumberGroup& group) {
  LongestGap result;
  if (group.drawings <= 0) return result;
  for (const NumberFrequency& t : group.numbers) {
    // A longer gap drops the numbers gathered so far, an equal one joins them. Numbers at gap 0
    // gather too, and are cleared below when nothing is longer.
    if (t.currentGap > result.gap) result.numbers.clear();
    if (t.currentGap >= result.gap) {
      result.gap = t.currentGap;
      result.numbers.push_back(t.number);
    }
  }
  if (result.gap <= 0) {
    result.numbers.clear();
    return result;
  }
  result.aloneChance = gapChance(group.perDrawing, group.poolSize, result.gap);
  // The last entry is the one for result.gap itself.
  result.groupChance = longestGapChances(group.perDrawing, group.poolSize, result.gap).back();
  std::string who;
  const std::size_t many = result.numbers.size();
  if (many > 3) {
    who = std::to_string(many) + " numbers";
  } else {
    for (std::size_t i = 0; i < many; ++i) {
      if (i > 0) who += i + 1 == many ? " and " : ", ";
      who += group.label(result.numbers[i]);
    }
  }
  const std::string drawings = std::to_string(result.gap) + (result.gap == 1 ? " drawing" : " drawings");
  result.sentence = "The longest current gap, " + drawings + " for " + who +
                    ", is what a fair drawing gives in " + chanceText(result.groupChance) + " of histories";
  if (result.groupChance < 0.01) result.sentence += ": unlikely for a fair drawing";
  result.sentence +=
      " (" + (many == 1 ? group.label(result.numbers[0]) + " alone" : std::string("one number alone")) +
      ": " + chanceText(result.aloneChance) + ", but " + std::to_string(group.numbers.size()) +
      " numbers are looked at together).";
  return result;
}

std::string chanceText(double chance) {
  const double percent = chance * 100.0;
  // This floor also keeps %.2g from switching to exponent form, which it does for smaller values.
  // A chance of 0.374 gives "37%", 0.012 gives "1.2%".
  if (percent < 0.0001) return "< 0.0001%";
  char buffer[32];
  if (percent >= 10)
    std::snprintf(buffer, sizeof buffer, "%.0f%%", percent);
  else
    std::snprintf(buffer, sizeof buffer, "%.2g%%", percent);
  return buffer;
}

}  // namespace quinova
