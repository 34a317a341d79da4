#pragma once
// The checks of a correction: the same as a new entry's (a drawing day, not
// in the future, every box in range, the numbers distinct, digit games a
// midday or evening drawing) and, since a correction may move a drawing to
// another date, that a midday drawing only goes to a day that has one. The
// store then refuses a second drawing for a date (and drawing).

#include <string>
#include <vector>

#include "core/game_profile.h"
#include "rules/entry_rules.h"

namespace quinova {

// The corrected drawing as typed: its date, one text per box (the extra
// ball's last) and the midday / evening choice of the digit games.
EntryVerdict checkCorrection(const GameProfile& profile, const std::vector<std::string>& boxTexts,
                             InstanceChoice instance, Date date, Date today);

// The boxes' texts of a stored drawing, as a correction form starts with them.
std::vector<std::string> boxTextsOf(const GameProfile& profile, const DrawRecord& record);
InstanceChoice instanceOf(const DrawRecord& record);

}  // namespace quinova
