/*
 * Writes a month of generated drawings for the game under test before each test, then reads the
 * store or one of its copies back as sorted rows. A test changes the history through store_ and
 * compares stored() or copyAt() with what it expects from rows_. Both readers record a test
 * failure when the read fails and then return an empty list, so the test goes on without touching
 * a missing value.
 */
#pragma once
// A game's history of synthetic drawings in a temporary folder, for the tests
// of browsing and changing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/synthetic_history.h"
#include "store/history_editing.h"
#include "support/game_params.h"
#include "support/temp_folder.h"

namespace quinova::testing {

inline std::vector<DrawRecord> syntheticRows(const GameProfile& profile, Date from, Date to,
                                             std::uint64_t seed = 7) {
  std::vector<DrawRecord> rows;
  generateSyntheticDrawings(profile, from, to, seed, 0, [&](const DrawRecord& r) { rows.push_back(r); });
  return rows;
}

// Takes a copy, so the caller's order is kept. The key runs on from date and instance to the
// numbers, so two drawings of one day still get a fixed order.
inline std::vector<DrawRecord> sorted(std::vector<DrawRecord> rows) {
  std::sort(rows.begin(), rows.end(), [](const DrawRecord& a, const DrawRecord& b) {
    return std::tie(a.gameDate, a.instance, a.balls, a.zentaraBall) <
           std::tie(b.gameDate, b.instance, b.balls, b.zentaraBall);
  });
  return rows;
}

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EditingTest : public GameTest {
 protected:
  void SetUp() override {
    rows_ = syntheticRows(profile(), makeDate(2024, 1, 1), makeDate(2024, 1, 31));
    writeHistory(profile(), folder_.path(), rows_);
  }

  // Every stored drawing, in a fixed order for comparing.
  std::vector<DrawRecord> stored() const {
    auto rows = listDrawings(store_, {});
    EXPECT_TRUE(rows.ok()) << rows.status().message;
    return rows.ok() ? sorted(rows.value()) : std::vector<DrawRecord>{};
  }
  std::vector<DrawRecord> copyAt(const std::filesystem::path& file) const {
    auto rows = readHistoryCopy(store_, file);
    EXPECT_TRUE(rows.ok()) << rows.status().message;
    return rows.ok() ? sorted(rows.value()) : std::vector<DrawRecord>{};
  }

  // Must stay above store_: members are built in order of declaration, and store_ takes its path
  // from here. On the way out the store goes first, while the folder still exists.
  TempFolder folder_;
  HistoryStore store_{profile(), folder_.path()};
  std::vector<DrawRecord> rows_;  // as written, oldest first
};

}  // namespace quinova::testing
