#pragma once
// The rules of the results-entry dialog as plain values: which clicked date is
// taken, which boxes are refused and in what order, what the drawing to store
// is, and every text the dialog answers with. The window only shows them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_record.h"
#include "core/game_profile.h"
#include "core/store_status.h"
#include "rules/dialog_texts.h"

namespace quinova {

// What a click on a calendar date leads to.
struct DateVerdict {
  bool accepted = false;
  DialogMessage message;  // when refused
};

// Today or earlier, and a drawing day of the game.
DateVerdict checkEntryDate(const GameProfile& profile, Date clicked, Date today);

// The value a lotto box stands for: one or two digits (7 and 07 are both 7);
// nothing for anything else.
std::optional<int> boxNumber(std::string_view text, int maxCharacters);

struct EntryVerdict {
  bool ok = false;
  DialogMessage message;  // the first refusal
  // Zero-based box that gets the focus; -1 where the focus stays.
  int focusBox = -1;
  DrawRecord record;  // the drawing to store, when ok
};

// Runs the checks of the Enter Results button in screen order and stops at
// the first refusal: the boxes (Text1 first), then the duplicate test (lotto)
// or the instance choice and its day (digit games). `boxTexts` holds one text per box,
// the extra ball's last.
EntryVerdict checkEntry(const GameProfile& profile, const std::vector<std::string>& boxTexts,
                        InstanceChoice instance, Date date);

// The refusal of a midday drawing on a day that has none (weekends).
std::string noMiddayDrawingMessage(Date date);

// The Yes / No question after a stored drawing, from the boxes' texts as typed.
std::string confirmationText(const GameProfile& profile, const std::vector<std::string>& boxTexts,
                             InstanceChoice instance, Date date);

// A drawing as one line: 5-12-23-34-45 ZB-12, 1-2-3-4-5-6 Bonus Ball-7, 0734.
std::string drawingText(const GameProfile& profile, const DrawRecord& record);

// The refusal of a second drawing for a date (digit games: date and drawing)
// that the history already holds; it shows the stored one.
DialogMessage alreadyStoredMessage(const GameProfile& profile, const DrawRecord& stored);
// The same, ending with what was not done in place of "Nothing was added.".
DialogMessage alreadyStoredMessage(const GameProfile& profile, const DrawRecord& stored,
                                   const std::string& notDone);

// A backup, open, lock or write that failed: the store's message names the
// file and the reason.
DialogMessage appendFailedMessage(const StoreStatus& status);

}  // namespace quinova
