/*
 * Checks the rules of the date search without opening a window: whether a clicked date is
 * accepted, when the midday option is usable, and which messages, headers and box texts result.
 * The tests pass a game profile and plain values to free functions and compare what comes back,
 * with today handed in as an argument, so no clock or stored history is involved. Most expected
 * texts are literals, which makes this the place where wording and spacing are fixed; the dialog
 * test compares against the same functions. The last test looks at the per-program text tables
 * themselves.
 */
#include "dialogs/search_rules.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

// Being a Friday, it passes the zentarix weekday rule and also serves as the edge of the future
// check: a click on today is accepted, a click on the next day is not.
const Date kToday = makeDate(2024, 6, 14);  // a Friday
const GameProfile& game(GameId id) {
  return profileFor(id);
}

TEST(SearchDate, MessagesAndIconsPerProgram) {
  struct Case {
    GameId id;
    Date clicked;
    bool accepted;
    std::string message;
    DialogIcon icon;
  };
  const Date future = makeDate(2024, 6, 15), thursday = makeDate(2024, 6, 13),
             saturday = makeDate(2024, 6, 8);
  // The two weekday messages differ in more than the days: two blanks against six after the line
  // break, and Calendar against calendar. They are written out in full so that a merged text would
  // fail.
  const std::string zentara =
      "You chose a date that wasn't a Tuesday or a Friday\n  Please Click on the correct date in the "
      "Calendar";
  const std::string vrLotto =
      "You chose a date that wasn't a Wednesday or a Saturday\n      Please Click on the correct date in "
      "the calendar";
  // Each row pairs a program and a date with the whole verdict. The Saturday 6/15 is refused as a
  // future date for hexavix although Saturday is one of its drawing days, while the Saturday 6/8
  // is accepted.
  const std::vector<Case> cases = {
      {GameId::Zentarix, future, false, kFutureDateMessage, DialogIcon::None},
      {GameId::Hexavix, future, false, kFutureDateMessage, DialogIcon::None},
      {GameId::Pentavix, future, false, kFutureDateMessage, DialogIcon::Information},
      {GameId::Ternavix, future, false, kFutureDateMessage, DialogIcon::None},
      {GameId::Tetravix, future, false, kFutureDateMessage, DialogIcon::Exclamation},
      {GameId::Zentarix, thursday, false, zentara, DialogIcon::None},
      {GameId::Hexavix, thursday, false, vrLotto, DialogIcon::None},
      {GameId::Zentarix, kToday, true, "", DialogIcon::None},
      {GameId::Hexavix, saturday, true, "", DialogIcon::None},
      {GameId::Pentavix, thursday, true, "", DialogIcon::None},
      {GameId::Ternavix, saturday, true, "", DialogIcon::None},
      {GameId::Tetravix, thursday, true, "", DialogIcon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(game(c.id).programName + " " + dateText(c.clicked));
    const DateVerdict v = checkSearchDate(game(c.id), c.clicked, kToday);
    EXPECT_EQ(v.accepted, c.accepted);
    // Compared for accepted dates as well, so an accepted verdict must carry an empty text and no
    // icon.
    EXPECT_EQ(v.message.text, c.message);
    EXPECT_EQ(v.message.icon, c.icon);
  }
}

TEST(SearchDate, MiddayOptionOnWeekends) {
  const Date saturday = makeDate(2024, 6, 8), sunday = makeDate(2024, 6, 9), monday = makeDate(2024, 6, 10);
  EXPECT_FALSE(middayOptionEnabled(game(GameId::Ternavix), saturday));
  EXPECT_FALSE(middayOptionEnabled(game(GameId::Ternavix), sunday));
  EXPECT_TRUE(middayOptionEnabled(game(GameId::Ternavix), monday));
  EXPECT_TRUE(middayOptionEnabled(game(GameId::Ternavix), kToday));
  // Tetravix draws at midday every day, so the same weekend dates that disable the option for
  // ternavix leave it usable here.
  for (const Date d : {saturday, sunday, monday}) EXPECT_TRUE(middayOptionEnabled(game(GameId::Tetravix), d));
}

TEST(SearchTexts, NoDrawingFoundHeaderAndBoxes) {
  const Date d = makeDate(2004, 6, 1);
  // The empty braces give a value-initialised choice, and the text then has no instance word. With
  // MidDay or Evening the word goes in before "drawing results".
  EXPECT_EQ(noDrawingMessage(game(GameId::Zentarix), d, {}).text,
            "There are no drawing results for 6/1/2004\nPlease choose another date");
  EXPECT_EQ(noDrawingMessage(game(GameId::Pentavix), d, {}).icon, DialogIcon::Information);
  EXPECT_EQ(noDrawingMessage(game(GameId::Tetravix), d, InstanceChoice::MidDay).text,
            "There are no MidDay drawing results for 6/1/2004\nPlease choose another date");
  EXPECT_EQ(noDrawingMessage(game(GameId::Ternavix), d, InstanceChoice::Evening).text,
            "There are no Evening drawing results for 6/1/2004\nPlease choose another date");
  EXPECT_EQ(noDrawingMessage(game(GameId::Ternavix), d, InstanceChoice::Evening).icon,
            DialogIcon::Information);

  EXPECT_EQ(foundHeader(game(GameId::Zentarix), d), "Here are the Winning Numbers for:  6/1/2004");
  EXPECT_EQ(foundHeader(game(GameId::Hexavix), d), "Here are the Winning Numbers for:  6/1/2004");
  EXPECT_EQ(foundHeader(game(GameId::Ternavix), d), "Winning Numbers for:  6/1/2004");

  EXPECT_EQ(missingInstanceMessage(game(GameId::Ternavix)).icon, DialogIcon::None);
  EXPECT_EQ(missingInstanceMessage(game(GameId::Tetravix)).icon, DialogIcon::Information);
  EXPECT_EQ(missingInstanceMessage(game(GameId::Tetravix)).text,
            "Please choose either Mid-Day or Evening Drawing");
  // These are the spellings used for the search, without the hyphen or blank that the option
  // captions and the prompt text have.
  EXPECT_EQ(searchInstance(game(GameId::Tetravix), InstanceChoice::MidDay), "MidDay");
  EXPECT_EQ(searchInstance(game(GameId::Tetravix), InstanceChoice::Evening), "Evening");
  EXPECT_EQ(searchInstance(game(GameId::Zentarix), InstanceChoice::None), "");

  DrawRecord r;
  r.gameDate = d;
  // One record serves three games, each picking its own part. Zentarix takes five balls and then
  // the separate 9, hexavix takes all seven and ignores the 9, and pentavix stops after 45.
  r.balls = {5, 12, 23, 34, 45, 46, 47};
  r.zentaraBall = 9;
  EXPECT_EQ(resultBoxTexts(game(GameId::Zentarix), r),
            (std::vector<std::string>{"5", "12", "23", "34", "45", "9"}));
  EXPECT_EQ(resultBoxTexts(game(GameId::Hexavix), r),
            (std::vector<std::string>{"5", "12", "23", "34", "45", "46", "47"}));
  EXPECT_EQ(resultBoxTexts(game(GameId::Pentavix), r),
            (std::vector<std::string>{"5", "12", "23", "34", "45"}));
  DrawRecord digits;
  // A drawn 0 is a real digit and must appear as "0", not as an empty box. The unused slots are
  // also 0, so the cut has to come from the game's ball count: ternavix stops after 0, 7, 3.
  digits.balls = {0, 7, 3, 4, 0, 0, 0};
  EXPECT_EQ(resultBoxTexts(game(GameId::Tetravix), digits), (std::vector<std::string>{"0", "7", "3", "4"}));
  EXPECT_EQ(resultBoxTexts(game(GameId::Ternavix), digits), (std::vector<std::string>{"0", "7", "3"}));
}

TEST(SearchTexts, PerProgramTables) {
  for (const GameProfile& p : allProfiles()) {
    SCOPED_TRACE(p.programName);
    const SearchDialogTexts& t = searchDialogTexts(p.id);
    // The label list is read by box index, so it needs exactly one entry per box, including boxes
    // without a label widget.
    EXPECT_EQ(t.boxLabels.size(), static_cast<std::size_t>(drawingBoxCount(p)));
    EXPECT_EQ(t.title, "Search for Winning Numbers by Date");
    EXPECT_EQ(p.isDigit(), !t.middayOption.empty());
    // Only pentavix empties its boxes on a date click. The others keep showing the previous result
    // until a search finds a new one.
    EXPECT_EQ(t.dateClearsBoxes, p.id == GameId::Pentavix);
  }
  EXPECT_EQ(searchDialogTexts(GameId::Zentarix).boxLabels.back(), "ZB");
  EXPECT_EQ(searchDialogTexts(GameId::Hexavix).boxLabels.back(), "Bonus Ball");
  EXPECT_EQ(searchDialogTexts(GameId::Ternavix).middayOption, "Mid Day");
  EXPECT_EQ(searchDialogTexts(GameId::Tetravix).middayOption, "Mid - Day");
  EXPECT_EQ(searchDialogTexts(GameId::Ternavix).caption, "Search for winning results by date");
  EXPECT_EQ(searchDialogTexts(GameId::Pentavix).caption, "Search History for Winners by Date");
  EXPECT_EQ(searchDialogTexts(GameId::Hexavix).searchTooltip,
            "CLick here to show winners for the date you've chosen");
}

}  // namespace
}  // namespace quinova
