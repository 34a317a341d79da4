#pragma once
// The texts of the results-entry and date-search dialogs, one table row per
// program. Whatever the two dialogs show differently from one program to the
// next is a field here, so the windows hold no program names of their own.

#include <string>
#include <vector>

#include "core/game_profile.h"

namespace quinova {

enum class DialogIcon { None, Information, Exclamation, Critical };

// The midday / evening option buttons of the digit games.
enum class InstanceChoice { None, MidDay, Evening };
// The stored word: "MidDay" for the midday option, "Evening" otherwise.
std::string instanceWord(InstanceChoice choice);

// One message box with an OK button.
struct DialogMessage {
  std::string text;
  DialogIcon icon = DialogIcon::None;
};

// Messages shared by the programs.
inline constexpr const char* kFutureDateMessage = "Drawing Date must be today or earlier!";
inline constexpr const char* kDuplicateNumberMessage =
    "You entered a duplicate number - please correct the error";
inline constexpr const char* kChooseInstanceMessage = "Please choose either Mid-Day or Evening Drawing";
inline constexpr const char* kDigitRangeMessage = "Only Numbers from 0 - 9 are allowed!";
inline constexpr const char* kAnotherDrawingQuestion = "Would you like to enter another drawing result?";
inline constexpr const char* kChooseAnotherDate = "Please choose another date";
inline constexpr const char* kNothingAdded = "Nothing was added.";
inline constexpr const char* kLineBreak = "\n";
inline constexpr const char* kDrawingDateLabel = "Drawing Date: ";

struct EntryDialogTexts {
  std::string caption;
  std::string clickDateLabel;      // Label1
  std::string header;              // Label2
  std::string dateShownAtOpening;  // Label6 until a date is accepted
  // One per box, the extra ball's last.
  std::vector<std::string> boxLabels;
  std::vector<std::string> rangeMessages;
  std::string middayOption;  // digit games
  std::string eveningOption;
  std::string updateTooltip;
  std::string pictureTooltip;
  bool pictureOpensHomePage = false;
  // Two lines joined by CR LF; empty where every day is a drawing day.
  std::string notDrawingDayMessage;
  // Lotto confirmation: prefix, main boxes listed, what comes before the
  // extra ball (empty: the extra ball is not listed), text before the date.
  std::string confirmPrefix;
  int confirmListedBoxes = 0;
  std::string confirmExtraPrefix;
  std::string confirmBeforeDate;
};

struct SearchDialogTexts {
  std::string caption;
  std::string title;            // Label12
  std::string clickDateLabel;   // Label1
  std::string headerAtOpening;  // Label2
  std::string foundPrefix;      // Label2 once a drawing is shown, before the date
  std::string dateShownAtOpening;
  std::string daysLabel;
  // One per box, the extra ball's last; empty where a box has no label.
  std::vector<std::string> boxLabels;
  std::string middayOption;  // digit games
  std::string eveningOption;
  std::string calendarTooltip;
  std::string searchTooltip;
  std::string pictureTooltip;
  DialogIcon futureDateIcon = DialogIcon::None;
  DialogIcon missingInstanceIcon = DialogIcon::None;
  bool dateClearsBoxes = false;
  std::string notDrawingDayMessage;
};

const EntryDialogTexts& entryDialogTexts(GameId id);
const SearchDialogTexts& searchDialogTexts(GameId id);

// Boxes of a drawing in both dialogs: the drawn numbers plus the extra ball.
int drawingBoxCount(const GameProfile& profile);
// Characters a box takes: two in the lotto games, one digit otherwise.
int boxCharacterLimit(const GameProfile& profile);

}  // namespace quinova
