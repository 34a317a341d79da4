#pragma once
// Engine tests that run once per program: a fixture over the program's
// profile, test names after the programs, and a goodness-of-fit figure for
// the draws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/game_profile.h"

namespace quinova::testing {

class GameTest : public ::testing::TestWithParam<GameId> {
 protected:
  const GameProfile& profile() const { return profileFor(GetParam()); }
};

// The digit programs: tetravix draws four digits, ternavix three.
class DigitGameTest : public GameTest {
 protected:
  bool four() const { return GetParam() == GameId::Tetravix; }
};

inline std::string gameName(const ::testing::TestParamInfo<GameId>& info) {
  return profileFor(info.param).programName;
}

// Chi-square of the counts from index `first` on against a uniform spread.
inline double chiSquare(const std::vector<std::int64_t>& counts, std::size_t first = 0) {
  const std::int64_t total =
      std::accumulate(counts.begin() + static_cast<long>(first), counts.end(), std::int64_t{0});
  const double expected = double(total) / double(counts.size() - first);
  double chi = 0;
  for (std::size_t i = first; i < counts.size(); ++i)
    chi += (double(counts[i]) - expected) * (double(counts[i]) - expected) / expected;
  return chi;
}

// Far beyond the 99.99% point of chi-square with df degrees of freedom.
inline double generousBound(std::size_t df) {
  return double(df) + 8.0 * std::sqrt(2.0 * double(df)) + 20.0;
}

}  // namespace quinova::testing
