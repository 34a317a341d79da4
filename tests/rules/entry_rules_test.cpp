/*
 * Checks the rules for entering a drawing result by hand: which dates may be clicked, which box
 * contents are refused and with what text and focus, what row an accepted entry becomes, and what
 * the dialogs then say. Several tests walk a table of cases, look up the game's profile through
 * game() and compare the answer with the table. Today and the drawing dates are fixed constants,
 * so no expectation here is written against the real clock. The tests share nothing but those
 * constants and may run in any order.
 */
#include "rules/entry_rules.h"

#include <gtest/gtest.h>

namespace quinova {
namespace {

// A Friday.
const Date kToday = makeDate(2024, 6, 14);
// The refusal texts are compared character by character, so line breaks, indentation and capitals
// count. This one indents its second line by two blanks and ends in "Calendar", while the next
// uses six blanks and "calendar".
const std::string kZentaraDays =
    "You chose a date that wasn't a Tuesday or a Friday\n  Please Click on the correct date in the "
    "Calendar";
const std::string kVrLottoDays =
    "You chose a date that wasn't a Wednesday or a Saturday\n      Please Click on the correct date in the "
    "calendar";

// Shortens the profile lookup and hands on the reference from profileFor without copying the
// profile.
const GameProfile& game(GameId id) {
  return profileFor(id);
}

// Checks the two date rules and their order: a date after kToday gets the future message whatever
// its weekday, and only then does the game's list of drawing days decide.
TEST(EntryDate, FutureDatesAndDrawingDaysPerProgram) {
  // The texts are held as plain pointers so that nullptr can mark an accepted date. Pointers taken
  // with c_str() stay valid because the strings behind them are constants that live as long as the
  // program.
  struct Case {
    GameId id;
    Date clicked;
    const char* expected;  // nullptr: accepted
  };
  // One day after kToday. Saturday is a Hexavix drawing day, so a future message for Hexavix
  // proves that the weekday was not what decided.
  const Date tomorrowSaturday = makeDate(2024, 6, 15);
  const Date wednesday = makeDate(2024, 6, 12), tuesday = makeDate(2024, 6, 11),
             saturday = makeDate(2024, 6, 8);
  // A Thursday is no Zentarix drawing day, but Pentavix accepts this one, which shows that a
  // date's age alone is no reason to refuse it.
  const Date longAgoThursday = makeDate(1999, 12, 30);
  const std::vector<Case> cases = {
      // The future is refused first, even on a drawing day.
      {GameId::Zentarix, tomorrowSaturday, kFutureDateMessage},
      {GameId::Hexavix, tomorrowSaturday, kFutureDateMessage},
      {GameId::Pentavix, tomorrowSaturday, kFutureDateMessage},
      {GameId::Ternavix, tomorrowSaturday, kFutureDateMessage},
      {GameId::Tetravix, makeDate(2030, 1, 1), kFutureDateMessage},
      // Today is fine where it is a drawing day.
      {GameId::Zentarix, kToday, nullptr},
      {GameId::Hexavix, kToday, kVrLottoDays.c_str()},
      {GameId::Pentavix, kToday, nullptr},
      {GameId::Ternavix, kToday, nullptr},
      {GameId::Tetravix, kToday, nullptr},
      {GameId::Zentarix, wednesday, kZentaraDays.c_str()},
      {GameId::Hexavix, wednesday, nullptr},
      {GameId::Zentarix, tuesday, nullptr},
      {GameId::Hexavix, tuesday, kVrLottoDays.c_str()},
      {GameId::Zentarix, saturday, kZentaraDays.c_str()},
      {GameId::Hexavix, saturday, nullptr},
      {GameId::Zentarix, longAgoThursday, kZentaraDays.c_str()},
      {GameId::Pentavix, longAgoThursday, nullptr},
      {GameId::Ternavix, saturday, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(game(c.id).programName + " " + dateText(c.clicked));
    const DateVerdict verdict = checkEntryDate(game(c.id), c.clicked, kToday);
    EXPECT_EQ(verdict.accepted, c.expected == nullptr);
    // The null pointer is swapped for an empty text because a string must not be built from or
    // compared with nullptr. An accepted date therefore has to leave the message empty.
    EXPECT_EQ(verdict.message.text, c.expected ? c.expected : "");
    // Refusals carry no icon either, so this holds for accepted and refused dates alike.
    EXPECT_EQ(verdict.message.icon, DialogIcon::None);
  }
}

// Complements the table above by trying each of the seven weekdays for each of the five games.
TEST(EntryDate, EveryWeekdayOfAWeek) {
  // Weekday numbers accepted, 1 = Sunday: zentarix 3 and 6, hexavix 4 and 7.
  const std::vector<std::pair<GameId, std::vector<int>>> accepted = {
      {GameId::Zentarix, {3, 6}},
      {GameId::Hexavix, {4, 7}},
      {GameId::Pentavix, {1, 2, 3, 4, 5, 6, 7}},
      {GameId::Ternavix, {1, 2, 3, 4, 5, 6, 7}},
      {GameId::Tetravix, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& [id, days] : accepted) {
    for (int offset = 0; offset < 7; ++offset) {
      // The offsets 0 to 6 give 2 to 8 June 2024, all before kToday, so the future rule cannot
      // interfere. Offset 2, for example, is Tuesday 4 June with weekday number 3, which Zentarix
      // accepts and Hexavix refuses.
      const Date d = makeDate(2024, 6, 2) + std::chrono::days{offset};  // from a Sunday
      const int weekday = weekdayNumber(d);
      const bool expected = std::find(days.begin(), days.end(), weekday) != days.end();
      EXPECT_EQ(checkEntryDate(game(id), d, kToday).accepted, expected)
          << game(id).programName << " weekday " << weekday;
    }
  }
}

// One filled-in entry screen with the answer expected for it. The name serves only to identify the
// row when a check fails.
struct BoxCase {
  const char* name;
  GameId id;
  // The raw texts in screen order, one for each box of the game, with the extra or bonus ball last
  // where there is one.
  std::vector<std::string> boxes;
  InstanceChoice instance;
  std::string message;  // empty: accepted
  // Zero-based index of the box that gets the focus, so a fault in "Ball # 3" expects 2. It is -1
  // when the entry is accepted or when no single box is to blame, as with duplicates or a missing
  // instance.
  int focus;
};

// Pins the order of the checks. Boxes are judged from left to right, and only when each one is in
// range come the duplicate check of the lotto games or the instance check of the digit games. With
// 5, x, 23, 99, 45, 1 both the second and the fourth box are wrong, but only Ball 2 is reported,
// with focus 1.
TEST(EntryChecks, RefusalsInScreenOrderWithTheirFocus) {
  const auto M = InstanceChoice::MidDay;
  // The lotto rows use this because those games are accepted without an instance. For the digit
  // games the same value leads to kChooseInstanceMessage.
  const auto N = InstanceChoice::None;
  // Duplicates are found by value, not by text, so "7" and "07" clash. The Hexavix bonus takes
  // part in that comparison, so 6 and a bonus of "06" are refused, while the Zentarix extra ball
  // may repeat a main number. The range texts are not uniform: in Zentarix, Balls 1 to 4 have two
  // blanks after the colon and Ball 5 has one.
  const std::vector<BoxCase> cases = {
      {"zentarix 53 in Text3",
       GameId::Zentarix,
       {"5", "12", "53", "34", "45", "1"},
       N,
       "Ball # 3:  Only Numbers from 1 - 52 are allowed!",
       2},
      {"zentarix ? left in Text1",
       GameId::Zentarix,
       {"?", "?", "?", "?", "?", "?"},
       N,
       "Ball # 1:  Only Numbers from 1 - 52 are allowed!",
       0},
      {"zentarix Text4 zero",
       GameId::Zentarix,
       {"5", "12", "23", "0", "45", "1"},
       N,
       "Ball # 4:  Only Numbers from 1 - 52 are allowed!",
       3},
      {"zentarix Text5 empty, one blank",
       GameId::Zentarix,
       {"5", "12", "23", "34", "", "1"},
       N,
       "Ball # 5: Only Numbers from 1 - 52 are allowed!",
       4},
      {"zentarix extra ball 53",
       GameId::Zentarix,
       {"5", "12", "23", "34", "45", "53"},
       N,
       "Zentara Ball: Only Zentara Ball Numbers from 1 - 52 are allowed!",
       5},
      {"zentarix extra ball 00",
       GameId::Zentarix,
       {"5", "12", "23", "34", "45", "00"},
       N,
       "Zentara Ball: Only Zentara Ball Numbers from 1 - 52 are allowed!",
       5},
      {"zentarix first refusal wins",
       GameId::Zentarix,
       {"5", "x", "23", "99", "45", "1"},
       N,
       "Ball # 2:  Only Numbers from 1 - 52 are allowed!",
       1},
      {"zentarix boxes before duplicates",
       GameId::Zentarix,
       {"5", "5", "23", "34", "99", "1"},
       N,
       "Ball # 5: Only Numbers from 1 - 52 are allowed!",
       4},
      {"zentarix 07 and 7 are a duplicate",
       GameId::Zentarix,
       {"7", "12", "23", "34", "07", "1"},
       N,
       kDuplicateNumberMessage,
       -1},
      {"zentarix extra ball may repeat a main number",
       GameId::Zentarix,
       {"5", "12", "23", "34", "45", "12"},
       N,
       "",
       -1},
      {"zentarix leading zero accepted", GameId::Zentarix, {"05", "12", "23", "34", "45", "09"}, N, "", -1},
      {"zentarix sign refused",
       GameId::Zentarix,
       {"+5", "12", "23", "34", "45", "9"},
       N,
       "Ball # 1:  Only Numbers from 1 - 52 are allowed!",
       0},
      {"zentarix blank refused",
       GameId::Zentarix,
       {" 5", "12", "23", "34", "45", "9"},
       N,
       "Ball # 1:  Only Numbers from 1 - 52 are allowed!",
       0},
      {"hexavix 60 in the bonus",
       GameId::Hexavix,
       {"1", "2", "3", "4", "5", "6", "60"},
       N,
       "Only Numbers from 1 - 59 are allowed!",
       6},
      {"hexavix 60 in Text2",
       GameId::Hexavix,
       {"1", "60", "3", "4", "5", "6", "7"},
       N,
       "Only Numbers from 1 - 59 are allowed!",
       1},
      {"hexavix 59 accepted", GameId::Hexavix, {"59", "2", "3", "4", "5", "6", "7"}, N, "", -1},
      {"hexavix 59 accepted as bonus", GameId::Hexavix, {"1", "2", "3", "4", "5", "6", "59"}, N, "", -1},
      {"hexavix bonus equal to a main number",
       GameId::Hexavix,
       {"1", "2", "3", "4", "5", "6", "06"},
       N,
       kDuplicateNumberMessage,
       -1},
      {"hexavix two main numbers equal",
       GameId::Hexavix,
       {"1", "2", "3", "4", "2", "6", "7"},
       N,
       kDuplicateNumberMessage,
       -1},
      {"pentavix 40 in Text4",
       GameId::Pentavix,
       {"1", "2", "3", "40", "5"},
       N,
       "Ball 4 Error: Only Numbers from 1 - 39 are allowed!",
       3},
      {"pentavix 0 in Text1",
       GameId::Pentavix,
       {"0", "2", "3", "4", "5"},
       N,
       "Ball 1 Error: Only Numbers from 1 - 39 are allowed!",
       0},
      {"pentavix 39 accepted", GameId::Pentavix, {"39", "2", "3", "4", "5"}, N, "", -1},
      {"pentavix duplicate", GameId::Pentavix, {"39", "2", "3", "4", "39"}, N, kDuplicateNumberMessage, -1},
      {"ternavix ? in Text2", GameId::Ternavix, {"1", "?", "3"}, M, kDigitRangeMessage, 1},
      {"ternavix letter in Text3", GameId::Ternavix, {"1", "2", "a"}, M, kDigitRangeMessage, 2},
      {"ternavix boxes before the instance", GameId::Ternavix, {"", "2", "3"}, N, kDigitRangeMessage, 0},
      {"ternavix no instance chosen", GameId::Ternavix, {"0", "0", "7"}, N, kChooseInstanceMessage, -1},
      {"ternavix repeated digits accepted",
       GameId::Ternavix,
       {"7", "7", "7"},
       InstanceChoice::Evening,
       "",
       -1},
      {"tetravix two characters refused", GameId::Tetravix, {"1", "10", "3", "4"}, M, kDigitRangeMessage, 1},
      {"tetravix no instance chosen", GameId::Tetravix, {"0", "7", "3", "4"}, N, kChooseInstanceMessage, -1},
      {"tetravix accepted", GameId::Tetravix, {"0", "7", "3", "4"}, M, "", -1},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    // kToday is a Friday, which checkEntryDate refuses for Hexavix, yet Hexavix rows are accepted
    // here. The weekday rule of the lotto games is therefore not part of checkEntry, and a caller
    // has to apply both checks.
    const EntryVerdict verdict = checkEntry(game(c.id), c.boxes, c.instance, kToday);
    // An empty message in the table means accepted, so one field drives both this check and the
    // next.
    EXPECT_EQ(verdict.ok, c.message.empty());
    EXPECT_EQ(verdict.message.text, c.message);
    EXPECT_EQ(verdict.message.icon, DialogIcon::None);
    EXPECT_EQ(verdict.focusBox, c.focus);
  }
}

// Ties checkEntry to hasMiddayDrawing: Mid-Day must be accepted on exactly those of the tested
// days for which that function says there is a drawing.
TEST(EntryChecks, MiddayOnlyOnDaysThatHaveOne) {
  const Date saturday = makeDate(2024, 6, 8), sunday = makeDate(2024, 6, 9), monday = makeDate(2024, 6, 10);
  for (GameId id : {GameId::Ternavix, GameId::Tetravix}) {
    const GameProfile& p = game(id);
    // Fills each box with the same valid digit, which works because digit games allow repeats.
    // Taking the size from ballCount lets one line serve both three and four boxes.
    const std::vector<std::string> boxes(static_cast<std::size_t>(p.ballCount), "5");
    for (Date d : {saturday, sunday, monday}) {
      SCOPED_TRACE(p.programName + " " + dateText(d));
      const EntryVerdict midday = checkEntry(p, boxes, InstanceChoice::MidDay, d);
      EXPECT_EQ(midday.ok, hasMiddayDrawing(p, d));
      if (!midday.ok) {
        EXPECT_EQ(midday.message.text, noMiddayDrawingMessage(d));
      }
      // Evening has to pass on each of the three days, which shows that a Mid-Day refusal comes
      // from the instance and not from the boxes or the date.
      EXPECT_TRUE(checkEntry(p, boxes, InstanceChoice::Evening, d).ok);
    }
  }
  // The loop only proves that two functions agree with each other. These fixed expectations catch
  // the case where both are wrong in the same way.
  EXPECT_FALSE(hasMiddayDrawing(game(GameId::Ternavix), saturday));
  EXPECT_FALSE(hasMiddayDrawing(game(GameId::Ternavix), sunday));
  EXPECT_EQ(noMiddayDrawingMessage(saturday),
            "There is no Mid-Day drawing on a Saturday (6/8/2024).\nPlease choose the Evening drawing or "
            "another date.");
}

// Follows accepted boxes into the DrawRecord that is to be stored. Each block first asserts that
// the entry was accepted, because the record is of interest only then.
TEST(EntryChecks, AcceptedEntryBecomesTheRowToStore) {
  const Date d = makeDate(2004, 6, 1);
  {
    const EntryVerdict v = checkEntry(game(GameId::Zentarix), {"05", "12", "23", "34", "45", "12"}, {}, d);
    ASSERT_TRUE(v.ok);
    // Fields that are not set below keep their defaults, which are part of the expected record.
    DrawRecord expected;
    expected.gameDate = d;
    // "05" becomes 5 and unused places stay 0. The extra ball goes into its own field, not into
    // the sixth place of the array.
    expected.balls = {5, 12, 23, 34, 45, 0, 0};
    expected.zentaraBall = 12;
    EXPECT_EQ(v.record, expected);
  }
  {
    const EntryVerdict v = checkEntry(game(GameId::Hexavix), {"1", "2", "3", "4", "5", "6", "59"}, {}, d);
    ASSERT_TRUE(v.ok);
    // Unlike the Zentarix extra ball, the Hexavix bonus is stored as the seventh number and
    // zentaraBall stays 0. The outer parentheses keep the commas inside the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(v.record.balls, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 59}));
    EXPECT_EQ(v.record.zentaraBall, 0);
  }
  {
    const EntryVerdict v =
        checkEntry(game(GameId::Tetravix), {"0", "7", "3", "4"}, InstanceChoice::MidDay, d);
    ASSERT_TRUE(v.ok);
    // The digits are kept as text as well, because "0734" read as a number would lose its leading
    // zero.
    EXPECT_EQ(v.record.strNum, "0734");
    // The stored word has no hyphen, unlike the option labels "Mid-Day" and "Mid - Day" on the
    // screen.
    EXPECT_EQ(v.record.instance, "MidDay");
    EXPECT_EQ(v.record.balls, (std::array<int, 7>{0, 7, 3, 4, 0, 0, 0}));
    EXPECT_EQ(v.record.gameDate, d);
  }
  {
    const EntryVerdict v = checkEntry(game(GameId::Ternavix), {"0", "0", "7"}, InstanceChoice::Evening, d);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.record.strNum, "007");
    EXPECT_EQ(v.record.instance, "Evening");
  }
}

// Pins the sentence shown after a drawing was added. The wording differs by game: Zentarix has two
// blanks before "for", Pentavix has a colon after "of", and Hexavix leaves its bonus ball out.
TEST(EntryTexts, ConfirmationPerProgram) {
  const Date d = makeDate(2004, 6, 1);
  const std::string more = "\n\nWould you like to enter another drawing result?";
  struct Case {
    GameId id;
    std::vector<std::string> boxes;
    InstanceChoice instance;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {GameId::Zentarix,
       {"5", "12", "23", "34", "45", "12"},
       {},
       "The drawing of 5-12-23-34-45 ZB-12  for 6/1/2004 has been added" + more},
      // The boxes as typed, leading zero and all.
      {GameId::Zentarix,
       {"05", "12", "23", "34", "45", "07"},
       {},
       "The drawing of 05-12-23-34-45 ZB-07  for 6/1/2004 has been added" + more},
      {GameId::Hexavix,
       {"1", "2", "3", "4", "5", "6", "7"},
       {},
       "The drawing of 1-2-3-4-5-6 for 6/1/2004 has been added" + more},
      {GameId::Pentavix,
       {"1", "2", "3", "4", "39"},
       {},
       "The drawing of: 1-2-3-4-39 for 6/1/2004 has been added" + more},
      {GameId::Tetravix,
       {"0", "7", "3", "4"},
       InstanceChoice::MidDay,
       "The MidDay drawing of 0734 for 6/1/2004 has been added" + more},
      {GameId::Ternavix,
       {"0", "0", "7"},
       InstanceChoice::Evening,
       "The Evening drawing of 007 for 6/1/2004 has been added" + more},
  };
  // The text is built from the boxes and not from the stored record, which is why a typed "05" is
  // still "05" in the sentence.
  for (const Case& c : cases)
    EXPECT_EQ(confirmationText(game(c.id), c.boxes, c.instance, d), c.expected) << game(c.id).programName;
}

TEST(EntryTexts, StoredDrawingAndFailureMessages) {
  const Date d = makeDate(2004, 6, 1);
  DrawRecord z;
  z.gameDate = d;
  z.balls = {5, 12, 23, 34, 45, 0, 0};
  z.zentaraBall = 12;
  // The copy keeps zentaraBall at 12, so the expectations below also prove that Hexavix and
  // Pentavix ignore that field.
  DrawRecord h = z;
  h.balls = {1, 2, 3, 4, 5, 6, 7};
  DrawRecord t;
  t.gameDate = d;
  t.balls = {0, 7, 3, 4, 0, 0, 0};
  t.strNum = "0734";
  t.instance = "MidDay";

  EXPECT_EQ(drawingText(game(GameId::Zentarix), z), "5-12-23-34-45 ZB-12");
  // Here the bonus ball is shown, whereas the confirmation sentence for the same game omits it.
  EXPECT_EQ(drawingText(game(GameId::Hexavix), h), "1-2-3-4-5-6 Bonus Ball-7");
  // The record holds seven numbers, but Pentavix prints just its own five.
  EXPECT_EQ(drawingText(game(GameId::Pentavix), h), "1-2-3-4-5");
  EXPECT_EQ(drawingText(game(GameId::Tetravix), t), "0734");

  const DialogMessage lotto = alreadyStoredMessage(game(GameId::Zentarix), z);
  EXPECT_EQ(lotto.text,
            "The drawing for 6/1/2004 is already in the history: 5-12-23-34-45 ZB-12\nNothing was added.");
  EXPECT_EQ(lotto.icon, DialogIcon::Exclamation);
  // A digit game can have two drawings on one date, so its text names the instance as well.
  EXPECT_EQ(alreadyStoredMessage(game(GameId::Tetravix), t).text,
            "The MidDay drawing for 6/1/2004 is already in the history: 0734\nNothing was added.");

  const StoreStatus locked =
      StoreStatus::failure(StoreErrorKind::Locked, "The history file \"x.mdb\" is in use.");
  // A locked file gets the store's own text and then "Nothing was added." on a new line. A failed
  // backup, checked below, continues on the same line and adds "to the history".
  EXPECT_EQ(appendFailedMessage(locked).text, "The history file \"x.mdb\" is in use.\nNothing was added.");
  EXPECT_EQ(appendFailedMessage(locked).icon, DialogIcon::Critical);
  const StoreStatus backup = StoreStatus::failure(StoreErrorKind::BackupFailed,
                                                  "The backup copy \"x.bak\" could not be written (full).");
  EXPECT_EQ(appendFailedMessage(backup).text,
            "The backup copy \"x.bak\" could not be written (full). Nothing was added to the history.");
}

// Checks in the loop what must hold for each game, then the texts and counts that differ between
// them.
TEST(EntryTexts, PerProgramTables) {
  for (const GameProfile& p : allProfiles()) {
    SCOPED_TRACE(p.programName);
    const EntryDialogTexts& t = entryDialogTexts(p.id);
    // Labels and range messages run parallel to the boxes, so a game that gains a box needs one
    // more entry in both lists.
    EXPECT_EQ(t.boxLabels.size(), static_cast<std::size_t>(drawingBoxCount(p)));
    EXPECT_EQ(t.rangeMessages.size(), static_cast<std::size_t>(drawingBoxCount(p)));
    EXPECT_EQ(t.boxLabels.front(), "Ball 1");
    // Both sides must agree: a digit game needs a Mid-Day label, and a lotto game must not have
    // one.
    EXPECT_EQ(p.isDigit(), !t.middayOption.empty());
  }
  // Five main numbers plus the extra ball. Hexavix likewise counts six plus its bonus.
  EXPECT_EQ(drawingBoxCount(game(GameId::Zentarix)), 6);
  EXPECT_EQ(drawingBoxCount(game(GameId::Hexavix)), 7);
  EXPECT_EQ(drawingBoxCount(game(GameId::Pentavix)), 5);
  EXPECT_EQ(drawingBoxCount(game(GameId::Ternavix)), 3);
  EXPECT_EQ(drawingBoxCount(game(GameId::Tetravix)), 4);
  EXPECT_EQ(entryDialogTexts(GameId::Zentarix).caption, "Enter Drawing Results - Zentara");
  EXPECT_EQ(entryDialogTexts(GameId::Zentarix).boxLabels.back(), "ZB");
  EXPECT_EQ(entryDialogTexts(GameId::Hexavix).boxLabels.back(), "Bonus   Ball");
  EXPECT_EQ(entryDialogTexts(GameId::Hexavix).boxLabels[5], "Ball 6");
  EXPECT_EQ(entryDialogTexts(GameId::Ternavix).clickDateLabel, "Click date of drawing below");
  // The texts of the two digit games differ in capitals and blanks, so they cannot share one
  // constant.
  EXPECT_EQ(entryDialogTexts(GameId::Ternavix).dateShownAtOpening, "Click Date Above");
  EXPECT_EQ(entryDialogTexts(GameId::Tetravix).dateShownAtOpening, "Click date above");
  EXPECT_EQ(entryDialogTexts(GameId::Ternavix).middayOption, "Mid - Day");
  EXPECT_EQ(entryDialogTexts(GameId::Tetravix).middayOption, "Mid-Day");
  EXPECT_EQ(entryDialogTexts(GameId::Tetravix).header, "Enter Winning Numbers Below");
  EXPECT_TRUE(entryDialogTexts(GameId::Tetravix).pictureOpensHomePage);
  EXPECT_FALSE(entryDialogTexts(GameId::Ternavix).pictureOpensHomePage);
  EXPECT_FALSE(entryDialogTexts(GameId::Pentavix).pictureOpensHomePage);
  // Two characters are enough for the highest lotto number tested, 59, while a digit box takes a
  // single character.
  EXPECT_EQ(boxCharacterLimit(game(GameId::Hexavix)), 2);
  EXPECT_EQ(boxCharacterLimit(game(GameId::Ternavix)), 1);
}

}  // namespace
}  // namespace quinova
