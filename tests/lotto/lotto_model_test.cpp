// What a lotto window asks its model: whether History must read, and what
// a failed read, a shown history and a stored drawing do to that answer.

#include "lotto/lotto_model.h"

#include <gtest/gtest.h>

#include "support/failing_cursor.h"
#include "support/temp_folder.h"

namespace quinova {
namespace {

using testing::FailingCursor;
using testing::lottoRow;

// Three drawings on consecutive days, sharing no number; the successful load below must count
// exactly these 3.
std::vector<DrawRecord> threeDrawings() {
  return {lottoRow(makeDate(2024, 1, 2), {1, 2, 3, 4, 5}), lottoRow(makeDate(2024, 1, 3), {6, 7, 8, 9, 10}),
          lottoRow(makeDate(2024, 1, 4), {11, 12, 13, 14, 15})};
}

TEST(LottoModel, HistoryReadsWhenNeverReadOrStale) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  LottoModel model(profile);
  RandomSource random(1);
  EXPECT_TRUE(model.historyNeedsLoad());

  // A limit of 99 lies beyond the three rows, so this read succeeds; the same rows with 1 make the
  // load fail.
  FailingCursor cursor(threeDrawings(), 99);
  ASSERT_TRUE(model.loadHistory(cursor, makeDate(2025, 1, 1), random).ok());
  EXPECT_EQ(model.stats().historyGameCount, 3);
  // Loading alone does not settle the answer: it stays true until finishHistoryPress records the
  // showing.
  EXPECT_TRUE(model.historyNeedsLoad()) << "read, but not yet shown";
  model.finishHistoryPress();
  EXPECT_FALSE(model.historyNeedsLoad());

  model.markHistoryStale();
  EXPECT_TRUE(model.historyStale());
  EXPECT_TRUE(model.historyNeedsLoad());
  // No second load happens here, so finishing the press is by itself enough to clear the need that
  // staleness raised.
  model.finishHistoryPress();
  EXPECT_FALSE(model.historyNeedsLoad());
}

TEST(LottoModel, AFailedReadIsReadAgainNextTime) {
  const GameProfile& profile = profileFor(GameId::Pentavix);
  LottoModel model(profile);
  RandomSource random(2);
  // A completed load and press come first, so the need seen at the end stems from the failed read,
  // not from a fresh model.
  FailingCursor good(threeDrawings(), 99);
  ASSERT_TRUE(model.loadHistory(good, makeDate(2025, 1, 1), random).ok());
  model.finishHistoryPress();

  FailingCursor broken(threeDrawings(), 1);
  EXPECT_FALSE(model.loadHistory(broken, makeDate(2025, 1, 1), random).ok());
  // The earlier load still counts after the failure, so historyLoaded alone cannot tell whether to
  // read again.
  EXPECT_TRUE(model.historyLoaded());
  EXPECT_TRUE(model.historyNeedsLoad());
}

TEST(LottoModel, TheRowClickedLastIsRemembered) {
  LottoModel model(profileFor(GameId::Zentarix));
  EXPECT_EQ(model.selectedDate(), std::nullopt);
  model.selectDate(makeDate(2024, 1, 2));
  EXPECT_EQ(model.selectedDate(), makeDate(2024, 1, 2));
  // Passing nullopt clears the selection, returning to the state of a new model.
  model.selectDate(std::nullopt);
  EXPECT_EQ(model.selectedDate(), std::nullopt);
}

}  // namespace
}  // namespace quinova
