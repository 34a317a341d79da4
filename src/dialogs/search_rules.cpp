/*
 * Decides which dates and choices a drawing search accepts and words the answers, taking captions
 * and icons that differ by game from searchDialogTexts(). Nothing is kept between calls. The
 * midday or evening choice counts for digit games only.
 */
#include "dialogs/search_rules.h"

namespace quinova {

DateVerdict checkSearchDate(const GameProfile& profile, Date clicked, Date today) {
  const SearchDialogTexts& texts = searchDialogTexts(profile.id);
  // The future test comes first, so a future day without a drawing gets the future message. Today
  // itself passes this test.
  if (clicked > today) return {false, {kFutureDateMessage, texts.futureDateIcon}};
  if (!isDrawingDay(profile, clicked)) return {false, {texts.notDrawingDayMessage, DialogIcon::None}};
  return {true, {}};
}

bool middayOptionEnabled(const GameProfile& profile, Date date) {
  return profile.isDigit() && hasMiddayDrawing(profile, date);
}

DialogMessage missingInstanceMessage(const GameProfile& profile) {
  return {kChooseInstanceMessage, searchDialogTexts(profile.id).missingInstanceIcon};
}

// Lotto games get an empty string whatever the choice, as their drawings carry no midday or
// evening word.
std::string searchInstance(const GameProfile& profile, InstanceChoice choice) {
  return profile.isDigit() ? instanceWord(choice) : std::string();
}

DialogMessage noDrawingMessage(const GameProfile& profile, Date date, InstanceChoice choice) {
  const std::string which = profile.isDigit()
                                ? "There are no " + instanceWord(choice) + " drawing results for "
                                : std::string("There are no drawing results for ");
  return {which + dateText(date) + kLineBreak + kChooseAnotherDate, DialogIcon::Information};
}

std::string foundHeader(const GameProfile& profile, Date date) {
  return searchDialogTexts(profile.id).foundPrefix + dateText(date);
}

// The separate extra ball comes last: five stored balls and an extra give six texts.
std::vector<std::string> resultBoxTexts(const GameProfile& profile, const DrawRecord& record) {
  std::vector<std::string> texts;
  // Ball1 onwards; hexavix's bonus is its Ball7.
  for (int c = 1; c <= profile.storedBallCount(); ++c) texts.push_back(std::to_string(record.ball(c)));
  if (profile.hasSeparateExtraBall()) texts.push_back(std::to_string(record.zentaraBall));
  return texts;
}

// Passes the store's own message on unchanged, so its wording reaches the user.
DialogMessage lookupFailedMessage(const StoreStatus& status) {
  return {status.message, DialogIcon::Critical};
}

}  // namespace quinova
