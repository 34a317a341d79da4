#pragma once
// A straight number of a digit game as a player types it (Check #, a ticket):
// what counts as a number, when it is in range, and the texts that say why not.

#include <string>
#include <string_view>

#include "core/game_profile.h"

namespace quinova {

inline constexpr std::string_view kNotNumericMessage = "Only valid numbers can be checked!";

enum class CheckAnswerKind {
  Empty,       // nothing typed, or cancelled: leave quietly
  NotNumeric,  // "Only valid numbers can be checked!", ask again
  OutOfRange,  // the range message, ask again
  Valid,
};

struct CheckAnswer {
  CheckAnswerKind kind = CheckAnswerKind::Empty;
  std::string digits;  // the straight number as checked, ballCount digits
  int number = 0;
};

// A numeric answer is an optional sign and ASCII digits, with blanks around
// them; anything else (decimals, exponents, separators, letters) is not a
// number. A number is in range when it has exactly the game's digit count
// (leading zeros needed: 0070, not 70) and no minus sign.
CheckAnswer ParseCheckAnswer(const GameProfile& profile, std::string_view answer);

// "Please enter a number between 000 and 999" (0000 and 9999 in tetravix).
std::string straightRangeMessage(const GameProfile& profile);

}  // namespace quinova
