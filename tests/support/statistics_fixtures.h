#pragma once
// The statistics the engine tests start from: a list of drawings loaded as
// the windows load a history, on the fixtures' fixed today.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/drawing_cursor.h"
#include "core/random_source.h"
#include "digit/digit_statistics.h"
#include "lotto/lotto_statistics.h"
#include "support/temp_folder.h"

namespace quinova::testing {

// The day the engine fixtures take as today.
inline const Date kFixtureToday = makeDate(2026, 12, 15);

inline const GameProfile& tetra() {
  return profileFor(GameId::Tetravix);
}
inline const GameProfile& terna() {
  return profileFor(GameId::Ternavix);
}

// A refused load fails the calling test; the statistics are returned as
// they stand.
inline DigitStatistics loadDigitRows(const GameProfile& p, std::vector<DrawRecord> rows,
                                     std::uint64_t seed = 1) {
  VectorCursor cursor(std::move(rows));
  RandomSource random(seed);
  DigitStatistics stats = emptyDigitStatistics(p);
  EXPECT_TRUE(LoadDigitHistory(stats, cursor, p, kFixtureToday, random).ok());
  return stats;
}

inline LottoStatistics loadLottoRows(const GameProfile& p, std::vector<DrawRecord> rows,
                                     std::uint64_t seed = 1) {
  VectorCursor cursor(std::move(rows));
  RandomSource random(seed);
  LottoStatistics stats = emptyLottoStatistics(p);
  EXPECT_TRUE(LoadLottoHistory(stats, cursor, p, kFixtureToday, random).ok());
  return stats;
}

}  // namespace quinova::testing
