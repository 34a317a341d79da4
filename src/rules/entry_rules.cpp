/*
 * Decides whether a clicked date and a set of typed boxes make a storable drawing, and words the
 * replies. checkEntry turns the texts into numbers, applies the range, duplicate and instance
 * checks in turn, and fills a record only when all have passed. The message functions work from
 * the typed texts after an entry, or from a stored record when one is in the way. Nothing here
 * keeps state: profiles, dates and texts come in as arguments, and verdicts or strings go out.
 */
#include "rules/entry_rules.h"

namespace quinova {

namespace {

// Box indexes start at 0, so with five main balls boxes 0 to 4 use the main range and box 5 the
// extra ball's.
int boxLow(const GameProfile& profile, int box) {
  return box < profile.ballCount ? profile.lowNumber : profile.extraLow;
}

int boxHigh(const GameProfile& profile, int box) {
  return box < profile.ballCount ? profile.highNumber : profile.extraHigh;
}

// Boxes that take part in the duplicate test: the main numbers, and a bonus
// drawn from the same drum; a ball from a drum of its own may repeat one.
int distinctBoxCount(const GameProfile& profile) {
  return profile.extraBall == ExtraBall::BonusFromSameDrum ? profile.ballCount + 1 : profile.ballCount;
}

// Stops at the shorter of count and the list, so a short list is joined as far as it goes. The
// separator goes in front of each text but the first: "5", "12", "23" with count 2 gives 5-12.
std::string joined(const std::vector<std::string>& texts, std::size_t count, const char* separator) {
  std::string line;
  for (std::size_t i = 0; i < count && i < texts.size(); ++i) {
    if (i > 0) line += separator;
    line += texts[i];
  }
  return line;
}

}  // namespace

std::string noMiddayDrawingMessage(Date date) {
  return "There is no Mid-Day drawing on a " + weekdayName(date) + " (" + dateText(date) + ")." + kLineBreak +
         "Please choose the Evening drawing or another date.";
}

// The future test comes first, so a future date that is also no drawing day gets the future
// message.
DateVerdict checkEntryDate(const GameProfile& profile, Date clicked, Date today) {
  if (clicked > today) return {false, {kFutureDateMessage, DialogIcon::None}};
  if (!isDrawingDay(profile, clicked))
    return {false, {entryDialogTexts(profile.id).notDrawingDayMessage, DialogIcon::None}};
  return {true, {}};
}

// The length test also bounds the value: two characters reach 99 at most, so the sum cannot
// overflow. Signs and blanks are refused, and "07" runs through 0 to 7.
std::optional<int> boxNumber(std::string_view text, int maxCharacters) {
  if (text.empty() || text.size() > static_cast<std::size_t>(maxCharacters)) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

EntryVerdict checkEntry(const GameProfile& profile, const std::vector<std::string>& boxTexts,
                        InstanceChoice instance, Date date) {
  const EntryDialogTexts& texts = entryDialogTexts(profile.id);
  const int boxes = drawingBoxCount(profile);
  EntryVerdict verdict;
  std::vector<int> values;
  // A box with no entry in boxTexts counts as empty and is refused with its range message. After
  // the loop, values holds one number per box, which the steps below index without a check.
  for (int box = 0; box < boxes; ++box) {
    const std::string_view text = static_cast<std::size_t>(box) < boxTexts.size()
                                      ? std::string_view(boxTexts[static_cast<std::size_t>(box)])
                                      : "";
    const std::optional<int> value = boxNumber(text, boxCharacterLimit(profile));
    if (!value || *value < boxLow(profile, box) || *value > boxHigh(profile, box)) {
      verdict.message = {texts.rangeMessages[static_cast<std::size_t>(box)], DialogIcon::None};
      verdict.focusBox = box;
      return verdict;
    }
    values.push_back(*value);
  }

  if (profile.isLotto()) {
    const int distinct = distinctBoxCount(profile);
    // Compares numbers, not texts, so "7" and "07" are duplicates. focusBox stays -1 because
    // neither box of the pair is singled out.
    for (int i = 0; i < distinct; ++i)
      for (int j = i + 1; j < distinct; ++j)
        if (values[static_cast<std::size_t>(i)] == values[static_cast<std::size_t>(j)]) {
          verdict.message = {kDuplicateNumberMessage, DialogIcon::None};
          return verdict;
        }
  } else if (instance == InstanceChoice::None) {
    verdict.message = {kChooseInstanceMessage, DialogIcon::None};
    return verdict;
  } else if (instance == InstanceChoice::MidDay && !hasMiddayDrawing(profile, date)) {
    verdict.message = {noMiddayDrawingMessage(date), DialogIcon::None};
    return verdict;
  }

  DrawRecord& record = verdict.record;
  record.gameDate = date;
  // Record balls count from 1 and values from 0, hence c - 1.
  for (int c = 1; c <= profile.storedBallCount(); ++c)
    record.setBall(c, values[static_cast<std::size_t>(c - 1)]);
  // The separate ball is the last box and has its own field: 5, 12, 23, 34, 45 and 12 store 12
  // here, although 12 is also a main number.
  if (profile.hasSeparateExtraBall()) record.zentaraBall = values.back();
  if (profile.isDigit()) {
    record.strNum = straightText(values);
    record.instance = instanceWord(instance);
  }
  // Set last, so each refusal above returns with ok still false.
  verdict.ok = true;
  return verdict;
}

// Uses the texts as typed, so "07" stays 07. It checks nothing itself and relies on an entry that
// checkEntry has accepted; with no instance chosen, a digit game would be worded as an evening
// drawing.
std::string confirmationText(const GameProfile& profile, const std::vector<std::string>& boxTexts,
                             InstanceChoice instance, Date date) {
  std::string first;
  if (profile.isLotto()) {
    const EntryDialogTexts& texts = entryDialogTexts(profile.id);
    first = texts.confirmPrefix + joined(boxTexts, static_cast<std::size_t>(texts.confirmListedBoxes), "-");
    if (!texts.confirmExtraPrefix.empty() && !boxTexts.empty())
      first += texts.confirmExtraPrefix + boxTexts.back();
    first += texts.confirmBeforeDate;
  } else {
    first =
        "The " + instanceWord(instance) + " drawing of " + joined(boxTexts, boxTexts.size(), "") + " for ";
  }
  return first + dateText(date) + " has been added" + "\n\n" + kAnotherDrawingQuestion;
}

// Lotto lines are built from the stored numbers, so a ball typed as 07 reads 7 here.
std::string drawingText(const GameProfile& profile, const DrawRecord& record) {
  if (profile.isDigit()) return record.strNum;
  std::string line;
  for (int c = 1; c <= profile.ballCount; ++c) line += (c > 1 ? "-" : "") + std::to_string(record.ball(c));
  if (profile.extraBall != ExtraBall::None) {
    // A separate ball is read from its own field, a bonus from the ball position after the main
    // ones.
    const int extra =
        profile.hasSeparateExtraBall() ? record.zentaraBall : record.ball(profile.ballCount + 1);
    line += " " + profile.extraBallLabel + "-" + std::to_string(extra);
  }
  return line;
}

DialogMessage alreadyStoredMessage(const GameProfile& profile, const DrawRecord& stored) {
  return alreadyStoredMessage(profile, stored, kNothingAdded);
}

// Digit games name the instance because a date can hold a midday and an evening drawing; without
// it the reader could not tell which one is taken.
DialogMessage alreadyStoredMessage(const GameProfile& profile, const DrawRecord& stored,
                                   const std::string& notDone) {
  const std::string which =
      profile.isDigit() ? "The " + stored.instance + " drawing" : std::string("The drawing");
  return {which + " for " + dateText(stored.gameDate) +
              " is already in the history: " + drawingText(profile, stored) + kLineBreak + notDone,
          DialogIcon::Exclamation};
}

DialogMessage appendFailedMessage(const StoreStatus& status) {
  // A failed backup stops the append before it starts: said on its line.
  if (status.kind == StoreErrorKind::BackupFailed)
    return {status.message + " Nothing was added to the history.", DialogIcon::Critical};
  return {status.message + kLineBreak + kNothingAdded, DialogIcon::Critical};
}

}  // namespace quinova
