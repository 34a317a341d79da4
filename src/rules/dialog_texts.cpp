/*
 * Supplies the wording and the small behaviour switches of the entry and search dialogs for five
 * games. Builder functions fill one record per game, taking ball counts and most number ranges
 * from the game's profile, and the two lookup functions keep the finished records in static arrays
 * indexed by the game id. Fields a builder leaves alone keep their defaults, which is how a game
 * goes without a tooltip, an icon or a drawing-day message. The last three functions turn a
 * profile or an instance choice into the box count, the box length and the stored word that the
 * entry rules work with.
 */
#include "rules/dialog_texts.h"

#include <array>

namespace quinova {

namespace {

std::string range(int low, int high) {
  return std::to_string(low) + " - " + std::to_string(high);
}

std::vector<std::string> ballLabels(int count) {
  std::vector<std::string> labels;
  for (int i = 1; i <= count; ++i) labels.push_back("Ball " + std::to_string(i));
  return labels;
}

// The empty strings hold the places of the main boxes, so a label pushed afterwards lands at index
// ballCount, the extra ball's box.
std::vector<std::string> noLabels(int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count));
}

// The break is kLineBreak, a single newline character.
std::string twoLines(const std::string& first, const std::string& second) {
  return first + kLineBreak + second;
}

// Used by both the entry and the search texts of the game, so a change here shows in both dialogs.
// The blanks that start the second line are part of the text.
std::string zentaraDaysMessage() {
  return twoLines("You chose a date that wasn't a Tuesday or a Friday",
                  "  Please Click on the correct date in the Calendar");
}

std::string vrLottoDaysMessage() {
  return twoLines("You chose a date that wasn't a Wednesday or a Saturday",
                  "      Please Click on the correct date in the calendar");
}

// Labels and range messages both get ballCount entries and then one for the extra ball. checkEntry
// picks the message by box index, so the two lists must keep the same order and length as the
// boxes.
EntryDialogTexts zentarixEntry() {
  const GameProfile& p = profileFor(GameId::Zentarix);
  EntryDialogTexts t;
  t.caption = "Enter Drawing Results - Zentara";
  t.clickDateLabel = "Click on date of drawing below";
  t.header = "Enter Winning Zentara Numbers below";
  t.boxLabels = ballLabels(p.ballCount);
  t.boxLabels.push_back("ZB");
  // The first four carry two blanks after the colon, the fifth one.
  for (int i = 1; i <= p.ballCount; ++i)
    t.rangeMessages.push_back("Ball # " + std::to_string(i) + (i < p.ballCount ? ":  " : ": ") +
                              "Only Numbers from " + range(p.lowNumber, p.highNumber) + " are allowed!");
  t.rangeMessages.push_back("Zentara Ball: Only Zentara Ball Numbers from " + range(p.extraLow, p.extraHigh) +
                            " are allowed!");
  t.pictureTooltip = "Click here to go to the RO Rozudud Home Page";
  t.pictureOpensHomePage = true;
  t.notDrawingDayMessage = zentaraDaysMessage();
  t.confirmPrefix = "The drawing of ";
  // confirmationText joins this many boxes from the front and adds the last box after
  // confirmExtraPrefix, which gives 5-12-23-34-45 ZB-12.
  t.confirmListedBoxes = p.ballCount;
  t.confirmExtraPrefix = " ZB-";
  t.confirmBeforeDate = "  for ";
  return t;
}

// The range message takes its upper end from the profile but has the lower end 1 written into the
// text, so a changed low number has to be edited here as well.
EntryDialogTexts hexavixEntry() {
  const GameProfile& p = profileFor(GameId::Hexavix);
  EntryDialogTexts t;
  t.caption = "Enter Drawing Results";
  t.clickDateLabel = "Click on date of drawing below";
  t.header = "Enter Winning VR Lotto Numbers below";
  t.boxLabels = ballLabels(p.ballCount);
  t.boxLabels.push_back("Bonus   Ball");
  // One message for every box, the bonus included.
  t.rangeMessages.assign(static_cast<std::size_t>(p.ballCount + 1),
                         "Only Numbers from 1 - " + std::to_string(p.highNumber) + " are allowed!");
  t.updateTooltip = "Click here to update the database";
  t.pictureTooltip = "Click here to go to Official RO Rozudud Home Page";
  t.pictureOpensHomePage = true;
  t.notDrawingDayMessage = vrLottoDaysMessage();
  // The bonus is not listed.
  t.confirmPrefix = "The drawing of ";
  t.confirmListedBoxes = p.ballCount;
  t.confirmBeforeDate = " for ";
  return t;
}

// There is no extra ball, so labels and range messages stop at ballCount. notDrawingDayMessage
// stays empty, as does confirmExtraPrefix.
EntryDialogTexts pentavixEntry() {
  const GameProfile& p = profileFor(GameId::Pentavix);
  EntryDialogTexts t;
  t.caption = "Enter Drawing Results";
  t.clickDateLabel = "Click on date of drawing below";
  t.header = "Enter Winning Pentara Numbers below";
  t.boxLabels = ballLabels(p.ballCount);
  for (int i = 1; i <= p.ballCount; ++i)
    t.rangeMessages.push_back("Ball " + std::to_string(i) + " Error: Only Numbers from " +
                              range(p.lowNumber, p.highNumber) + " are allowed!");
  t.confirmPrefix = "The drawing of: ";
  t.confirmListedBoxes = p.ballCount;
  t.confirmBeforeDate = " for ";
  return t;
}

// Serves both digit games: Ternavix gets its own spellings, and any other id gets the Tetravix
// ones. The confirm fields are not set, because confirmationText words the digit games itself.
EntryDialogTexts digitEntry(GameId id) {
  const GameProfile& p = profileFor(id);
  const bool ternavix = id == GameId::Ternavix;
  EntryDialogTexts t;
  t.caption = "Enter Drawing Results";
  t.clickDateLabel = ternavix ? "Click date of drawing below" : "Click on date of drawing below";
  t.header = ternavix ? "Enter Winning Numbers below" : "Enter Winning Numbers Below";
  t.dateShownAtOpening = ternavix ? "Click Date Above" : "Click date above";
  t.boxLabels = ballLabels(p.ballCount);
  // The same text is repeated once per box, since checkEntry looks the message up by box index.
  t.rangeMessages.assign(static_cast<std::size_t>(p.ballCount), kDigitRangeMessage);
  t.middayOption = ternavix ? "Mid - Day" : "Mid-Day";
  t.eveningOption = "Evening";
  if (!ternavix) {
    t.pictureTooltip = "Click to go to RO Rozudud Home Page";
    t.pictureOpensHomePage = true;
  }
  return t;
}

// Sets what the lotto games share first and then lets the switch add the differences. The extra
// ball's label must be pushed after noLabels has filled the main places, or it would end up on the
// wrong box.
SearchDialogTexts lottoSearch(GameId id) {
  const GameProfile& p = profileFor(id);
  SearchDialogTexts t;
  t.caption = "Search History for Winners by Date";
  t.title = "Search for Winning Numbers by Date";
  t.clickDateLabel = "Click on date to search";
  t.foundPrefix = "Here are the Winning Numbers for:  ";
  t.boxLabels = noLabels(p.ballCount);
  switch (id) {
    case GameId::Zentarix:
      t.headerAtOpening = "Here are the Winning Zentara Numbers";
      t.daysLabel = "Drawings held on Tue and Fri";
      t.boxLabels.push_back("ZB");
      t.notDrawingDayMessage = zentaraDaysMessage();
      break;
    case GameId::Hexavix:
      t.headerAtOpening = "Here are the Winning Lotto Numbers below";
      t.daysLabel = "Drawings held on Wed and Sat";
      t.boxLabels.push_back("Bonus Ball");
      t.calendarTooltip = "You can use the arrow keys to move back & forth between months";
      t.searchTooltip = "CLick here to show winners for the date you've chosen";
      t.notDrawingDayMessage = vrLottoDaysMessage();
      break;
    // Pentavix takes this branch, and so would any id not named above. No label is pushed, which
    // leaves exactly ballCount boxes.
    default:
      t.headerAtOpening = "Here are the Winning Pentara Numbers below";
      t.daysLabel = "Drawings held Daily";
      t.futureDateIcon = DialogIcon::Information;
      t.dateClearsBoxes = true;
      break;
  }
  return t;
}

// Unlike the lotto searches, every box gets a "Ball n" label here. Ternavix keeps the default of
// no icon for both message kinds and has no picture tooltip.
SearchDialogTexts digitSearch(GameId id) {
  const GameProfile& p = profileFor(id);
  const bool ternavix = id == GameId::Ternavix;
  SearchDialogTexts t;
  t.caption = "Search for winning results by date";
  t.title = "Search for Winning Numbers by Date";
  t.clickDateLabel = "Click date to Search";
  t.headerAtOpening = "Winning Numbers below";
  t.foundPrefix = "Winning Numbers for:  ";
  t.dateShownAtOpening = "Click Date Above";
  t.daysLabel = "Drawings Held Daily";
  t.boxLabels = ballLabels(p.ballCount);
  t.middayOption = ternavix ? "Mid Day" : "Mid - Day";
  t.eveningOption = "Evening";
  if (!ternavix) {
    t.pictureTooltip = "Go to RO Rozudud Home Page";
    t.futureDateIcon = DialogIcon::Exclamation;
    t.missingInstanceIcon = DialogIcon::Information;
  }
  return t;
}

}  // namespace

// The id's numeric value is the array index, so the rows must stand in the order of the GameId
// values; a new game needs its row at the matching place. The array is built on the first call and
// the reference stays valid afterwards.
const EntryDialogTexts& entryDialogTexts(GameId id) {
  static const std::array<EntryDialogTexts, 5> all = {zentarixEntry(), hexavixEntry(), pentavixEntry(),
                                                      digitEntry(GameId::Ternavix),
                                                      digitEntry(GameId::Tetravix)};
  return all[static_cast<std::size_t>(id)];
}

// Indexed by the id's numeric value like entryDialogTexts, so the order of the rows is bound to
// GameId here too.
const SearchDialogTexts& searchDialogTexts(GameId id) {
  static const std::array<SearchDialogTexts, 5> all = {
      lottoSearch(GameId::Zentarix), lottoSearch(GameId::Hexavix), lottoSearch(GameId::Pentavix),
      digitSearch(GameId::Ternavix), digitSearch(GameId::Tetravix)};
  return all[static_cast<std::size_t>(id)];
}

// None also yields the evening word, so a caller has to refuse a missing choice first, as
// checkEntry does.
std::string instanceWord(InstanceChoice choice) {
  return std::string(choice == InstanceChoice::MidDay ? kMidDay : kEvening);
}

// Counts the extra ball whichever drum it comes from: five main balls and one extra make 6 boxes,
// the extra one at index 5.
int drawingBoxCount(const GameProfile& profile) {
  return profile.extraBall == ExtraBall::None ? profile.ballCount : profile.ballCount + 1;
}

// checkEntry hands this limit to boxNumber, so "12" is refused in a digit game before its value is
// looked at.
int boxCharacterLimit(const GameProfile& profile) {
  return profile.isLotto() ? 2 : 1;
}

}  // namespace quinova
