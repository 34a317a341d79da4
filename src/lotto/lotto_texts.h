#pragma once
// What differs between the three lotto programs in the engine: the texts of
// the history and overdue views, the printed summary's sections, how counts
// and never-drawn dates are written, and the shape of the Super Pick pool.
// One table per program; code reads fields instead of asking which program
// runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/game_profile.h"
#include "lotto/super_pick.h"

namespace quinova {

// One section of the printed summary.
struct LottoSummarySection {
  std::string title;
  std::string firstHeader;
  bool mostDrawnFirst = false;
  bool extraBall = false;  // the extra ball's ranking instead of the main one
};

// The main pool of a Super Pick: top/overdue pairs, then entries of the
// middle ranks, each with a partner.
struct SuperPickLayout {
  int pairs;      // top/overdue pairs of the first block
  int middleLow;  // middle ranks a..b of the second block
  int middleHigh;
  int secondPairs;
  PoolSource partner;  // the partner of each middle entry
};

struct LottoTexts {
  // The history view.
  std::string historyGamesPrefix;
  bool groupedHistoryCount;
  std::string historyTitle;
  std::string historyHint;
  // Ranking counts without thousands separators.
  bool plainRankingCounts;
  // Last dates on or before this read "Never"; without it, only the zero
  // date does and reads empty.
  std::optional<Date> neverCutoff;
  std::string overdueTitle;
  std::vector<LottoSummarySection> summarySections;
  SuperPickLayout superPick;
  // The picks: Games is this many blanks before "Quick Pick" / "Super Pick".
  int pickGamesIndent;
  std::string quickPickHint;
  // The simulator's results view, and Games after a Re-Start (none: Games
  // keeps its text).
  std::string simulationTitle;
  std::string simulationHint;
  std::optional<std::string> restartGamesText;
  std::int64_t simulationCap;
};

const LottoTexts& lottoTexts(const GameProfile& profile);

}  // namespace quinova
