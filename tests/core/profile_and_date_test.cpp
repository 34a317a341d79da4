/*
 * Checks the fixed per-game facts and the small text conversions around them: drawing weekdays,
 * file names and captions, date texts and number texts. The weekday tests walk one known week
 * through weekdayDate, with Sunday as 1 and Saturday as 7. The parsers are tested in both
 * directions, since a text that is nearly right has to be refused and not repaired.
 */
#include <gtest/gtest.h>

#include "core/date.h"
#include "core/game_profile.h"
#include "core/number_format.h"

namespace quinova {
namespace {

// 2024-06-02 was a Sunday: adding n days gives weekday number n + 1.
Date weekdayDate(int weekdayNumber) {
  return makeDate(2024, 6, 2) + std::chrono::days{weekdayNumber - 1};
}

TEST(GameProfile, DrawingDaysPerGame) {
  struct Case {
    GameId game;
    std::vector<int> accepted;
  };
  const Case cases[] = {{GameId::Zentarix, {3, 6}},
                        {GameId::Hexavix, {4, 7}},
                        {GameId::Pentavix, {1, 2, 3, 4, 5, 6, 7}},
                        {GameId::Ternavix, {1, 2, 3, 4, 5, 6, 7}},
                        {GameId::Tetravix, {1, 2, 3, 4, 5, 6, 7}}};
  for (const Case& c : cases) {
    // The profile is held by reference; the lookup test below relies on the same profiles keeping
    // their addresses.
    const GameProfile& p = profileFor(c.game);
    for (int wd = 1; wd <= 7; ++wd) {
      // Checks the test's own calendar first. If weekday 1 were not Sunday, the wrong days would
      // be compared with the accepted list below.
      ASSERT_EQ(weekdayNumber(weekdayDate(wd)), wd);
      const bool expected = std::find(c.accepted.begin(), c.accepted.end(), wd) != c.accepted.end();
      EXPECT_EQ(isDrawingDay(p, weekdayDate(wd)), expected) << p.programName << " weekday " << wd;
    }
  }
}

TEST(GameProfile, MiddayDrawingMissingOnlyOnTernavixWeekends) {
  for (int wd = 1; wd <= 7; ++wd) {
    // Weekdays 1 and 7 are Sunday and Saturday, so Ternavix has a midday drawing on 2 to 6 while
    // Tetravix has one on all seven.
    EXPECT_EQ(hasMiddayDrawing(profileFor(GameId::Ternavix), weekdayDate(wd)), wd != 1 && wd != 7) << wd;
    EXPECT_TRUE(hasMiddayDrawing(profileFor(GameId::Tetravix), weekdayDate(wd))) << wd;
  }
}

TEST(GameProfile, StraightNumberKeepsLeadingZeros) {
  // Each element is one digit, so {0, 0, 7} gives three characters; going through the number 7
  // would lose the zeros.
  EXPECT_EQ(straightText(std::vector<int>{0, 0, 7}), "007");
  EXPECT_EQ(straightText(std::vector<int>{0, 7, 3, 4}), "0734");
}

TEST(GameProfile, FilesAndTextsPerProgram) {
  const GameProfile& z = profileFor(GameId::Zentarix);
  EXPECT_EQ(z.databaseFile, "VR-Zentara.mdb");
  EXPECT_EQ(z.backupFile, "VR-Zentara.bak");
  EXPECT_EQ(z.extraBallColumn, "ZentaraBall");
  EXPECT_EQ(z.storedBallCount(), 5);
  const GameProfile& h = profileFor(GameId::Hexavix);
  EXPECT_EQ(h.storedBallCount(), 7);
  EXPECT_EQ(h.backupFile, "vrlotto.bak");
  EXPECT_TRUE(profileFor(GameId::Pentavix).backupFile.empty());
  EXPECT_FALSE(profileFor(GameId::Ternavix).readViewReadOnly);
  EXPECT_EQ(profileFor(GameId::Ternavix).resultsCaptionPrefix, "VR Numbers (Varu3) - Results thru ");
  EXPECT_EQ(profileFor(GameId::Tetravix).fileVersion, "2.01.0020");
  for (const GameProfile& p : allProfiles()) {
    // Compares addresses, so the lookup has to return the very entry of allProfiles() and not an
    // equal copy. An unknown name gives a null pointer.
    EXPECT_EQ(profileByName(p.programName), &p);
    EXPECT_EQ(p.suiteName, "RO Rozudud Quinova");
    EXPECT_EQ(p.soundFile, "ballpop.wav");
  }
  EXPECT_EQ(profileByName("nonesuch"), nullptr);
}

TEST(Dates, TextsAndParsing) {
  EXPECT_EQ(dateText(makeDate(2003, 9, 5)), "9/5/2003");
  EXPECT_EQ(dateText(makeDate(2004, 12, 31)), "12/31/2004");
  EXPECT_EQ(dateText(kZeroDate), "12/30/1899");
  EXPECT_EQ(isoDateText(makeDate(2004, 6, 1)), "2004-06-01");
  EXPECT_EQ(parseIsoDate("2004-06-01"), makeDate(2004, 6, 1));
  EXPECT_EQ(parseDateText("6/1/2004"), makeDate(2004, 6, 1));
  EXPECT_EQ(parseDateText("12/31/2004"), makeDate(2004, 12, 31));
  // In order: a day February does not have, fields without zero padding, a two-digit year, an
  // empty text and a trailing character.
  for (const char* bad : {"2004-02-30", "2004-6-1", "04-06-01", "", "2004-06-01x"})
    EXPECT_FALSE(parseIsoDate(bad)) << bad;
  for (const char* bad : {"13/1/2004", "6/1/04", "6/1/2004 ", "a/b/c", "2/30/2004", ""})
    EXPECT_FALSE(parseDateText(bad)) << bad;
}

TEST(NumberFormat, GroupedAndPlain) {
  // Zero becomes an empty text when grouped, while plainDigits(0) below gives "0"; swapping the
  // two functions changes what a zero shows.
  EXPECT_EQ(groupedNumber(0), "");
  EXPECT_EQ(groupedNumber(7), "7");
  EXPECT_EQ(groupedNumber(1234), "1,234");
  EXPECT_EQ(groupedNumber(2100000000), "2,100,000,000");
  EXPECT_EQ(groupedNumber(-1234567), "-1,234,567");
  EXPECT_EQ(plainDigits(1234), "1234");
  EXPECT_EQ(plainDigits(0), "0");
}

}  // namespace
}  // namespace quinova
