/*
 * Works out how a fair drawing spreads over the values of a pattern, as vectors indexed by the
 * value. The functions keep no state. The lotto ones count favourable k-sets and divide by
 * choose(N, k), leaning on choose() returning 0 for impossible cases; the digit ones convolve, use
 * the binomial or run through the straights.
 */
#include "analysis/pattern_distributions.h"

#include <algorithm>
#include <array>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>

namespace quinova {

double choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0.0;
  return boost::math::binomial_coefficient<double>(unsigned(n), unsigned(k));
}

std::vector<double> hypergeometricChances(int population, int successes, int draws) {
  std::vector<double> chances(std::size_t(std::max(draws, 0)) + 1, 0.0);
  const double all = choose(population, draws);
  if (all <= 0) return chances;
  // With 10 numbers, 5 of them odd, and 2 drawn, one odd has chance 5 * 5 / 45 = 0.556. Where i
  // exceeds the successes, choose() gives 0.
  for (int i = 0; i <= draws; ++i)
    chances[std::size_t(i)] = choose(successes, i) * choose(population - successes, draws - i) / all;
  return chances;
}

std::vector<double> halfBinomialChances(int trials) {
  std::vector<double> chances(std::size_t(std::max(trials, 0)) + 1, 0.0);
  const double all = std::ldexp(1.0, trials);
  for (int i = 0; i <= trials; ++i) chances[std::size_t(i)] = choose(trials, i) / all;
  return chances;
}

std::vector<double> lottoSumChances(int low, int poolSize, int k) {
  if (k <= 0 || k > poolSize || low < 0) return {1.0};
  const int high = low + poolSize - 1;
  int top = 0;
  for (int j = 0; j < k; ++j) top += high - j;
  // ways[j][s]: the j-sets of the numbers seen so far with sum s.
  std::vector<std::vector<double>> ways(std::size_t(k) + 1, std::vector<double>(std::size_t(top) + 1, 0.0));
  ways[0][0] = 1.0;
  // The j loop runs downwards so that ways[j - 1] does not yet contain v; upwards, v could enter a
  // set twice. For two of 1, 2, 3 the sums 3, 4 and 5 get one set each, so 1/3.
  for (int v = low; v <= high; ++v)
    for (int j = std::min(k, v - low + 1); j >= 1; --j) {
      const std::vector<double>& from = ways[std::size_t(j - 1)];
      std::vector<double>& to = ways[std::size_t(j)];
      for (int s = top - v; s >= 0; --s)
        if (from[std::size_t(s)] != 0) to[std::size_t(s + v)] += from[std::size_t(s)];
    }
  std::vector<double> chances = ways[std::size_t(k)];
  const double all = choose(poolSize, k);
  for (double& c : chances) c /= all;
  return chances;
}

std::vector<double> consecutivePairChances(int poolSize, int k) {
  std::vector<double> chances(std::size_t(std::max(k, 1)), 0.0);
  const double all = choose(poolSize, k);
  if (k <= 0 || all <= 0) return chances;
  // For 2 of 5, one run gives C(1, 0) * C(4, 1) = 4 of 10 sets with one pair, and two runs give 6
  // of 10 with none.
  for (int runs = 1; runs <= k; ++runs)
    chances[std::size_t(k - runs)] = choose(k - 1, runs - 1) * choose(poolSize - k + 1, runs) / all;
  return chances;
}

std::vector<double> digitSumChances(int digits) {
  std::vector<double> chances{1.0};
  for (int d = 0; d < digits; ++d) {
    std::vector<double> next(chances.size() + 9, 0.0);
    for (std::size_t s = 0; s < chances.size(); ++s)
      for (int digit = 0; digit <= 9; ++digit) next[s + std::size_t(digit)] += chances[s] / 10.0;
    chances.swap(next);
  }
  return chances;
}

int boxGroupCount(int digits) {
  return digits >= 4 ? 5 : 3;
}

std::string boxGroupName(int digits, int group) {
  if (digits >= 4) {
    static const char* const names[] = {"single (24-way)", "double (12-way)", "double double (6-way)",
                                        "triple (4-way)", "quad"};
    return names[std::clamp(group, 0, 4)];
  }
  static const char* const names[] = {"single (6-way)", "double (3-way)", "triple"};
  return names[std::clamp(group, 0, 2)];
}

int boxGroupOf(const int* digits, int count) {
  std::array<int, 10> times{};
  int most = 0, doubles = 0;
  for (int i = 0; i < count; ++i) {
    const int n = ++times[std::size_t(digits[i] % 10)];
    most = std::max(most, n);
    // Counts a digit on its second appearance, even if a third follows; that does not matter, as
    // doubles is read just when most is 2. The digits 1, 1, 2, 2 count two and land in group 2.
    if (n == 2) ++doubles;
  }
  if (count >= 4) {
    if (most == 1) return 0;
    if (most == 2) return doubles == 1 ? 1 : 2;
    return most == 3 ? 3 : 4;
  }
  return most - 1;
}

// Lists the straights outright: three digits give 0.72, 0.27 and 0.01. `value` has eight places,
// so `digits` may not exceed 8.
std::vector<double> boxGroupChances(int digits) {
  std::vector<double> chances(std::size_t(boxGroupCount(digits)), 0.0);
  int straights = 1;
  for (int d = 0; d < digits; ++d) straights *= 10;
  std::array<int, 8> value{};
  for (int s = 0; s < straights; ++s) {
    int rest = s;
    for (int d = 0; d < digits; ++d, rest /= 10) value[std::size_t(d)] = rest % 10;
    chances[std::size_t(boxGroupOf(value.data(), digits))] += 1.0 / straights;
  }
  return chances;
}

}  // namespace quinova
