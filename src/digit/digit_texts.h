#pragma once
// What differs between the two digit programs in the engine: row layouts,
// texts of the views and messages, the sort's pivot rule. One table per
// program; code reads fields instead of asking which program runs.

#include <cstdint>
#include <string>

#include "core/game_profile.h"
#include "digit/digit_statistics.h"

namespace quinova {

// The fourth button of the bottom row.
enum class DigitListFeature { PastYear, Overdue };

struct DigitTexts {
  PivotRule pivotRule;
  std::int32_t progressCap;
  bool keepsPastYear;
  // ternavix rewrites "History Games: " on every History press, tetravix only
  // when it reloads.
  bool gamesOnEveryHistoryPress;
  DigitListFeature listFeature;

  // The history ranking rows: lead + text + gap1 + count + gap2 + date; the
  // big gaps are for counts of 1000 and more.
  std::string rowLead;
  int rankGap1;
  int rankGap2;
  int rankGap1Big;
  int rankGap2Big;
  std::string digitHeading;
  // Digit rows: lead + digit + gap1 + count [+ gap2 + last date].
  int digitGap1;
  int digitGap2;
  bool digitRowHasDate;

  // Check #.
  std::string checkPrompt;
  int askedGap1;
  int askedGap2;
  // The details: where a list row keeps its straight number (0-based) and
  // what to say for a number that never won.
  std::size_t rowStraightStart;
  std::string neverWonMessage;
};

const DigitTexts& digitTexts(const GameProfile& profile);

}  // namespace quinova
