// Export then import gives back the same history, for every game, also when
// the file comes newest first.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "exchange/history_exchange.h"
#include "exchange_fixtures.h"
#include "store/sample_history_file.h"
#include "support/game_params.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

namespace fs = std::filesystem;
using testing::fixtureToday;
using testing::storedRows;
using testing::TempFolder;

// Exports a history, turns the file newest first, imports it into an empty store and expects the
// same rows and the same export again. The helpers here read a file into lines and run the import
// steps in order, and the main test is repeated for five games. Two further tests cover the export
// alone: its date range with leading zeros, and a target that cannot be written.
std::vector<std::string> fileLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Stops at the first step that fails and returns its status. An unreadable or empty file is turned
// into an Io failure before detectLayout sees an empty list. The plan belongs to the caller, who
// can still read its report afterwards.
StoreStatus importFile(HistoryStore& store, const fs::path& file, ImportPlan& plan) {
  std::string error;
  const auto first = readFirstRecords(file, 61, error);
  if (first.empty()) return StoreStatus::failure(StoreErrorKind::Io, error);
  StoreStatus status = planImport(store, file, detectLayout(store.profile(), first), fixtureToday(), plan);
  if (status) status = writeImport(store, plan);
  return status;
}

class RoundTrip : public testing::GameTest {};

// Comparing the rows alone could miss a change in the file format, so the second export is also
// compared with the first, line by line.
TEST_P(RoundTrip, ExportThenImportGivesBackTheSameHistory) {
  const GameProfile& profile = this->profile();
  TempFolder from, to;
  std::int64_t count = 0;
  ASSERT_TRUE(
      writeSyntheticHistory(profile, from.path(), makeDate(2023, 1, 1), makeDate(2024, 12, 31), 11, 0, &count)
          .ok());
  HistoryStore source(profile, from.path());
  const fs::path exported = from.path() / "history.csv";
  std::int64_t written = 0;
  ASSERT_TRUE(exportHistory(source, exported, std::nullopt, std::nullopt, &written).ok());
  EXPECT_EQ(written, count);

  // Newest first, as many sites publish: the import stores them in date order.
  std::vector<std::string> lines = fileLines(exported);
  // Starts at the second line so that the header stays on top.
  std::reverse(lines.begin() + 1, lines.end());
  const fs::path reversed = from.path() / "newest-first.csv";
  {
    std::ofstream out(reversed);
    // The CRLF ends make the import cope with a different line end than the export compared below.
    for (const std::string& line : lines) out << line << "\r\n";
  }
  HistoryStore target(profile, to.path());
  ImportPlan plan;
  const StoreStatus status = importFile(target, reversed, plan);
  ASSERT_TRUE(status.ok()) << status.message;
  EXPECT_EQ(plan.report().toAdd, count);
  EXPECT_EQ(plan.report().refusedRows(), 0) << reportText(plan.report(), true);
  EXPECT_EQ(storedRows(target), storedRows(source));

  const fs::path again = to.path() / "again.csv";
  ASSERT_TRUE(exportHistory(target, again, std::nullopt, std::nullopt).ok());
  EXPECT_EQ(fileLines(again), fileLines(exported));

  // The same file once more: everything is already there, nothing changes.
  ImportPlan second;
  // This time the file is in its original order, and the write must succeed even though the plan
  // adds nothing.
  ASSERT_TRUE(importFile(target, exported, second).ok());
  EXPECT_EQ(second.report().toAdd, 0);
  EXPECT_EQ(second.report().alreadyThere, count);
  EXPECT_EQ(storedRows(target), storedRows(source));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RoundTrip,
                         ::testing::Values(GameId::Zentarix, GameId::Hexavix, GameId::Pentavix,
                                           GameId::Ternavix, GameId::Tetravix),
                         testing::gameName);

TEST(Export, DateRangeAndDigitGamesKeepTheirLeadingZeros) {
  const GameProfile& profile = profileFor(GameId::Ternavix);
  TempFolder folder;
  // Given out of order on purpose: the export must sort by date and put midday before evening, so
  // 912 comes ahead of 040 on March 1.
  testing::writeHistory(profile, folder.path(),
                        {testing::digitRow(makeDate(2024, 3, 2), {0, 0, 7}, true),
                         testing::digitRow(makeDate(2024, 3, 1), {0, 4, 0}, true),
                         testing::digitRow(makeDate(2024, 3, 1), {9, 1, 2}, false),
                         testing::digitRow(makeDate(2024, 3, 4), {1, 2, 3}, false)});
  HistoryStore store(profile, folder.path());
  const fs::path file = folder.path() / "out.csv";
  // Both limits are inclusive. March 1 and March 2 are exported, and March 4 is left out.
  ASSERT_TRUE(exportHistory(store, file, makeDate(2024, 3, 1), makeDate(2024, 3, 2)).ok());
  EXPECT_EQ(fileLines(file), (std::vector<std::string>{"Date,Drawing,Number", "2024-03-01,Midday,912",
                                                       "2024-03-01,Evening,040", "2024-03-02,Evening,007"}));
}

TEST(Export, ANotWritablePlaceIsAnErrorNamingTheFile) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  TempFolder folder;
  // One stored drawing rules out an empty history as the cause of the failure.
  testing::writeHistory(profile, folder.path(), {testing::lottoRow(makeDate(2024, 3, 1), {1, 2, 3, 4, 5})});
  HistoryStore store(profile, folder.path());
  // The parent folder does not exist, and the export must fail instead of creating it.
  const fs::path file = folder.path() / "no-such-folder" / "out.csv";
  const StoreStatus status = exportHistory(store, file, std::nullopt, std::nullopt);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message.find(file.string()), std::string::npos) << status.message;
}

}  // namespace
}  // namespace quinova
