/*
 * Checks a typed correction, and turns a stored drawing into the texts and choice that a form
 * starts with. The date is checked first, and its refusal is returned before the boxes are looked
 * at.
 */
#include "editing/correction_rules.h"

#include "editing/edit_texts.h"

namespace quinova {

EntryVerdict checkCorrection(const GameProfile& profile, const std::vector<std::string>& boxTexts,
                             InstanceChoice instance, Date date, Date today) {
  const DateVerdict dateVerdict = checkEntryDate(profile, date, today);
  if (!dateVerdict.accepted) {
    EntryVerdict verdict;
    verdict.message = dateVerdict.message;
    return verdict;
  }
  // The entry checks include the midday days.
  return checkEntry(profile, boxTexts, instance, date);
}

// Balls count from 1, and the separate extra ball must come last.
std::vector<std::string> boxTextsOf(const GameProfile& profile, const DrawRecord& record) {
  std::vector<std::string> texts;
  for (int c = 1; c <= profile.storedBallCount(); ++c) texts.push_back(std::to_string(record.ball(c)));
  if (profile.hasSeparateExtraBall()) texts.push_back(std::to_string(record.zentaraBall));
  return texts;
}

// A non-empty instance that is not an evening one counts as midday.
InstanceChoice instanceOf(const DrawRecord& record) {
  if (record.instance.empty()) return InstanceChoice::None;
  return isEveningInstance(record.instance) ? InstanceChoice::Evening : InstanceChoice::MidDay;
}

}  // namespace quinova
