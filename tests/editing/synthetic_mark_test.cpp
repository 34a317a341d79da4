// The SYNTHETIC mark follows what the history holds: it stays while any
// invented drawing is stored and goes with the last one, whether deleted,
// corrected or set aside, and comes back with a restored copy that holds one.

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "store/sample_history_file.h"

namespace quinova {
namespace {

using testing::EditingTest;

class SyntheticMark : public EditingTest {
 protected:
  void SetUp() override {
    // A small sample as the generator writes it, beside no other drawing.
    std::int64_t count = 0;
    ASSERT_TRUE(writeSyntheticHistory(profile(), folder_.path(), makeDate(2024, 1, 1), makeDate(2024, 1, 10),
                                      3, 0, &count)
                    .ok());
    auto rows = listDrawings(store_, {});
    ASSERT_TRUE(rows.ok());
    rows_ = rows.value();
    ASSERT_GE(rows_.size(), 2u);
  }
  bool marked() const {
    const auto invented = store_.holdsInventedDrawings();
    EXPECT_TRUE(invented.ok()) << invented.status().message;
    return invented.ok() && invented.value();
  }
  // The first drawing with other numbers, still valid for the game.
  DrawRecord changedNumbers(DrawRecord r) const {
    if (profile().isDigit()) {
      const int d = (r.ball(1) + 1) % 10;
      r.setBall(1, d);
      r.strNum[0] = static_cast<char>('0' + d);
      return r;
    }
    int v = profile().lowNumber;
    const auto used = [&](int x) {
      for (int c = 1; c <= profile().storedBallCount(); ++c)
        if (r.ball(c) == x) return true;
      return false;
    };
    while (used(v)) ++v;
    r.setBall(1, v);
    return r;
  }
};

TEST_P(SyntheticMark, StaysWhileAnInventedDrawingRemainsAndGoesWithTheLast) {
  EXPECT_TRUE(marked());
  // Deleting all but one keeps the mark.
  const std::vector<DrawRecord> allButLast(rows_.begin(), rows_.end() - 1);
  ASSERT_TRUE(deleteDrawings(store_, allButLast).ok());
  EXPECT_TRUE(marked());
  // A real drawing entered beside it does not lift the mark.
  DrawRecord typed = rows_.back();
  typed.gameDate = makeDate(2024, 2, 2);
  if (profile().isDigit()) typed.instance = "Evening";
  ASSERT_TRUE(store_.append(changedNumbers(typed)).ok());
  EXPECT_TRUE(marked());
  // Correcting the last invented drawing's numbers makes it the user's.
  const CorrectionOutcome corrected = correctDrawing(store_, rows_.back(), changedNumbers(rows_.back()));
  ASSERT_TRUE(corrected.ok()) << corrected.status.message;
  EXPECT_FALSE(marked());
  ASSERT_TRUE(store_.openReadView().ok());
  EXPECT_FALSE(store_.isSynthetic());
  store_.closeReadView();
  // The backup of the correction still held the invented drawing: restored, it is marked again.
  ASSERT_TRUE(restoreBackup(store_).ok());
  EXPECT_TRUE(marked());
  ASSERT_TRUE(undoRestore(store_).ok());
  EXPECT_FALSE(marked());
}

TEST_P(SyntheticMark, DeletingEveryInventedDrawingDropsIt) {
  ASSERT_TRUE(deleteDrawings(store_, rows_).ok());
  EXPECT_FALSE(marked());
}

TEST_P(SyntheticMark, SettingTheSampleAsideKeepsItWholeAndLeavesTheRealDrawings) {
  DrawRecord typed = rows_.front();
  typed.gameDate = makeDate(2024, 3, 1);
  if (profile().isDigit()) typed.instance = "Evening";
  typed = changedNumbers(typed);
  ASSERT_TRUE(store_.append(typed).ok());

  const std::filesystem::path aside = store_.sampleAsidePath();
  EXPECT_EQ(aside.parent_path(), folder_.path());
  EXPECT_NE(aside.filename().string().find("-synthetic-sample"), std::string::npos) << aside;
  ASSERT_TRUE(store_.setSampleAside(aside).ok());
  EXPECT_FALSE(marked());
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored().front().gameDate, typed.gameDate);
  // The copy is the whole sample, still marked as such; a second one gets a new name.
  auto kept = readHistoryCopy(store_, aside);
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept.value().size(), rows_.size() + 1);
  EXPECT_NE(store_.sampleAsidePath(), aside);
}

TEST_P(SyntheticMark, AnImportPlanBesideTheSampleIgnoresItsDrawings) {
  // What the plan compares with: only the real drawings, none here.
  int seen = 0;
  ASSERT_TRUE(store_.forEachRealDrawing({}, {}, [&](const DrawRecord&) { ++seen; }).ok());
  EXPECT_EQ(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(AllGames, SyntheticMark,
                         ::testing::Values(GameId::Zentarix, GameId::Hexavix, GameId::Pentavix,
                                           GameId::Ternavix, GameId::Tetravix),
                         testing::gameName);

}  // namespace
}  // namespace quinova
