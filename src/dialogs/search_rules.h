#pragma once
// The rules of the date-search dialog as plain values: which clicked date is
// taken, which drawing of the day is asked for, and what the dialog shows for
// a found drawing or for none.

#include <optional>
#include <string>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"
#include "core/store_status.h"
#include "rules/dialog_texts.h"
#include "rules/entry_rules.h"

namespace quinova {

// Today or earlier, and a drawing day of the game; the messages carry the
// program's icon.
DateVerdict checkSearchDate(const GameProfile& profile, Date clicked, Date today);

// Whether the midday option can be chosen for the date (ternavix has no
// midday drawing at the weekend).
bool middayOptionEnabled(const GameProfile& profile, Date date);

// Get Drawing without a chosen drawing of the day (digit games).
DialogMessage missingInstanceMessage(const GameProfile& profile);

// The instance asked for: nothing in the lotto games.
std::string searchInstance(const GameProfile& profile, InstanceChoice choice);

DialogMessage noDrawingMessage(const GameProfile& profile, Date date, InstanceChoice choice);

// Label2 once a drawing is shown.
std::string foundHeader(const GameProfile& profile, Date date);

// What each box shows for a found drawing, the extra ball's last.
std::vector<std::string> resultBoxTexts(const GameProfile& profile, const DrawRecord& record);

// The history file could not be read.
DialogMessage lookupFailedMessage(const StoreStatus& status);

}  // namespace quinova
