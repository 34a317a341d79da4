// What an import asks of the store: the drawings of a date span in date
// order, and whether rows appended after the last stored one keep the table
// in date order.

#include <gtest/gtest.h>

#include "store/history_store.h"
#include "store/private/store_access.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::digitRow;
using testing::TempFolder;

// Checks that the order of a span comes from date and instance, not from the order in which the
// rows were stored.
TEST(HistoryStoreReading, DrawingsOfASpanComeInDateOrderMiddayFirst) {
  const GameProfile& profile = profileFor(GameId::Tetravix);
  TempFolder folder;
  // The rows go in as the exact reverse of date order, with the evening of 2 March ahead of its
  // midday, so a walk in stored order would fail.
  testing::writeHistory(profile, folder.path(),
                        {digitRow(makeDate(2024, 3, 3), {3, 3, 3, 3}, false),
                         digitRow(makeDate(2024, 3, 2), {2, 2, 2, 2}, true),
                         digitRow(makeDate(2024, 3, 2), {1, 1, 1, 1}, false),
                         digitRow(makeDate(2024, 3, 1), {0, 0, 0, 0}, true)});
  HistoryStore store(profile, folder.path());
  std::vector<std::string> seen;
  // The span starts on 2 March, which drops the row of 1 March. With nullopt as its end it stays
  // open, so 3 March is included.
  ASSERT_TRUE(
      store
          .forEachDrawing(makeDate(2024, 3, 2), std::nullopt,
                          [&](const DrawRecord& r) { seen.push_back(isoDateText(r.gameDate) + r.strNum); })
          .ok());
  EXPECT_EQ(seen, (std::vector<std::string>{"2024-03-021111", "2024-03-022222", "2024-03-033333"}));
}

TEST(HistoryStoreReading, AppendKeepsDateOrderOnlyAfterAnOrderedTable) {
  const GameProfile& profile = profileFor(GameId::Tetravix);
  // Stores the given rows in a fresh folder and asks whether a batch starting with `first` would
  // keep date order.
  const auto keeps = [&](const std::vector<DrawRecord>& stored, const DrawRecord& first) {
    TempFolder folder;
    testing::writeHistory(profile, folder.path(), stored);
    HistoryStore store(profile, folder.path());
    bool result = false;
    // The answer is copied into `result` because only the Outcome is used from change. On an error
    // `result` stays false, so the status check is what tells a real "no" from a failed query.
    const Outcome status = store_detail::change(store, {.proceed = [&](auto& db) {
                                                  auto answer =
                                                      store_detail::appendKeepsDateOrder(store, db, first);
                                                  if (answer.ok()) result = answer.value();
                                                  return answer;
                                                }});
    EXPECT_TRUE(status.ok()) << status.message;
    return result;
  };
  const DrawRecord midday1 = digitRow(makeDate(2024, 3, 1), {1, 2, 3, 4}, false);
  const DrawRecord evening1 = digitRow(makeDate(2024, 3, 1), {1, 2, 3, 4}, true);
  const DrawRecord midday2 = digitRow(makeDate(2024, 3, 2), {1, 2, 3, 4}, false);
  EXPECT_TRUE(keeps({}, midday1));
  EXPECT_TRUE(keeps({midday1}, evening1));
  EXPECT_TRUE(keeps({midday1, evening1}, midday2));
  // Within one date midday comes before evening, so a midday row cannot follow a stored evening.
  EXPECT_FALSE(keeps({evening1}, midday1));
  EXPECT_FALSE(keeps({midday2}, evening1));
  EXPECT_FALSE(keeps({evening1, midday1}, midday2));  // stored out of order
}

}  // namespace
}  // namespace quinova
